#pragma once
// TChildSeqAlign: the alignment window. It shows one alignment document of
// the workbench (a window made alone brings a workbench of its own) through
// its view model (TAlignView), paints what the model prepares, forwards
// keys, clicks, the scroll bar and its commands to it, and offers its menus
// ("Informations", "Edition", "Reclasser") to the main window.
// "Conserver comme annotation" needs the sequence window: the window only
// announces it (keepAsAnnotationWanted) and the main window does the work.
#include <QPointer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "align/align_view.h"
#include "align/alignment.h"
#include "align/alignment_file.h"
#include "app/workbench.h"
#include "drawing/dessin.h"
#include "ui_common/document_window.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QScrollBar;
class QToolButton;

namespace tavorix {

class TAlignArea;
class TAlignRuler;
class TChoixCopie;
class TInformAlign;

enum class AlignCommand { Information, Copy, KeepAsAnnotation, Reclasser, Count };

class TChildSeqAlign : public QWidget, public TDocumentWindow {
    Q_OBJECT
public:
    using MessagesSource = std::function<UserMessages&()>;
    explicit TChildSeqAlign(MessagesSource messages, QWidget* parent = nullptr);
    // The window of an alignment document of the workbench, which must stay
    // open as long as the window lives.
    TChildSeqAlign(MessagesSource messages, TWorkbench& workbench, DocumentId document, QWidget* parent = nullptr);
    ~TChildSeqAlign() override;

    TAlignment& Alignment() { return alignment_; }
    DocumentId Document() const { return document_; }
    TAlignView& View() { return view_; }
    const TAlignFrame& Frame() const { return frame_; }
    QAction* Command(AlignCommand command) const { return commands_[static_cast<std::size_t>(command)]; }
    // The copy options dialog shared with the sequence window.
    void SetCopyDialog(TChoixCopie* dialog);
    // The names written for the last aligner input, in input order ("Reclasser").
    void SetWrittenNames(std::vector<std::string> names) {
        writtenNames_ = std::move(names);
        Redraw();
    }
    // Where the tree of "Arbre phylogénétique..." goes with "Envoyer dans la
    // feuille de dessin".
    void SetTreeDrawingSink(std::function<void(const std::vector<TPlacedDessin>&)> sink);
    // The information window, created by the first "Informations".
    TInformAlign* InformationWindow() const { return information_; }

    // Reads an ".aln" or ".alg" file into the rows; the rows stay as they
    // were when it fails.
    AlignmentReadResult ReadFile(const std::filesystem::path& file);
    // Takes rows read or aligned elsewhere.
    void AdoptAlignment(TAlignment&& alignment);
    // After the workbench replaced the document's alignment: the view starts
    // at its first column.
    void AlignmentReplaced();
    // After the rows were replaced from outside.
    void RowsChanged();
    void Redraw();

    // Commands (menu items and buttons).
    void CopierClick();
    void ReclasserClick();
    void InformationsClick();

    // TDocumentWindow
    QList<QMenu*> DocumentMenus() const override;
    void HandleKey(int virtualKey) override;
    bool AcceptsKeys() const override { return !busy_; }
    bool HasContentToSave() const override { return !alignment_.Empty(); }
    std::string SaveFilter() const override;
    bool SaveTo(const std::filesystem::path& file, int filterIndex, UserMessages& messages) override;

signals:
    void keepAsAnnotationWanted();
    void heightWanted(int height);

private:
    void BuildMenus();
    void BuildPanels();
    void MeasureFont();
    void SyncControls();
    void SyncScrollBar();
    void ResizeRowControls();
    QAction* AddCommand(QMenu* menu, AlignCommand id, const QString& caption, const char* name);

    TChildSeqAlign(MessagesSource messages, std::unique_ptr<TWorkbench> own, TWorkbench* workbench, DocumentId document,
                   QWidget* parent);

    MessagesSource messages_;
    std::unique_ptr<TWorkbench> ownWorkbench_; // a window made alone
    TWorkbench& workbench_;
    DocumentId document_;
    TAlignment& alignment_; // the document's alignment, kept by the workbench while the document is open
    TAlignView view_;
    TAlignFrame frame_;
    std::vector<std::string> writtenNames_;
    QPointer<TChoixCopie> copyDialog_;
    TInformAlign* information_ = nullptr;
    std::function<void(const std::vector<TPlacedDessin>&)> treeSink_;
    bool busy_ = false; // the copy dialog is open
    bool syncing_ = false;

    std::array<QAction*, static_cast<std::size_t>(AlignCommand::Count)> commands_{};
    QMenu* infoMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* sortMenu_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    QWidget* namesPanel_ = nullptr;
    QWidget* infoBand_ = nullptr;
    QLabel* cursorCaption_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    TAlignRuler* ruler_ = nullptr;
    TAlignArea* area_ = nullptr;
    struct RowControls {
        QCheckBox* check = nullptr;
        QLabel* label = nullptr;
    };
    std::vector<RowControls> rowControls_;
};

} // namespace tavorix
