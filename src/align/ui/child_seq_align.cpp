/*
 * Builds and runs the alignment window around one alignment held by a workbench. The view model
 * (view_) does the work on the rows, and Redraw is the single path back to the screen: it asks the
 * view for a fresh frame_, then moves the per-row check boxes and labels, the scroll bar, the
 * cursor caption and the Reclasser command to match, and repaints. Widget signals (check boxes,
 * scroll bar, arrow buttons, area clicks and resizes) go into the view and then into Redraw. While
 * Redraw writes into those widgets, syncing_ stops their signals from going back into the view.
 */
#include "align/ui/child_seq_align.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "align/alignment_by_extension.h"
#include "align/alignment_copy.h"
#include "align/ui/align_paint_widgets.h"
#include "align/ui/inform_align.h"
#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "core/portions.h"
#include "seqwindow/ui/choix_copie.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"
#include "ui_common/sequence_font.h"

namespace tavorix {
namespace {

constexpr int kIdentificationWidth = 145;

// A panel that calls back when resized (the information band places its
// parts by hand).
class TResizeAware : public QWidget {
public:
    // Called after the base class has handled the resize, so width() already gives the new size.
    std::function<void()> onResize;
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (onResize) onResize();
    }
};

} // namespace

// A window made alone gets a workbench of its own and a new alignment document in it.
TChildSeqAlign::TChildSeqAlign(MessagesSource messages, QWidget* parent)
    : TChildSeqAlign(std::move(messages), std::make_unique<TWorkbench>(), nullptr, DocumentId(), parent) {}

TChildSeqAlign::TChildSeqAlign(MessagesSource messages, TWorkbench& workbench, DocumentId document, QWidget* parent)
    : TChildSeqAlign(std::move(messages), nullptr, &workbench, document, parent) {}

// ownWorkbench_ is declared before workbench_, so the reference can bind to *ownWorkbench_ here. A
// null document asks the workbench for a new alignment document. alignment_ refers into the
// workbench, which keeps it while the document is open.
TChildSeqAlign::TChildSeqAlign(MessagesSource messages, std::unique_ptr<TWorkbench> own, TWorkbench* workbench,
                               DocumentId document, QWidget* parent)
    : QWidget(parent), messages_(std::move(messages)), ownWorkbench_(std::move(own)),
      workbench_(workbench ? *workbench : *ownWorkbench_),
      document_(document ? document : workbench_.NewAlignmentDocument()), alignment_(workbench_.Alignment(document_)),
      view_(alignment_) {
    setObjectName(QStringLiteral("SeqAlign"));
    setWindowTitle(TrQ(Msg::kAlignementDeSequences));
    resize(845, 218);
    // Menus come first because Redraw enables the Reclasser command. MeasureFont needs area_, and
    // Redraw needs every panel, so the order of these calls matters.
    BuildMenus();
    BuildPanels();
    MeasureFont();
    Redraw();
}

TChildSeqAlign::~TChildSeqAlign() = default;

QAction* TChildSeqAlign::AddCommand(QMenu* menu, AlignCommand id, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // Stored by id so that Command() can find the action and enable or disable it.
    commands_[static_cast<std::size_t>(id)] = action;
    return action;
}

void TChildSeqAlign::BuildMenus() {
    infoMenu_ = new QMenu(TrQ(Msg::kInformations), this);
    infoMenu_->setObjectName(QStringLiteral("AlignInformations"));
    connect(AddCommand(infoMenu_, AlignCommand::Information, TrQ(Msg::kInformations), "AlignInformationsItem"),
            &QAction::triggered, this, &TChildSeqAlign::InformationsClick);
    editMenu_ = new QMenu(TrQ(Msg::kEdition), this);
    editMenu_->setObjectName(QStringLiteral("AlignEdition"));
    connect(AddCommand(editMenu_, AlignCommand::Copy, TrQ(Msg::kCopier), "AlignCopier"), &QAction::triggered, this,
            &TChildSeqAlign::CopierClick);
    // Only emits keepAsAnnotationWanted. The main window connects to it and does the work.
    connect(AddCommand(editMenu_, AlignCommand::KeepAsAnnotation, TrQ(Msg::kConserverCommeAnnotation),
                       "ConserverCommeAnnotation"),
            &QAction::triggered, this, &TChildSeqAlign::keepAsAnnotationWanted);
    sortMenu_ = new QMenu(QStringLiteral("Reclasser"), this);
    sortMenu_->setObjectName(QStringLiteral("AlignReclasser"));
    connect(AddCommand(sortMenu_, AlignCommand::Reclasser, QStringLiteral("Reclasser"), "Reclasser"),
            &QAction::triggered, this, &TChildSeqAlign::ReclasserClick);
    // Enabled by the parts of the program that carry them out.
    Command(AlignCommand::KeepAsAnnotation)->setEnabled(false);
}

QList<QMenu*> TChildSeqAlign::DocumentMenus() const { return {infoMenu_, editMenu_, sortMenu_}; }

void TChildSeqAlign::BuildPanels() {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(3);
    outer->addWidget(splitter);

    // Left: the heading with the arrow buttons, then the labels and check boxes.
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    auto* heading = new QWidget(left);
    heading->setFixedHeight(kAlignInfoBandHeight);
    auto* caption = new QLabel(QStringLiteral("Identification"), heading);
    // Starts at x 22 so the caption clears the arrow buttons at x 1 (16 wide).
    caption->move(22, 12);
    caption->adjustSize();
    // The caption's right edge plus 4. Example: at x 22 with width 80 this gives 106.
    heading->setMinimumWidth(caption->x() + caption->width() + 4); // never cut
    upButton_ = new QToolButton(heading);
    upButton_->setArrowType(Qt::UpArrow);
    upButton_->setObjectName(QStringLiteral("BHaut"));
    upButton_->setAccessibleName(QStringLiteral("Monter les séquences cochées"));
    upButton_->setGeometry(1, 2, 16, 16);
    downButton_ = new QToolButton(heading);
    downButton_->setArrowType(Qt::DownArrow);
    downButton_->setObjectName(QStringLiteral("BBas"));
    downButton_->setAccessibleName(QStringLiteral("Descendre les séquences cochées"));
    downButton_->setGeometry(1, 20, 16, 16);
    // Each arrow moves the checked rows in the view and then redraws.
    connect(upButton_, &QToolButton::clicked, this, [this] {
        view_.MoveCheckedUp();
        Redraw();
    });
    connect(downButton_, &QToolButton::clicked, this, [this] {
        view_.MoveCheckedDown();
        Redraw();
    });
    leftLayout->addWidget(heading);
    namesPanel_ = new QWidget(left);
    namesPanel_->setObjectName(QStringLiteral("Etiquettes"));
    leftLayout->addWidget(namesPanel_, 1);
    left->setMinimumWidth(60);

    // Right: the information band (cursor caption, scroll bar, ruler), then the rows.
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    auto* band = new TResizeAware(right);
    band->setFixedHeight(kAlignInfoBandHeight);
    infoBand_ = band;
    cursorCaption_ = new QLabel(band);
    cursorCaption_->setObjectName(QStringLiteral("CurseurAlign"));
    scrollBar_ = new QScrollBar(Qt::Horizontal, band);
    scrollBar_->setObjectName(QStringLiteral("DebutAlign"));
    scrollBar_->setAccessibleName(QStringLiteral("Défilement de l'alignement"));
    ruler_ = new TAlignRuler(view_, band);
    // Places the parts by hand. The caption takes x 4 to 304. The scroll bar starts at 310 and
    // ends 2 pixels from the right edge, but is never narrower than 40. Example: a band 500 wide
    // gives a bar 188 wide, and one 300 wide gives 40. The ruler sits along the bottom of the
    // band.
    band->onResize = [this] {
        const int width = infoBand_->width();
        cursorCaption_->setGeometry(4, 2, 300, 16);
        scrollBar_->setGeometry(310, 2, std::max(40, width - 312), 16);
        ruler_->setGeometry(0, kAlignInfoBandHeight - kAlignRulerHeight, width, kAlignRulerHeight);
    };
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        // Skips values set by SyncScrollBar, which would otherwise scroll the view and redraw
        // again.
        if (syncing_) return;
        view_.SetScroll(value);
        Redraw();
    });
    rightLayout->addWidget(band);
    area_ = new TAlignArea(frame_, right);
    area_->setObjectName(QStringLiteral("PanelAlign"));
    area_->setFocusPolicy(Qt::ClickFocus);
    rightLayout->addWidget(area_, 1);
    // Redraws only when the view reports that the click changed something.
    connect(area_, &TAlignArea::clicked, this, [this](int x) {
        if (view_.Click(x)) Redraw();
    });
    connect(area_, &TAlignArea::resized, this, [this](int width) {
        view_.SetAreaWidth(width);
        Redraw();
    });
    // Extra width goes to the rows; the identification side keeps its width.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kIdentificationWidth, 700});
}

void TChildSeqAlign::MeasureFont() {
    const QFontMetrics metrics(SequenceFont());
    // The view receives the width of this 24-character sample in the sequence font, plus the line
    // height, and works out the column width from them.
    view_.SetFontMetrics(metrics.horizontalAdvance(QStringLiteral("ATCGATCGATCGATCGATCGATCG")), metrics.height());
    view_.SetAreaWidth(area_->width());
}

AlignmentReadResult TChildSeqAlign::ReadFile(const std::filesystem::path& file) {
    // RowsChanged runs only on success, so a failed read leaves the view as it was.
    AlignmentReadResult result = ReadAlignmentFile(file, alignment_);
    if (result.Ok()) RowsChanged();
    return result;
}

void TChildSeqAlign::AdoptAlignment(TAlignment&& alignment) {
    // Move-assigns into the alignment the workbench keeps for the document, so the document itself
    // now holds the new rows.
    alignment_ = std::move(alignment);
    AlignmentReplaced();
}

void TChildSeqAlign::AlignmentReplaced() {
    view_.RowsChanged();
    view_.SetScroll(0); // a new alignment starts at its first column, as sequence loads do
    Redraw();
}

void TChildSeqAlign::RowsChanged() {
    view_.RowsChanged();
    Redraw();
}

void TChildSeqAlign::ResizeRowControls() {
    const int count = alignment_.RowCount();
    // Removes surplus controls from the end, then appends new ones until there is one pair per
    // row. The control pair at a given index is never re-made while it still exists.
    while (static_cast<int>(rowControls_.size()) > count) {
        delete rowControls_.back().check;
        delete rowControls_.back().label;
        rowControls_.pop_back();
    }
    while (static_cast<int>(rowControls_.size()) < count) {
        const int index = static_cast<int>(rowControls_.size());
        RowControls controls;
        controls.check = new QCheckBox(namesPanel_);
        controls.check->setObjectName(QStringLiteral("CheckAlign%1").arg(index));
        controls.check->setGeometry(5, 0, 14, 14);
        // The lambda captures the row index. A toggle made by SyncControls is ignored through
        // syncing_.
        connect(controls.check, &QCheckBox::toggled, this, [this, index](bool on) {
            if (syncing_) return;
            view_.SetChecked(index, on);
            Redraw();
        });
        // The text here is replaced by the row's label in SyncControls.
        controls.label = new QLabel(QStringLiteral("Essai %1").arg(index), namesPanel_);
        controls.check->show();
        controls.label->show();
        rowControls_.push_back(controls);
    }
}

void TChildSeqAlign::SyncControls() {
    // ResizeRowControls runs first so rowControls_ has exactly RowCount entries; frame_.rows is
    // also indexed by row.
    ResizeRowControls();
    // Set before the check boxes change, so their toggled handlers return without touching the
    // view.
    syncing_ = true;
    for (int i = 0; i < alignment_.RowCount(); ++i) {
        const RowControls& controls = rowControls_[static_cast<std::size_t>(i)];
        const TAlignmentRow& row = alignment_.rows[static_cast<std::size_t>(i)];
        const int top = frame_.rows[static_cast<std::size_t>(i)].controlTop;
        controls.check->setChecked(row.checked);
        controls.check->setAccessibleName(ToQString(row.label));
        controls.check->move(5, top);
        controls.label->setText(ToQString(row.label));
        controls.label->adjustSize();
        controls.label->move(21, top);
    }
    // Moving rows only matters when there are at least two rows.
    upButton_->setVisible(alignment_.RowCount() > 1);
    downButton_->setVisible(alignment_.RowCount() > 1);
    cursorCaption_->setText(ToQString(frame_.cursorCaption));
    // Makes the names panel as tall as the rows' content from the frame.
    namesPanel_->setMinimumHeight(frame_.contentHeight);
    syncing_ = false;
}

void TChildSeqAlign::SyncScrollBar() {
    syncing_ = true;
    scrollBar_->setRange(view_.ScrollMinimum(), view_.ScrollMaximum());
    // At least 1, so a view showing zero columns still gives a usable page step.
    scrollBar_->setPageStep(std::max(1, view_.VisibleColumns()));
    scrollBar_->setValue(view_.ScrollPosition());
    syncing_ = false;
}

void TChildSeqAlign::Redraw() {
    // Must come first: SyncControls and the painted panels read frame_.
    frame_ = view_.Prepare();
    // Enabled only when reordering by the written names would change the row order.
    Command(AlignCommand::Reclasser)->setEnabled(alignment_.ReclasserChangerait(writtenNames_));
    SyncControls();
    SyncScrollBar();
    area_->update();
    ruler_->update();
    // Tells the parent the height this frame needs.
    emit heightWanted(TAlignView::WantedHeight(frame_));
}

void TChildSeqAlign::HandleKey(int virtualKey) {
    if (view_.Key(virtualKey)) Redraw();
}

void TChildSeqAlign::CopierClick() {
    // Does nothing without a shared copy dialog or with an empty alignment.
    if (!copyDialog_ || alignment_.Empty()) return;
    // busy_ makes AcceptsKeys false while the dialog is open, so keys are not forwarded meanwhile.
    busy_ = true;
    // The comparison mode choice is shown only for this copy and then hidden again, since the
    // dialog is shared with the sequence window.
    copyDialog_->ShowComparisonMode(true);
    const std::optional<TCopyOptions> chosen = copyDialog_->Ask();
    copyDialog_->ShowComparisonMode(false);
    busy_ = false;
    if (!chosen) return;
    AlignmentCopyOptions options;
    options.onlyChecked = !chosen->allSequences;
    options.comparisonMode = chosen->comparisonMode;
    options.layout.arrangement = chosen->interleaved ? CopyArrangement::Interleaved : CopyArrangement::Successive;
    options.layout.numbering = chosen->numbered;
    options.layout.lineWidth = chosen->charactersPerLine;
    options.layout.groupSize = chosen->spacing;
    if (!chosen->whole) {
        const Outcome<PortionsReason> portions = ParsePortions(chosen->portions, options.layout.portions);
        // A portion list that does not parse shows its message, and nothing is copied.
        if (!portions.Ok()) {
            messages_().Show(portions.text, MessageIcon::Error);
            return;
        }
    }
    QApplication::clipboard()->setText(ToQString(JoinCopyLines(AlignmentCopyLines(alignment_, options))));
}

void TChildSeqAlign::SetCopyDialog(TChoixCopie* dialog) { copyDialog_ = dialog; }

void TChildSeqAlign::SetTreeDrawingSink(std::function<void(const std::vector<TPlacedDessin>&)> sink) {
    // Kept so an information window created later gets it too.
    treeSink_ = std::move(sink);
    if (information_) information_->SetTreeDrawingSink(treeSink_);
}

void TChildSeqAlign::InformationsClick() {
    // Created on the first use with this window as parent, then reused.
    if (information_ == nullptr) {
        information_ = new TInformAlign(this);
        information_->SetTreeDrawingSink(treeSink_);
    }
    information_->ShowFor(alignment_, messages_());
}

void TChildSeqAlign::ReclasserClick() {
    if (view_.Reclasser(writtenNames_)) Redraw();
}

std::string TChildSeqAlign::SaveFilter() const { return Tr(Msg::kFiltreEnregistrerAlignement); }

bool TChildSeqAlign::SaveTo(const std::filesystem::path& file, int filterIndex, UserMessages& messages) {
    // Filter 0 writes ".alg", and any other index writes ".aln".
    const AlignmentFormat format = filterIndex == 0 ? AlignmentFormat::Alg : AlignmentFormat::Aln;
    return ReportWrite(
        WriteAlignmentPath(file,
                           [&](std::ostream& out) { return WriteAlignmentStream(out, format, alignment_, true); }),
        messages);
}

} // namespace tavorix
