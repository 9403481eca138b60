/*
 * Shows a TGeneticCodeGrid in a window: the 16 x 4 table of amino acids, the base buttons around
 * it, the codon and amino acid boxes, and the "Traduire des" and "Code" choices. The widgets hold
 * no state of their own. Each click or radio toggle goes to grid_, then Sync rewrites every cell
 * text, button letter and colour, both boxes and the table selection from grid_. BuildGrid must
 * run before BuildChoices, which adds its row to the vertical layout BuildGrid installed, and Sync
 * needs the widgets that both create.
 */
#include "app/ui/code_genet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui_common/catalogue_text.h"

namespace tavorix {
namespace {

using Position = TGeneticCodeGrid::Position;

// These are one table cell's sizes. The base buttons take the same height, so they line up with
// the rows.
constexpr int kCellHeight = 22;
constexpr int kCellWidth = 64;
// This style sheet goes to the button ChosenButton names at each position; the other buttons get
// an empty style sheet.
const char* const kChosenStyle = "background-color: #2050e0; color: white;";

// Grid layout columns: first-base buttons, the table, third-base buttons.
constexpr int kFirstColumn = 0;
constexpr int kTableColumn = 1;
// The table spans layout columns 1 to 4, so the third-base buttons come right after it; column 6
// takes the stretch.
constexpr int kThirdColumn = 5;

QString PositionTitle(Position position) {
    switch (position) {
    case Position::kFirst:
        return TrQ(Msg::kPremiereBase);
    case Position::kSecond:
        return TrQ(Msg::kDeuxiemeBase);
    default:
        return TrQ(Msg::kTroisiemeBase);
    }
}

} // namespace

TCodeGenet::TCodeGenet(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    setObjectName(QStringLiteral("CodeGenet"));
    setWindowTitle(TrQ(Msg::kCodeGenetique2));
    BuildGrid();
    BuildChoices();
    Sync();
}

QPushButton* TCodeGenet::AddBaseButton(Position position, int index) {
    auto* button = new QPushButton(this);
    // Names run from "Base1_0" to "Base3_15": the position plus one, then the index.
    button->setObjectName(QStringLiteral("Base%1_%2").arg(position + 1).arg(index));
    // Third-position buttons are narrow, one per row; first- and second-position buttons are one
    // cell wide.
    button->setFixedSize(position == Position::kThird ? QSize(28, kCellHeight) : QSize(kCellWidth, kCellHeight));
    // The buttons never take keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, position, index] {
        grid_.ClickBase(position, index);
        Sync();
    });
    return button;
}

QPushButton* TCodeGenet::BaseButton(Position position, int index) const {
    switch (position) {
    case Position::kFirst:
        return firstButtons_.at(index);
    case Position::kSecond:
        return secondButtons_.at(index);
    default:
        return thirdButtons_.at(index);
    }
}

void TCodeGenet::BuildGrid() {
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize holds the window at its layout's size hint, so the cells cannot drift away from
    // the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize); // the base buttons stay in line with the cells
    auto* grid = new QGridLayout;
    // With no spacing, each 22-pixel third button sits level with its 22-pixel row.
    grid->setSpacing(0);
    grid->addWidget(new QLabel(PositionTitle(Position::kFirst), this), 0, kFirstColumn);
    grid->addWidget(new QLabel(PositionTitle(Position::kSecond), this), 0, kTableColumn, 1, 4, Qt::AlignHCenter);
    grid->addWidget(new QLabel(PositionTitle(Position::kThird), this), 0, kThirdColumn);
    for (int base = 0; base < 4; ++base) {
        secondButtons_[base] = AddBaseButton(Position::kSecond, base);
        grid->addWidget(secondButtons_[base], 1, kTableColumn + base);
        // First base U (base 0) spans layout rows 2 to 5, beside table rows 0 to 3, the rows whose
        // first base it is. Its 88 pixels equal four rows.
        firstButtons_[base] = AddBaseButton(Position::kFirst, base);
        firstButtons_[base]->setFixedHeight(4 * kCellHeight);
        grid->addWidget(firstButtons_[base], 2 + 4 * base, kFirstColumn, 4, 1);
    }
    for (int row = 0; row < TGeneticCodeGrid::kRows; ++row) {
        thirdButtons_[row] = AddBaseButton(Position::kThird, row);
        // The third button of table row r sits in layout row 2 + r, level with that row.
        grid->addWidget(thirdButtons_[row], 2 + row, kThirdColumn);
    }
    table_ = new QTableWidget(TGeneticCodeGrid::kRows, TGeneticCodeGrid::kColumns, this);
    table_->setObjectName(QStringLiteral("Grille"));
    table_->setAccessibleName(TrQ(Msg::kCodeGenetique2));
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    // Setting both minimum and default section sizes to a cell's size keeps every column 64 pixels
    // wide and every row 22 pixels high.
    table_->horizontalHeader()->setMinimumSectionSize(kCellWidth);
    table_->verticalHeader()->setMinimumSectionSize(kCellHeight);
    table_->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    table_->verticalHeader()->setDefaultSectionSize(kCellHeight);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame width is added on both sides so the 16 x 4 cells fill the table exactly and need
    // no scroll bar.
    table_->setFixedSize(4 * kCellWidth + 2 * table_->frameWidth(), 16 * kCellHeight + 2 * table_->frameWidth());
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        grid_.ClickCell(row, column);
        Sync();
    });
    grid->addWidget(table_, 2, kTableColumn, TGeneticCodeGrid::kRows, 4);
    grid->setColumnStretch(kThirdColumn + 1, 1); // extra width goes beside, not between the cells
    layout->addLayout(grid);
}

void TCodeGenet::BuildChoices() {
    auto* boxes = new QHBoxLayout;
    codon_ = new QLineEdit(this);
    aminoAcid_ = new QLineEdit(this);
    // Both boxes get the same set-up: the name becomes the object name, and the title gives both
    // the accessible name and the label.
    for (auto [box, title, name] : {std::tuple{codon_, Msg::kCodon, "Codon"}, {aminoAcid_, Msg::kAcAmine, "AcAmine"}}) {
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setAccessibleName(TrQ(title));
        box->setMaximumWidth(kCellWidth);
        auto* label = new QLabel(TrQ(title), this);
        label->setBuddy(box);
        boxes->addWidget(label);
        boxes->addWidget(box);
    }
    auto* translate = new QGroupBox(TrQ(Msg::kTraduireDes), this);
    auto* translateLayout = new QHBoxLayout(translate);
    dna_ = new QRadioButton(TrQ(Msg::kADN2), translate);
    dna_->setObjectName(QStringLiteral("ADN"));
    auto* rna = new QRadioButton(TrQ(Msg::kARN3), translate);
    rna->setObjectName(QStringLiteral("ARN"));
    // RNA and Universal start checked, matching the grid's defaults of dna_ false and
    // GeneticCode::Universal.
    rna->setChecked(true);
    translateLayout->addWidget(dna_);
    translateLayout->addWidget(rna);
    // Only the DNA button is connected. The radio buttons of one group box are exclusive, so
    // checking RNA unchecks DNA and this slot receives false.
    connect(dna_, &QRadioButton::toggled, this, [this](bool on) {
        if (syncing_) return;
        grid_.SetDna(on);
        Sync();
    });
    auto* code = new QGroupBox(TrQ(Msg::kCode), this);
    auto* codeLayout = new QHBoxLayout(code);
    auto* universal = new QRadioButton(TrQ(Msg::kUniversel), code);
    universal->setObjectName(QStringLiteral("Universel"));
    universal->setChecked(true);
    mitochondrial_ = new QRadioButton(TrQ(Msg::kMitochondrial), code);
    mitochondrial_->setObjectName(QStringLiteral("Mitochondrial"));
    codeLayout->addWidget(universal);
    codeLayout->addWidget(mitochondrial_);
    // The same applies here: checking Universal unchecks Mitochondrial, and the slot then sets the
    // universal code.
    connect(mitochondrial_, &QRadioButton::toggled, this, [this](bool on) {
        if (syncing_) return;
        grid_.SetCode(on ? GeneticCode::Mitochondrial : GeneticCode::Universal);
        Sync();
    });
    auto* close = new QPushButton(TrQ(Msg::kFermer), this);
    close->setObjectName(QStringLiteral("Fermer"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* lower = new QHBoxLayout;
    lower->addLayout(boxes);
    lower->addWidget(translate);
    lower->addWidget(code);
    lower->addWidget(close, 0, Qt::AlignBottom);
    // This relies on BuildGrid having already installed a QVBoxLayout on this widget.
    static_cast<QVBoxLayout*>(layout())->addLayout(lower);
}

void TCodeGenet::Sync() {
    syncing_ = true;
    for (int row = 0; row < TGeneticCodeGrid::kRows; ++row)
        for (int column = 0; column < TGeneticCodeGrid::kColumns; ++column) {
            QTableWidgetItem* item = table_->item(row, column);
            // The items do not exist before the first Sync; each is made once, centred, and reused
            // afterwards.
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                table_->setItem(row, column, item);
            }
            item->setText(ToQString(grid_.Cell(row, column)));
        }
    for (const Position position : {Position::kFirst, Position::kSecond, Position::kThird}) {
        const int count = position == Position::kThird ? TGeneticCodeGrid::kRows : 4;
        for (int index = 0; index < count; ++index) {
            QPushButton* button = BaseButton(position, index);
            // Third button 9 shows Letter(1), C, like every button of base 1. The letter of index
            // 0 switches between T and U with the DNA choice.
            const QString letter = QString(QChar::fromLatin1(grid_.Letter(index % 4)));
            button->setText(letter);
            button->setAccessibleName(PositionTitle(position) + QLatin1Char(' ') + letter);
            // An empty style sheet brings a button back to its default look.
            button->setStyleSheet(grid_.ChosenButton(position) == index ? QString::fromLatin1(kChosenStyle)
                                                                        : QString());
        }
    }
    codon_->setText(ToQString(grid_.Codon()));
    aminoAcid_->setText(ToQString(grid_.AminoAcid()));
    const TGridSelection& selection = grid_.Selection();
    // The former selection is cleared first, so only the grid's range stays selected.
    table_->clearSelection();
    // For example, after a first-position click on C, the codon "C.." selects rows 4 to 7 in all
    // four columns.
    if (grid_.Codon() != "...") // nothing chosen yet: nothing selected
        table_->setRangeSelected(QTableWidgetSelectionRange(selection.firstRow, selection.firstColumn,
                                                            selection.lastRow, selection.lastColumn),
                                 true);
    syncing_ = false;
}

} // namespace tavorix
