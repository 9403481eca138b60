/*
 * Builds and runs the open reading frame window: a minimum length field, a table filled from an
 * OrfList, and buttons to keep chosen frames as annotations or to close. Ouvrir binds it to one
 * sequence window, and every change of minimum, source sequences or sort order goes through
 * Refresh or SortBy to FillTable, which rebuilds every table item from list_. A row click maps the
 * table row back to its sequence row to scroll the sequence window, and the keep button writes
 * annotations into that window's set, with keeping_ stopping the refill this write would otherwise
 * trigger.
 */
#include "seqwindow/ui/reading_frames_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "seqwindow/ui/child_seq_gen.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"

namespace tavorix {

ReadingFramesWindow::ReadingFramesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("CadresOuvertsDeLecture"));
    setWindowTitle(QStringLiteral("Cadres ouverts de lecture"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Longueur minimale (acides aminés) :"), this));
    minimum_ = new QSpinBox(this);
    minimum_->setObjectName(QStringLiteral("LongueurMinimale"));
    minimum_->setAccessibleName(QStringLiteral("Longueur minimale (acides aminés)"));
    // The spin box's upper bound is kOrfMaxMinAa, it starts at 50 amino acids, and each change of
    // value calls Refresh through valueChanged.
    minimum_->setRange(0, static_cast<int>(kOrfMaxMinAa));
    minimum_->setValue(50);
    bar->addWidget(minimum_);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Resume"));
    bar->addWidget(summary_, 1);
    layout->addLayout(bar);

    // Column count and captions both come from OrfList::Headers, so the table matches the columns
    // list_.Cell serves.
    const std::vector<std::string> headers = OrfList::Headers();
    table_ = new QTableWidget(0, static_cast<int>(headers.size()), this);
    table_->setObjectName(QStringLiteral("ORF"));
    table_->setAccessibleName(QStringLiteral("Cadres ouverts de lecture"));
    QStringList captions;
    for (const std::string& header : headers)
        captions << ToQString(header);
    table_->setHorizontalHeaderLabels(captions);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setSectionsClickable(true);
    layout->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    keep_ = new QPushButton(TrQ(Msg::kConserverCommeAnnotation), this);
    keep_->setObjectName(QStringLiteral("ConserverCommeAnnotation"));
    keep_->setAccessibleName(keep_->text());
    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    close->setObjectName(QStringLiteral("Fermer"));
    close->setAccessibleName(close->text());
    buttons->addWidget(keep_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(620, 480);

    connect(minimum_, &QSpinBox::valueChanged, this, &ReadingFramesWindow::Refresh);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &ReadingFramesWindow::SortBy);
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) { Show(row); });
    connect(keep_, &QPushButton::clicked, this, &ReadingFramesWindow::ConserverCommeAnnotationClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void ReadingFramesWindow::Ouvrir(TChildSeqGen& window) {
    // Rebinding only when the window differs keeps a single sequencesChanged connection; reopening
    // on the same window just refills and raises.
    if (source_ != &window) {
        disconnect(sourceChanged_);
        // source_ is a QPointer: once that window is destroyed it reads null, and Refresh, Show
        // and the keep button then act as if unbound.
        source_ = &window;
        sourceChanged_ = connect(&window, &TChildSeqGen::sequencesChanged, this, [this] {
            if (!keeping_) Refresh();
        });
    }
    Refresh();
    show();
    raise();
    activateWindow();
}

void ReadingFramesWindow::Refresh() {
    // Each source keeps its row index i in the set so clicks and annotations can find the row
    // again; unchecked and non-nucleic rows are skipped, so with no source or nothing eligible the
    // list is filled empty.
    std::vector<OrfSource> sources;
    if (source_) {
        TSequenceSet& set = source_->Set();
        for (int i = 0; i < set.Count(); ++i) {
            const TSequenceGen& sequence = set.Sequence(i);
            if (!set.Row(i).checked || !IsNucleic(sequence.Type())) continue;
            sources.push_back({i, sequence.name, sequence.Strand5to3(), sequence.circular, IsDna(sequence.Type()),
                               sequence.geneticCode});
        }
    }
    list_.Fill(std::move(sources), minimum_->value());
    FillTable();
}

void ReadingFramesWindow::FillTable() {
    // Selection is cleared before rows are replaced, since old row numbers would name other ORFs;
    // sorting therefore drops the choice too.
    table_->clearSelection();
    table_->setRowCount(static_cast<int>(list_.Size()));
    for (std::size_t r = 0; r < list_.Size(); ++r)
        for (int c = 0; c < static_cast<int>(OrfColumn::Count); ++c) {
            auto* item = new QTableWidgetItem(ToQString(list_.Cell(r, static_cast<OrfColumn>(c))));
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), c, item);
        }
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->horizontalHeader()->setSortIndicator(static_cast<int>(list_.SortColumn()),
                                                 list_.Ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    summary_->setText(ToQString(list_.Summary()));
    keep_->setEnabled(list_.Size() > 0);
}

void ReadingFramesWindow::SortBy(int column) {
    if (column < 0 || column >= static_cast<int>(OrfColumn::Count)) return;
    list_.SortBy(static_cast<OrfColumn>(column));
    FillTable();
}

void ReadingFramesWindow::Show(int row) {
    if (!source_ || row < 0 || row >= static_cast<int>(list_.Size())) return;
    const std::size_t index = static_cast<std::size_t>(row);
    // list_.Row gives the set row the ORF came from; the set may have shrunk since the list was
    // filled, hence the check against its count.
    const int sequenceRow = list_.Row(index);
    if (sequenceRow >= source_->Set().Count()) return;
    // The scroll target takes that row's shift into account, so a shifted row still brings the ORF
    // into view.
    source_->View().SetScroll(list_.ScrollToShow(index, source_->Set().Row(sequenceRow).shift));
    source_->Redraw();
}

void ReadingFramesWindow::ConserverCommeAnnotationClick() {
    if (!source_) return;
    std::vector<std::size_t> chosen;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        chosen.push_back(static_cast<std::size_t>(index.row()));
    // Ascending order hands list_.Annotations the chosen rows in table order, whatever order they
    // were selected in.
    std::sort(chosen.begin(), chosen.end());
    TSequenceSet& set = source_->Set();
    bool added = false;
    for (const OrfList::RowAnnotation& entry : list_.Annotations(chosen)) {
        if (entry.row >= set.Count()) continue;
        TSequenceGen& sequence = set.Sequence(entry.row);
        const auto& existing = sequence.annotations;
        // An annotation equal to one the sequence already has is skipped, so keeping the same ORF
        // twice adds it once; when nothing new was written, RowsChanged is not called.
        if (std::find(existing.begin(), existing.end(), entry.annotation) != existing.end()) continue;
        sequence.AddAnnotation(entry.annotation);
        added = true;
    }
    if (!added) return;
    // The ORFs do not change with annotations: keep the table and its choice.
    keeping_ = true;
    // The sequencesChanged handler set in Ouvrir reads keeping_ and skips Refresh while it is
    // true; it is cleared as soon as RowsChanged returns.
    source_->RowsChanged();
    keeping_ = false;
}

} // namespace tavorix
