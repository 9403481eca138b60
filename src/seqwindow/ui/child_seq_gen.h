#pragma once
// TChildSeqGen: the sequence window. It shows one sequence document of the
// workbench (TWorkbench owns the rows; a window made alone brings a workbench
// of its own) through its view model (TSeqView), paints what the model
// prepares, forwards keys,
// clicks, the scroll bar and menu commands to it, and offers its menus to the
// main window. Commands built elsewhere (copy, annotations, mutation, search,
// information, alignment, enzymes, drawing) find their menu items through
// Command() and are wired by extensions that whoever creates the window (the
// main window, a test) runs on it.
#include <QPointer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/workbench.h"
#include "core/sequence_set.h"
#include "files/sequence_reader.h"
#include "seqwindow/save_formats.h"
#include "seqwindow/seq_view.h"
#include "ui_common/document_window.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;
class QSplitter;
class QToolButton;
class QWidget;

namespace tavorix {

class TSeqArea;
class TStrandLabels;
class TRuler;
class TRowModel;
class TRowListView;

// Menu items of the window, for the commands that wire them.
enum class SeqCommand {
    RowDna5to3,
    RowDna3to5,
    RowRna,
    RowProtein,
    Comparison,
    OneLetter,
    UncheckAll,
    CheckAll,
    ShowShifts,
    Copy,
    AnnotationNew,
    AnnotationModify,
    AnnotationDelete,
    DeleteChecked,
    DrawSequence,
    Transcription,
    ReverseTranscription,
    TranslationMode0,
    TranslationMode1,
    TranslationMode2,
    TranslationMode3,
    MutationSimulation,
    MutationUndoAll,
    MutationUndoLast,
    MutationEffects,
    Alignment,
    RestrictionEnzymes,
    Search,
    Information,
    VirtualPcr,
    OpenReadingFrames,
    Count
};

class TChildSeqGen : public QWidget, public TDocumentWindow {
    Q_OBJECT
public:
    using MessagesSource = std::function<UserMessages&()>;
    // A window over a document of its own, in a workbench of its own (tests,
    // a window made outside the main window).
    explicit TChildSeqGen(MessagesSource messages, QWidget* parent = nullptr);
    // The window of a sequence document of the workbench; the document must
    // stay open as long as the window lives.
    TChildSeqGen(MessagesSource messages, TWorkbench& workbench, DocumentId document, QWidget* parent = nullptr);
    ~TChildSeqGen() override;

    // Run on a new sequence window by its creator: commands enable their
    // menu items, connect them and add keys here.
    using Extension = std::function<void(TChildSeqGen&)>;

    TSequenceSet& Set() { return set_; }
    TWorkbench& Workbench() { return workbench_; }
    DocumentId Document() const { return document_; }
    TSeqView& View() { return view_; }
    const TSeqFrame& Frame() const { return frame_; }
    QAction* Command(SeqCommand command) const { return commands_[static_cast<std::size_t>(command)]; }
    // The command shows enabled only while available() answers true, asked
    // again on every redraw and check-box change: a command that would find
    // nothing to act on shows disabled instead of doing nothing.
    void SetAvailability(SeqCommand command, std::function<bool()> available);
    QMenu* AnnotationMenu() const { return annotationMenu_; }
    TSeqArea* Area() const { return area_; }
    // The check boxes and names (Panel_Etiq), the shift arrows (PanDecal).
    TRowListView* Names() const { return namesPanel_; }
    TRowListView* Shifts() const { return shiftPanel_; }

    // Takes rows read elsewhere (a first file read before the window existed).
    void AdoptRows(TSequenceSet&& rows);
    // After rows were filled or changed from outside.
    void RowsChanged();
    // After a file was read into the rows: as RowsChanged, from position 0.
    void RowsLoaded();
    // Recomputes and repaints everything.
    void Redraw();

    // TDocumentWindow
    QList<QMenu*> DocumentMenus() const override;
    void HandleKey(int virtualKey) override;
    bool HasContentToSave() const override { return !set_.Empty(); }
    std::string SaveFilter() const override;
    bool SaveTo(const std::filesystem::path& file, int filterIndex, UserMessages& messages) override;
    // Writes the checked rows in that format, asking first when annotations
    // would be lost; "Enregistrer" calls it on the file the rows came from.
    bool SaveIn(const std::filesystem::path& file, SaveFormat format, UserMessages& messages);

signals:
    void sequencesChanged();
    void heightWanted(int height);

private:
    void BuildMenus();
    void BuildPanels();
    void SyncMenus();
    void SyncAvailability();
    void SyncControls();
    void SyncScrollBar();
    void LayoutInfoPanel();
    void FitNamesColumn();
    void MeasureFont();
    void AfterLayoutChange();
    QAction* AddCommand(QMenu* menu, SeqCommand id, const QString& caption, bool checkable = false);

    TChildSeqGen(MessagesSource messages, std::unique_ptr<TWorkbench> own, TWorkbench* workbench, DocumentId document,
                 QWidget* parent);

    MessagesSource messages_;
    std::unique_ptr<TWorkbench> ownWorkbench_; // a window made alone
    TWorkbench& workbench_;
    DocumentId document_;
    TSequenceSet& set_; // the document's rows, which the workbench keeps while the document is open
    TSeqView view_;
    TSeqFrame frame_;
    std::array<QAction*, static_cast<std::size_t>(SeqCommand::Count)> commands_{};
    std::array<std::function<bool()>, static_cast<std::size_t>(SeqCommand::Count)> availability_{};
    QMenu* displayMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* actionMenu_ = nullptr;
    QMenu* infoMenu_ = nullptr;
    QMenu* annotationMenu_ = nullptr;
    QMenu* mutationMenu_ = nullptr;
    QMenu* translationMenu_ = nullptr;

    QSplitter* splitter_ = nullptr;
    QSplitter* namesSplitter_ = nullptr;
    QWidget* panIdent_ = nullptr;
    QLabel* identCaption_ = nullptr;
    QToolButton* upButton_ = nullptr;   // BHaut
    QToolButton* downButton_ = nullptr; // BBas
    TRowModel* rowModel_ = nullptr;
    TRowListView* namesPanel_ = nullptr; // Panel_Etiq
    TRowListView* shiftPanel_ = nullptr; // PanDecal
    QWidget* panelInfo_ = nullptr;
    QLabel* baseCaption_ = nullptr;
    QLabel* aminoAcidCaption_ = nullptr;
    QWidget* frameChoice_ = nullptr; // ChoixCadre
    std::array<QRadioButton*, 3> frameButtons_{};
    QScrollBar* scrollBar_ = nullptr; // Debut
    TRuler* ruler_ = nullptr;
    TStrandLabels* leftLabels_ = nullptr;
    TStrandLabels* rightLabels_ = nullptr;
    TSeqArea* area_ = nullptr;
    QScrollBar* verticalBar_ = nullptr; // the blocks of rows, up and down
    QWidget* bottomBar_ = nullptr;      // the sign of the simulation and the bottom line
    QLabel* simulationSign_ = nullptr;
    QLabel* bottomLine_ = nullptr; // PanInfoBas
    bool syncing_ = false;
};

} // namespace tavorix
