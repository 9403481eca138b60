#pragma once
// TFeuilleDessin, "Feuille de dessin": the window in which the user composes
// a figure from sequence maps, pictures and drawings made by hand. The sheet
// itself (items, choices, questions) is a TFeuilleModele and the mouse rules
// a TSheetMouse; the window holds the menus, the tool bar, the status line
// and the dialogs, and applies what the user chooses.
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>

#include "core/user_messages.h"
#include "drawing/sheet_model.h"
#include "drawing/ui/choosers.h"

class QLabel;

namespace tavorix {

class FileDialogs;
class TChoixAffSeq;
class Tgestimp;
class TSaisieTexte;
class TSheetCanvas;
class TSheetToolBar;

class TFeuilleDessin : public QMainWindow {
    Q_OBJECT
public:
    using MessagesSource = std::function<UserMessages&()>;
    // The window of a sheet owned elsewhere (the workbench's), which outlives it.
    TFeuilleDessin(MessagesSource messages, TFeuilleModele& sheet, QWidget* parent = nullptr);
    // Made alone (in a test), the window brings a sheet of its own.
    explicit TFeuilleDessin(MessagesSource messages, QWidget* parent = nullptr);
    ~TFeuilleDessin() override;

    // What other windows send: a map of a sequence snapshot, a picture with
    // its title. The new item is selected and the sheet shown; returns its frame.
    int AddSequenceMap(const TInFoSequence& snapshot, int width, int height);
    int AddPicture(const QImage& picture, const QString& name);
    // Drawings made elsewhere (a tree, "what" names them for "Annulation"),
    // each an object of its own, placed from the sheet's top-left corner;
    // they are all left selected, so that one drag moves them together.
    // Returns the frames.
    std::vector<int> AddDrawings(const std::vector<TPlacedDessin>& drawings, const std::string& what);
    // True while the sheet holds something the user would lose.
    bool HasObjects() const { return sheet_.HasObjects(); }
    // Shows the sheet maximised, or brings it forward.
    void ShowSheet();

    TFeuilleModele& Model() { return sheet_; }
    TSheetCanvas* Canvas() const { return canvas_; }
    TSheetToolBar* Tools() const { return tools_; }
    TSaisieTexte* TextEntry() const { return textEntry_; }
    TChoixAffSeq* MapOptions() const { return mapOptions_; }
    Tgestimp* PrintDialog() const { return printDialog_; }
    QLabel* StatusLine() const { return status_; }
    QMenu* LastPopUp() const { return popUp_; }

    // Test seams.
    void SetFileDialogs(std::unique_ptr<FileDialogs> dialogs);
    void SetColourChooser(ColourChooser chooser) { colourChooser_ = std::move(chooser); }
    void SetFontChooser(FontChooser chooser);

public slots:
    // True when the picture was written.
    bool EnregistrerCommeFichierDImageClick();
    void ImprimerClick();
    void FermerClick();
    void CopierClick();
    void ToutEffacerClick();
    void DessinClick();
    void FondClick();
    void AnnulationClick();
    void SupprimerLeTraceClick();
    void EditionClick();
    void ChoixDAffichageClick();
    void RattacherA(int legendFrame);

private:
    void BuildMenus();
    void ConnectTools();
    void ConnectCanvas();
    void Changed();
    void WriteText(QPointF at);
    void ShowPopUp(int frame, QPoint global);
    void CloseWhenEmpty();

    TFeuilleDessin(MessagesSource messages, std::unique_ptr<TFeuilleModele> own, TFeuilleModele* sheet,
                   QWidget* parent);

    MessagesSource messages_;
    std::unique_ptr<TFeuilleModele> ownSheet_; // only when made alone
    TFeuilleModele& sheet_;
    TSheetCanvas* canvas_ = nullptr;
    TSheetToolBar* tools_ = nullptr;
    TSaisieTexte* textEntry_ = nullptr;
    TChoixAffSeq* mapOptions_ = nullptr;
    Tgestimp* printDialog_ = nullptr;
    QLabel* status_ = nullptr;
    QPointer<QMenu> popUp_;
    std::unique_ptr<FileDialogs> dialogs_;
    ColourChooser colourChooser_;
    FontChooser fontChooser_;
};

} // namespace tavorix
