// The frame's part in alignments: the alignment window created on demand,
// the ".aln" and ".alg" routes of the open commands.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "align/alignment_by_extension.h"
#include "align/ui/child_seq_align.h"
#include "app/ui/tavorix_main.h"
#include "seqwindow/ui/choix_copie.h"
#include "seqwindow/ui/seq_commands.h"

namespace tavorix {

void TTavorixMain::InstallAlignmentCommands() {
    const FileReader readAlignment = [](TTavorixMain& main, const std::filesystem::path& file, bool) {
        return main.ReadAlignmentFile(file);
    };
    SetReader(FileRoute::ClustalAlignment, readAlignment);
    SetReader(FileRoute::AnageneAlignment, readAlignment);
}

TChildSeqAlign* TTavorixMain::AlignmentWindow() const { return alignmentWindow_.data(); }

TChildSeqAlign& TTavorixMain::EnsureAlignmentWindow() {
    if (alignmentWindow_) return *alignmentWindow_;
    auto* window = new TChildSeqAlign([this]() -> UserMessages& { return *messages_; });
    alignmentWindow_ = window;
    window->SetCopyDialog(SequenceCommandTools().copy);
    QMdiSubWindow* sub = AddDocument(window);
    connect(window, &TChildSeqAlign::heightWanted, sub, [this, sub](int height) {
        sub->resize(sub->width(), std::min(height + sub->height() - sub->widget()->height(), mdi_->height()));
    });
    return *window;
}

bool TTavorixMain::ReadAlignmentFile(const std::filesystem::path& file) {
    // A file that cannot be read leaves the window as it was, and creates none.
    TAlignment read;
    const AlignmentReadResult result = tavorix::ReadAlignmentFile(file, read);
    if (!result.Ok()) {
        messages_->Show(result.error, MessageIcon::Error);
        return false;
    }
    TChildSeqAlign& window = EnsureAlignmentWindow();
    window.AdoptAlignment(std::move(read));
    if (QMdiSubWindow* sub = SubWindowOf(&window)) mdi_->setActiveSubWindow(sub);
    return true;
}

} // namespace tavorix
