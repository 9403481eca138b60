/*
 * Shows information and composition tables for a set of sequences in a standalone window with a
 * text, a table and a number/percentage choice. ShowFor stores a callback that supplies the
 * sequences. Fill calls that callback on every rebuild, so a refresh, such as switching the
 * choice, reads the current data rather than a saved copy. Fill writes the information text, then
 * builds the composition table in the chosen kind and unit with the locale's decimal separator.
 * Last, it sizes the columns and grows the window to fit. The Affichage menu shows or hides each
 * part, and Copier puts the table, as tab-separated lines, or the text on the clipboard.
 */
#include "seqwindow/ui/info_seq.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "catalogue/catalogue.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"

namespace tavorix {
namespace {

// A menu item that shows or hides a part of the window.
QAction* Toggle(QMenu* menu, const QString& caption, QWidget* part, bool checked) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    action->setChecked(checked);
    // checked must match the part's starting visibility, because only later toggles reach
    // setVisible.
    QObject::connect(action, &QAction::toggled, part, &QWidget::setVisible);
    return action;
}

} // namespace

// Qt::Window makes it a separate top-level window even though it has a parent.
TInfoSeq::TInfoSeq(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("InfoSeq"));
    setWindowTitle(TrQ(Msg::kInformationsSurLesSequences));
    resize(620, 420);
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("PanelTitre"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    layout->addWidget(title_);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("StringGrid1"));
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line per cell: a percentage cut onto two lines, or elided, cannot be read.
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideNone);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_, 1);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setAccessibleName(TrQ(Msg::kTexte));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(memo_, 1);

    choicePanel_ = new QGroupBox(QStringLiteral(" Composition en..."), this);
    choicePanel_->setObjectName(QStringLiteral("Pan_Choix"));
    auto* choiceLayout = new QHBoxLayout(choicePanel_);
    numbers_ = new QRadioButton(QStringLiteral("nombre"), choicePanel_);
    percentages_ = new QRadioButton(QStringLiteral("pourcentage"), choicePanel_);
    percentages_->setChecked(true);
    choiceLayout->addWidget(numbers_);
    choiceLayout->addWidget(percentages_);
    choicePanel_->hide();
    layout->addWidget(choicePanel_);
    // Only percentages_ is connected: switching between the two buttons toggles both, so one
    // connection refreshes once per switch.
    connect(percentages_, &QRadioButton::toggled, this, [this] { Fill(); });

    auto* ok = new QPushButton(TrQ(Msg::kOK), this);
    ok->setObjectName(QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(ok, 0, Qt::AlignRight);

    menus->addAction(TrQ(Msg::kFermer2), this, &QWidget::close);
    QMenu* display = menus->addMenu(TrQ(Msg::kAffichage2));
    Toggle(display, TrQ(Msg::kTexte), memo_, true);
    Toggle(display, TrQ(Msg::kTableau), table_, true);
    // Passed false because choicePanel_ starts hidden.
    QAction* choice = Toggle(display, TrQ(Msg::kChoix), choicePanel_, false);
    choice->setObjectName(QStringLiteral("Choix"));
    QMenu* copy = menus->addMenu(TrQ(Msg::kCopier2));
    copy->addAction(TrQ(Msg::kLeTableau), this, &TInfoSeq::CopyTable)->setObjectName(QStringLiteral("CopierTableau"));
    copy->addAction(TrQ(Msg::kLeTexte), this, &TInfoSeq::CopyText)->setObjectName(QStringLiteral("CopierTexte"));
}

void TInfoSeq::ShowFor(std::function<TInfoSource()> source) {
    source_ = std::move(source);
    Fill();
    show();
    raise();
}

bool TInfoSeq::Percentages() const { return percentages_->isChecked(); }

void TInfoSeq::SetPercentages(bool percentages) { (percentages ? percentages_ : numbers_)->setChecked(true); }

void TInfoSeq::Fill() {
    // Before the first ShowFor there is no source, and the window keeps its contents.
    if (!source_) return;
    const TInfoSource source = source_();
    QStringList lines;
    for (const std::string& line : InformationLines(source.sequences))
        lines << ToQString(line);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    const TSequenceGen* first = source.sequences.empty() ? nullptr : source.sequences.front();
    const CompositionKind kind = ChooseCompositionKind(source.dna5to3Shown, first);
    const QString separator = QLocale().decimalPoint();
    // The locale's separator is used only when it is one ASCII character, because the table
    // builder takes a plain char; a French locale gives ','. Any other separator falls back to
    // '.'.
    const char decimal =
        separator.size() == 1 && separator[0].unicode() < 128 ? static_cast<char>(separator[0].unicode()) : '.';
    const TCompositionTable composition = BuildCompositionTable(source.sequences, kind, Percentages(), decimal);
    title_->setText(ToQString(composition.title));
    table_->setAccessibleName(title_->text());
    FillTable(composition);
    // The default column width is 72 for a base composition and 24 otherwise.
    FitColumns(kind == CompositionKind::Bases ? 72 : 24);
    FitWindow();
}

void TInfoSeq::FillTable(const TCompositionTable& composition) {
    table_->clear();
    table_->setRowCount(static_cast<int>(composition.cells.size()));
    // The column count comes from the first row; an empty table gets no columns.
    table_->setColumnCount(composition.cells.empty() ? 0 : static_cast<int>(composition.cells[0].size()));
    for (std::size_t r = 0; r < composition.cells.size(); ++r)
        for (std::size_t c = 0; c < composition.cells[r].size(); ++c)
            table_->setItem(static_cast<int>(r), static_cast<int>(c),
                            new QTableWidgetItem(ToQString(composition.cells[r][c])));
}

void TInfoSeq::FitColumns(int defaultWidth) {
    // Each column is widened to its widest cell as the style draws it (text
    // and the item's margins), never narrowed below its default width.
    for (int c = 0; c < table_->columnCount(); ++c) {
        table_->resizeColumnToContents(c);
        // For example, with a default of 72, a column whose contents measure 50 gets max(72, 56) =
        // 72, and one measuring 90 gets 96.
        table_->setColumnWidth(c, std::max(defaultWidth, table_->columnWidth(c) + 6));
    }
}

QSize TInfoSeq::FittingSize(const QSize& available) const {
    // Wide enough for the whole table, tall enough for all its rows (the
    // table's minimum height), as far as the screen allows: on a 1024 x 768
    // screen the window shows whole.
    const int tableWidth = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                           table_->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    // Never below 620 x 420, the size the constructor gives.
    const int width = std::max(620, tableWidth + margins.left() + margins.right());
    const int height = std::max(420, minimumSizeHint().height());
    // Each side is then capped at the screen's available size.
    return {std::min(width, available.width()), std::min(height, available.height())};
}

void TInfoSeq::FitWindow() {
    // The table's minimum height is all its rows plus the frame and room for a horizontal
    // scrollbar, capped at 360 so a long table scrolls. It must be set before FittingSize, which
    // reads it through minimumSizeHint.
    table_->setMinimumHeight(std::min(table_->verticalHeader()->length() + 2 * table_->frameWidth() +
                                          table_->horizontalScrollBar()->sizeHint().height(),
                                      360));
    const QScreen* shown = screen();
    // 1024 x 768 stands in when the window has no screen yet.
    const QSize available = shown ? shown->availableGeometry().size() : QSize(1024, 768);
    // Only grows: a window the user made larger keeps its size.
    const QSize fitting = FittingSize(available);
    resize(std::max(width(), fitting.width()), std::max(height(), fitting.height()));
}

void TInfoSeq::CopyTable() {
    QStringList lines;
    for (int r = 0; r < table_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table_->columnCount(); ++c) {
            const QTableWidgetItem* item = table_->item(r, c);
            // An empty cell stays in place as an empty string, so the tabs still line up.
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // Rows are joined by newlines, and a final newline ends the last row.
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TInfoSeq::CopyText() {
    // Selects everything first, so the copy takes the whole text, and the whole text stays
    // selected afterwards.
    memo_->selectAll();
    memo_->copy();
}

} // namespace tavorix
