#pragma once
// TInformAlign: the alignment information window. From top to bottom the
// table of differences or resemblances, a splitter, the text written from
// the template, the choice panel (or the technical panel over it) and an OK
// button. Its state and recomputation rules live in TAlignInformation.
#include <QDialog>
#include <array>

#include "align/align_information.h"
#include "align/alignment.h"
#include "align/ui/tree_window.h"
#include "core/user_messages.h"

class QAction;
class QButtonGroup;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QTableWidget;

namespace tavorix {

class TInformAlign : public QDialog {
    Q_OBJECT
public:
    explicit TInformAlign(QWidget* parent = nullptr);

    // Compares the checked rows of alignment and fills the table and the
    // text. False, after telling the user, with fewer than two checked rows
    // or an unreadable template; the window is then not to be shown.
    bool Prepare(const TAlignment& alignment, UserMessages& messages);
    // Prepare, then show modally.
    void ShowFor(const TAlignment& alignment, UserMessages& messages);

    // Where the tree window's "Envoyer dans la feuille de dessin" sends the tree.
    void SetTreeDrawingSink(TTreeWindow::DrawingSink sink);
    // "Arbre phylogénétique...": the tree of the table with the current
    // choices, in a window that follows them until it is closed.
    void ArbrePhylogenetiqueClick();
    TTreeWindow* TreeWindow() const { return tree_; }

    const TAlignInformation& Information() const { return information_; }
    QTableWidget* Table() const { return table_; }
    QPlainTextEdit* TextBox() const { return text_; }
    // Menu items by object name: "Fermer", "Texte", "Tableau", "Choix",
    // "CopierTableau", "CopierTexte".
    QAction* MenuItem(const char* name) const;

private:
    void BuildMenus();
    QWidget* BuildChoicePanel();
    QWidget* BuildTechnicalPanel();
    void ChoiceChanged();
    void CorrectionChanged();
    void SyncChoices();
    void FillTable();
    void FillText();
    void CopyTable();
    void CopyText();
    void UpdateTree();

    const TAlignment* alignment_ = nullptr;
    UserMessages* messages_ = nullptr;
    TTreeWindow* tree_ = nullptr;
    TTreeWindow::DrawingSink treeSink_;
    TAlignInformation information_;
    bool syncing_ = false;
    QTableWidget* table_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    QButtonGroup* computeOf_ = nullptr;   // "Calcul des..."
    QButtonGroup* expressedIn_ = nullptr; // "...en"
    QButtonGroup* gaps_ = nullptr;        // "Tenir compte des trous"
    QButtonGroup* correction_ = nullptr;  // "Correction"
    QButtonGroup* lengthOf_ = nullptr;    // "Calculs par rapport à la longueur de la séquence"
};

} // namespace tavorix
