#include "align/ui/choix_comp.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/catalogue.h"
#include "ui_common/catalogue_text.h"

namespace tavorix {
namespace {

// Rows in the dialog's order: identical first, then different, equivalent, related.
constexpr std::array<int, kClassCount> kRowClasses = {1, 0, 2, 3};
constexpr std::array<Msg, kClassCount> kClassWords = {Msg::kDifferentes, Msg::kIdentiques, Msg::kEquivalentes,
                                                      Msg::kApparentees};
constexpr std::array<Msg, 6> kStyleWords = {Msg::kSpheres,           Msg::kRubans,  Msg::kSquelette, Msg::kBrins,
                                            Msg::kBoulesEtBatonnets, Msg::kFilDeFer};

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
        const int comparisonClass = kRowClasses[static_cast<std::size_t>(row)];
        const QString word = TrQ(kClassWords[static_cast<std::size_t>(comparisonClass)]);
        grid->addWidget(new QLabel(word, this), row + 2, 0);
        auto* square = new QPushButton(this);
        square->setObjectName(QStringLiteral("Couleur%1").arg(comparisonClass));
        square->setAccessibleName(TrQ(Msg::kCouleurs) + QStringLiteral(" : ") + word);
        square->setFixedSize(40, 20);
        connect(square, &QPushButton::clicked, this, [this, comparisonClass] { ChooseColour(comparisonClass); });
        squares_[static_cast<std::size_t>(comparisonClass)] = square;
        grid->addWidget(square, row + 2, 1, Qt::AlignHCenter);
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("Representation%1").arg(comparisonClass));
        list->setAccessibleName(TrQ(Msg::kRepresentation) + QStringLiteral(" : ") + word);
        for (Msg style : kStyleWords)
            list->addItem(TrQ(style));
        connect(list, &QComboBox::activated, this, [this, comparisonClass](int index) {
            values_.styles[static_cast<std::size_t>(comparisonClass)] = static_cast<std::uint8_t>(index);
        });
        lists_[static_cast<std::size_t>(comparisonClass)] = list;
        grid->addWidget(list, row + 2, 2);
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(TrQ(Msg::kOK), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    buttons->addButton(QStringLiteral("Annule"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Annule"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Load(values_);
}

void TChoixComp::Load(const ComparisonDisplay& values) {
    values_ = values;
    for (int c = 0; c < kClassCount; ++c) {
        PaintSquare(c);
        lists_[static_cast<std::size_t>(c)]->setCurrentIndex(
            std::min<int>(values_.styles[static_cast<std::size_t>(c)], 5));
    }
}

void TChoixComp::PaintSquare(int comparisonClass) {
    const QColor colour = QColor::fromRgba(values_.colours[static_cast<std::size_t>(comparisonClass)]);
    squares_[static_cast<std::size_t>(comparisonClass)]->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
}

void TChoixComp::ChooseColour(int comparisonClass) {
    if (!colourChooser_) return;
    std::uint32_t& stored = values_.colours[static_cast<std::size_t>(comparisonClass)];
    if (const auto chosen = colourChooser_(stored)) {
        stored = *chosen | 0xFF000000u;
        PaintSquare(comparisonClass);
    }
}

bool TChoixComp::Ask() { return exec() == QDialog::Accepted; }

bool TChoixComp::AskFor(TComparaison& record) {
    Load(ComparisonDisplay::From(record));
    if (!Ask()) return false;
    values_.ApplyTo(record);
    return true;
}

void TChoixComp::ShowRepresentations(bool shown) {
    for (QComboBox* list : lists_)
        list->setVisible(shown);
    representationHeading_->setVisible(shown);
    rastopHeading_->setVisible(shown);
}

} // namespace tavorix
