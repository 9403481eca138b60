/*
 * Runs the comparison options dialog. For each comparison class it builds a row with a colour
 * square and a representation list. All edits go straight into values_: a colour square opens the
 * colour chooser, and a list choice sets that class's style. Load pushes a set of values into the
 * widgets. Ask runs the dialog modally, and AskFor wraps that between reading a record and writing
 * back to it.
 */
#include "align/ui/choix_comp.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/catalogue.h"
#include "ui_common/catalogue_text.h"

namespace tavorix {
namespace {

// Rows in the dialog's order: identical first, then different, equivalent, related.
constexpr std::array<ComparisonClass, kClassCount> kRowClasses = {
    ComparisonClass::Identical, ComparisonClass::Different, ComparisonClass::Equivalent, ComparisonClass::Related};
// Indexed by class through PerClass, not in the dialog's row order.
constexpr PerClass<Msg> kClassWords{{Msg::kDifferentes, Msg::kIdentiques, Msg::kEquivalentes, Msg::kApparentees}};
// In the order of the style numbers, so that an entry's index is its style.
constexpr std::array<Msg, kViewerStyleCount> kStyleWords = {
    Msg::kSpheres, Msg::kRubans, Msg::kSquelette, Msg::kBrins, Msg::kBoulesEtBatonnets, Msg::kFilDeFer};

} // namespace

TChoixComp::TChoixComp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoixComp"));
    setWindowTitle(TrQ(Msg::kChoixDesRepresentations));
    setModal(true);
    colourChooser_ = SystemColourChooser(this);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(TrQ(Msg::kChoixDeRepresentationDesZones), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(TrQ(Msg::kTavorixEtRastop), this), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(TrQ(Msg::kCouleurs), this), 1, 1, Qt::AlignHCenter);
    representationHeading_ = new QLabel(TrQ(Msg::kRepresentation), this);
    rastopHeading_ = new QLabel(QStringLiteral("(") + TrQ(Msg::kRastop) + QStringLiteral(")"), this);
    grid->addWidget(representationHeading_, 0, 2, Qt::AlignHCenter);
    grid->addWidget(rastopHeading_, 1, 2, Qt::AlignHCenter);
    for (int row = 0; row < kClassCount; ++row) {
        const ComparisonClass comparisonClass = kRowClasses[static_cast<std::size_t>(row)];
        // The class's own number names the widgets, so a name follows the class and not the row.
        const int classNumber = static_cast<int>(comparisonClass); // names the widgets
        const QString word = TrQ(kClassWords[comparisonClass]);
        grid->addWidget(new QLabel(word, this), row + 2, 0);
        auto* square = new QPushButton(this);
        square->setObjectName(QStringLiteral("Couleur%1").arg(classNumber));
        square->setAccessibleName(TrQ(Msg::kCouleurs) + QStringLiteral(" : ") + word);
        square->setFixedSize(40, 20);
        connect(square, &QPushButton::clicked, this, [this, comparisonClass] { ChooseColour(comparisonClass); });
        squares_[comparisonClass] = square;
        grid->addWidget(square, row + 2, 1, Qt::AlignHCenter);
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("Representation%1").arg(classNumber));
        list->setAccessibleName(TrQ(Msg::kRepresentation) + QStringLiteral(" : ") + word);
        for (Msg style : kStyleWords)
            list->addItem(TrQ(style));
        // Fires only on a user choice, not on setCurrentIndex in Load. The index is the style
        // number because kStyleWords follows the style order.
        connect(list, &QComboBox::activated, this, [this, comparisonClass](int index) {
            values_.styles[comparisonClass] = static_cast<ViewerStyle>(index);
        });
        lists_[comparisonClass] = list;
        grid->addWidget(list, row + 2, 2);
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(TrQ(Msg::kOK), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    buttons->addButton(QStringLiteral("Annule"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Annule"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Paints the squares and selects the list entries from the default values.
    Load(values_);
}

void TChoixComp::Load(const ComparisonDisplay& values) {
    values_ = values;
    for (ComparisonClass c : kComparisonClasses) {
        PaintSquare(c);
        // A style number at or past kViewerStyleCount selects the last entry instead of an index
        // past the list.
        lists_[c]->setCurrentIndex(std::min(static_cast<int>(values_.styles[c]), kViewerStyleCount - 1));
    }
}

void TChoixComp::PaintSquare(ComparisonClass comparisonClass) {
    // fromRgba reads the top byte as alpha.
    const QColor colour = QColor::fromRgba(values_.colours[comparisonClass]);
    squares_[comparisonClass]->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
}

void TChoixComp::ChooseColour(ComparisonClass comparisonClass) {
    // No chooser leaves the colour unchanged.
    if (!colourChooser_) return;
    std::uint32_t& stored = values_.colours[comparisonClass];
    if (const auto chosen = colourChooser_(stored)) {
        // Sets the top byte, so the stored colour is fully opaque when read as alpha. A cancelled
        // choice leaves stored and the square unchanged.
        stored = *chosen | 0xFF000000u;
        PaintSquare(comparisonClass);
    }
}

bool TChoixComp::Ask() { return exec() == QDialog::Accepted; }

bool TChoixComp::AskFor(TComparaison& record) {
    // Reads the record first, so values left over from an earlier cancel are overwritten.
    Load(ComparisonDisplay::From(record));
    if (!Ask()) return false;
    values_.ApplyTo(record);
    return true;
}

void TChoixComp::ShowRepresentations(bool shown) {
    // Hides all lists and both headings together, leaving the colours only.
    for (QComboBox* list : lists_)
        list->setVisible(shown);
    representationHeading_->setVisible(shown);
    rastopHeading_->setVisible(shown);
}

} // namespace tavorix
