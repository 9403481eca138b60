#pragma once
// TTreeWindow: "Arbre phylogénétique", opened from the information window.
// The tree of the compared rows drawn left to right, the method and outgroup
// choices, and "Enregistrer l'arbre...", "Copier" and "Envoyer dans la
// feuille de dessin". Its state and rules live in TTreeView; the window
// shows them and forwards the choices.
#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include "core/user_messages.h"
#include "drawing/dessin.h"
#include "phylo/tree_view.h"
#include "ui_common/file_dialogs.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace tavorix {

class TTreeCanvas;

class TTreeWindow : public QDialog {
    Q_OBJECT
public:
    using MessagesSource = std::function<UserMessages&()>;
    // Where "Envoyer dans la feuille de dessin" sends the tree's objects.
    using DrawingSink = std::function<void(const std::vector<TPlacedDessin>&)>;

    explicit TTreeWindow(MessagesSource messages, QWidget* parent = nullptr);
    ~TTreeWindow() override;

    // New distances (the table's choices changed) or why there are none.
    void ShowDistances(DistanceMatrix distances, std::string origin);
    void ShowFailure(std::string why);

    void SetDrawingSink(DrawingSink sink);
    void SetFileDialogs(std::unique_ptr<FileDialogs> dialogs) { dialogs_ = std::move(dialogs); }

    const TTreeView& View() const { return view_; }
    // The tree as drawn (the picture "Copier" puts on the clipboard).
    QImage Picture() const;

    // The commands, as their buttons run them.
    void EnregistrerArbreClick();
    void CopierClick();
    void EnvoyerDansLaFeuilleClick();

private:
    QWidget* BuildChoices();
    QWidget* BuildButtons();
    void MethodChanged();
    void OutgroupChanged();
    void Refresh();
    void FillOutgroups();

    MessagesSource messages_;
    DrawingSink sink_;
    std::unique_ptr<FileDialogs> dialogs_;
    TTreeView view_;
    bool syncing_ = false;
    QButtonGroup* method_ = nullptr;
    QComboBox* outgroup_ = nullptr;
    QLabel* description_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    TTreeCanvas* canvas_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* send_ = nullptr;
};

} // namespace tavorix
