/*
 * A modal dialog reused across molecules. AskFor copies a molecule's colours, hetero choice and
 * water flag into the widgets, runs the dialog, and writes them back only on OK. The two colour
 * squares edit the dialog's own copies of the colours through a replaceable chooser, so Cancel
 * leaves the molecule untouched. The hetero list is built from HeteroChoiceWords, so its index
 * passes straight through HeteroChoiceIndex and ApplyHeteroChoice.
 */
#include "structure/ui/choix_hetero.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/catalogue.h"
#include "structure/rsm_export.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"

namespace tavorix {

TChoixHetero::TChoixHetero(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoixHetero"));
    setWindowTitle(TrQ(Msg::kChoixDeRepresentationDesZones));
    setModal(true);
    // The default chooser opens the standard colour dialog on the current colour. The invalid
    // colour that Qt returns on cancel yields nothing, and the alpha byte is forced to fully
    // opaque.
    colourChooser_ = [this](std::uint32_t current) -> std::optional<std::uint32_t> {
        const QColor chosen = QColorDialog::getColor(QColor::fromRgba(current), this);
        if (!chosen.isValid()) return std::nullopt;
        return chosen.rgba() | 0xFF000000u;
    };
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(TrQ(Msg::kRepresentation), this), 0, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("(") + TrQ(Msg::kRastop) + QStringLiteral(")"), this), 1, 2,
                    Qt::AlignHCenter);
    grid->addWidget(new QLabel(TrQ(Msg::kHeteroatomes), this), 2, 0);
    heteroSquare_ = new QPushButton(this);
    heteroSquare_->setObjectName(QStringLiteral("CouleurHetero"));
    heteroSquare_->setAccessibleName(TrQ(Msg::kHeteroatomes));
    grid->addWidget(heteroSquare_, 2, 1);
    heteroStyle_ = new QComboBox(this);
    heteroStyle_->setObjectName(QStringLiteral("RepresentationHetero"));
    heteroStyle_->setAccessibleName(TrQ(Msg::kRepresentation));
    for (const std::string& word : HeteroChoiceWords())
        heteroStyle_->addItem(ToQString(word));
    grid->addWidget(heteroStyle_, 2, 2);
    grid->addWidget(new QLabel(TrQ(Msg::kEau), this), 3, 0);
    waterSquare_ = new QPushButton(this);
    waterSquare_->setObjectName(QStringLiteral("CouleurEau"));
    waterSquare_->setAccessibleName(TrQ(Msg::kEau));
    grid->addWidget(waterSquare_, 3, 1);
    hideWater_ = new QCheckBox(TrQ(Msg::kMasquerLEau), this);
    hideWater_->setObjectName(QStringLiteral("MasquerEau"));
    grid->addWidget(hideWater_, 3, 2);
    for (QPushButton* square : {heteroSquare_, waterSquare_})
        square->setFixedSize(40, 20);
    // Each square updates its own member colour by reference; the molecule sees the change only
    // when AskFor stores it after OK.
    connect(heteroSquare_, &QPushButton::clicked, this, [this] { Choose(heteroSquare_, heteroColour_); });
    connect(waterSquare_, &QPushButton::clicked, this, [this] { Choose(waterSquare_, waterColour_); });
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(TrQ(Msg::kOK), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    buttons->addButton(QStringLiteral("Annule"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Annule"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TChoixHetero::Paint(QPushButton* square, std::uint32_t colour) {
    // QColor::name gives "#rrggbb", so the square shows the colour without its alpha.
    square->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(QColor::fromRgba(colour).name()));
}

void TChoixHetero::Choose(QPushButton* square, std::uint32_t& colour) {
    // With no chooser set, clicking a square does nothing.
    if (!colourChooser_) return;
    if (const auto chosen = colourChooser_(colour)) {
        // Opacity is forced again here because a chooser set through SetColourChooser may return
        // any alpha.
        colour = *chosen | 0xFF000000u;
        Paint(square, colour);
    }
}

bool TChoixHetero::AskFor(TRefMoleculePDB& molecule) {
    heteroColour_ = molecule.heteroColour;
    waterColour_ = molecule.waterColour;
    Paint(heteroSquare_, heteroColour_);
    Paint(waterSquare_, waterColour_);
    // The widgets are loaded on each call, so a dialog that is created once shows the current
    // molecule's values and not the previous one's.
    heteroStyle_->setCurrentIndex(HeteroChoiceIndex(molecule));
    hideWater_->setChecked(molecule.hideWater);
    if (exec() != QDialog::Accepted) return false;
    molecule.hideWater = hideWater_->isChecked();
    ApplyHeteroChoice(molecule, heteroStyle_->currentIndex());
    molecule.heteroColour = heteroColour_;
    molecule.waterColour = waterColour_;
    return true;
}

} // namespace tavorix
