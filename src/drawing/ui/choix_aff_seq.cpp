/*
 * A modal Qt dialog that edits a sequence map's display options, held as a TMapOptions in
 * options_. Ask rebuilds options_ from the given TInFoSequence and Fill loads the widgets from it.
 * After that, each widget's signal writes its change back into options_, and acceptance returns
 * the edited snapshot. The filling_ flag makes those handlers ignore values the code sets itself.
 * The enzyme and annotation lists have a check box on each line, the controls under a list apply
 * to its highlighted line, and the middle panel shows that line's name and colour.
 */
#include "drawing/ui/choix_aff_seq.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "catalogue/catalogue.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/ok_cancel_buttons.h"
#include "ui_common/qt_text.h"

namespace tavorix {
namespace {

QCheckBox* NamedCheck(const QString& caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The panel's caption becomes the list's accessible name, since no label is tied to the list.
QListWidget* CheckList(const char* name, const QString& caption, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(caption);
    return list;
}

void FillList(QListWidget* list, const std::vector<std::pair<std::string, bool>>& lines) {
    // The list is refilled from scratch, with one checkable line per pair, ticked from its bool.
    list->clear();
    for (const auto& [name, ticked] : lines) {
        auto* item = new QListWidgetItem(ToQString(name), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // The first row becomes current so the controls under the list have a line to apply to. Its
    // currentRowChanged signal meets filling_ set by Fill.
    if (list->count() > 0) list->setCurrentRow(0);
}

} // namespace

// The colour chooser is set here, but no comparisonChooser_ is; Fill enables the comparison button
// only when one is set.
TChoixAffSeq::TChoixAffSeq(QWidget* parent) : QDialog(parent), colourChooser_(SystemColourChooser(this)) {
    setObjectName(QStringLiteral("ChoixAffSeq"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    showName_ = NamedCheck(TrQ(Msg::kAfficherLeNomDeLaSequence), "AfficherNom", this);
    connect(showName_, &QCheckBox::toggled, this, [this](bool on) { options_.SetShowName(on); });
    layout->addWidget(showName_);
    auto* lists = new QHBoxLayout;
    lists->addWidget(BuildEnzymePanel());
    lists->addWidget(BuildColourPanel());
    lists->addWidget(BuildAnnotationPanel());
    layout->addLayout(lists, 1);
    layout->addWidget(BuildComparisonPanel());
    AddOkCancelButtons(*this, *layout);
}

QWidget* TChoixAffSeq::BuildEnzymePanel() {
    enzymePanel_ = new QWidget(this);
    enzymePanel_->setObjectName(QStringLiteral("PanelEnz"));
    auto* layout = new QVBoxLayout(enzymePanel_);
    const QString caption = TrQ(Msg::kChoisirLesCoupuresDEnzyme) + QLatin1Char('\n') + TrQ(Msg::kAAfficher);
    layout->addWidget(new QLabel(caption, enzymePanel_));
    enzymes_ = CheckList("Enzymes", caption, enzymePanel_);
    layout->addWidget(enzymes_, 1);
    enzymeLegend_ = NamedCheck(TrQ(Msg::kAfficherLeNom), "AffichNomEnz", enzymePanel_);
    layout->addWidget(enzymeLegend_);
    auto select = [this] {
        // Moving the highlight or clicking a line tells options_ which enzyme is current and
        // whether it is ticked, then shows that enzyme's settings.
        if (filling_ || enzymes_->currentRow() < 0) return;
        options_.SelectEnzyme(enzymes_->currentRow(), enzymes_->currentItem()->checkState() == Qt::Checked);
        SyncEnzyme();
    };
    connect(enzymes_, &QListWidget::currentRowChanged, this, select);
    connect(enzymes_, &QListWidget::itemClicked, this, select);
    // itemChanged fires when a check box is toggled. It uses that item's own row, which need not
    // be the highlighted one.
    connect(enzymes_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) return;
        options_.SelectEnzyme(enzymes_->row(item), item->checkState() == Qt::Checked);
        SyncEnzyme();
    });
    connect(enzymeLegend_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_) options_.SetEnzymeLegend(on);
    });
    return enzymePanel_;
}

QWidget* TChoixAffSeq::BuildColourPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanCHCoul"));
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(TrQ(Msg::kChoisir) + QLatin1Char('\n') + TrQ(Msg::kLaCouleurDe), panel));
    currentName_ = new QLabel(panel);
    currentName_->setObjectName(QStringLiteral("LNom"));
    layout->addWidget(currentName_);
    colour_ = new QPushButton(panel);
    colour_->setObjectName(QStringLiteral("Couleur"));
    colour_->setAccessibleName(TrQ(Msg::kLaCouleurDe));
    colour_->setFixedSize(48, 24);
    connect(colour_, &QPushButton::clicked, this, &TChoixAffSeq::ChooseColour);
    layout->addWidget(colour_);
    layout->addStretch(1);
    return panel;
}

QWidget* TChoixAffSeq::BuildAnnotationPanel() {
    annotationPanel_ = new QWidget(this);
    annotationPanel_->setObjectName(QStringLiteral("PanelAnnot"));
    auto* layout = new QVBoxLayout(annotationPanel_);
    const QString caption = TrQ(Msg::kChoisirLesAnnotations) + QLatin1Char('\n') + TrQ(Msg::kAAfficher2);
    layout->addWidget(new QLabel(caption, annotationPanel_));
    annotations_ = CheckList("Annotations", caption, annotationPanel_);
    layout->addWidget(annotations_, 1);
    annotationLegend_ = NamedCheck(TrQ(Msg::kAfficherLeNom), "AffichLegAnnot", annotationPanel_);
    layout->addWidget(annotationLegend_);
    auto* offsetRow = new QHBoxLayout;
    offsetRow->addWidget(new QLabel(QStringLiteral("Décalage"), annotationPanel_));
    offset_ = new QSpinBox(annotationPanel_);
    offset_->setObjectName(QStringLiteral("Decalage"));
    offset_->setAccessibleName(QStringLiteral("Décalage"));
    // The spin box cannot go past kMinAnnotationOffset to kMaxAnnotationOffset, so only values in
    // that range reach options_.
    offset_->setRange(kMinAnnotationOffset, kMaxAnnotationOffset);
    offsetRow->addWidget(offset_);
    layout->addLayout(offsetRow);
    auto* arrows = new QGroupBox(QStringLiteral("Flèche"), annotationPanel_);
    arrows->setObjectName(QStringLiteral("ChFleche"));
    auto* arrowLayout = new QVBoxLayout(arrows);
    auto* arrowGroup = new QButtonGroup(this);
    const std::array<const char*, 4> captions = {"aucune", "droite", "double", "gauche"};
    for (int i = 0; i < 4; ++i) {
        arrows_[i] = new QRadioButton(QString::fromUtf8(captions[i]), arrows);
        // The button ids 0 to 3 are the arrow values handed to SetAnnotationArrow and read back in
        // SyncAnnotation.
        arrowGroup->addButton(arrows_[i], i);
        arrowLayout->addWidget(arrows_[i]);
    }
    layout->addWidget(arrows);
    limits_ = NamedCheck(QStringLiteral("Marquer les limites"), "LimAnnot", annotationPanel_);
    layout->addWidget(limits_);

    auto select = [this] {
        if (filling_ || annotations_->currentRow() < 0) return;
        options_.SelectAnnotation(annotations_->currentRow(), annotations_->currentItem()->checkState() == Qt::Checked);
        SyncAnnotation();
    };
    connect(annotations_, &QListWidget::currentRowChanged, this, select);
    connect(annotations_, &QListWidget::itemClicked, this, select);
    connect(annotations_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) return;
        options_.SelectAnnotation(annotations_->row(item), item->checkState() == Qt::Checked);
        SyncAnnotation();
    });
    connect(annotationLegend_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_) options_.SetAnnotationLegend(on);
    });
    connect(offset_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!filling_) options_.SetAnnotationOffset(value);
    });
    connect(arrowGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled fires for the button turned off as well as the one turned on; only the one
        // turned on is passed.
        if (!filling_ && on) options_.SetAnnotationArrow(id);
    });
    connect(limits_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_) options_.SetAnnotationLimits(on);
    });
    return annotationPanel_;
}

QWidget* TChoixAffSeq::BuildComparisonPanel() {
    comparisonPanel_ = new QWidget(this);
    comparisonPanel_->setObjectName(QStringLiteral("PanChComp"));
    auto* layout = new QHBoxLayout(comparisonPanel_);
    showComparison_ = NamedCheck(TrQ(Msg::kRepresenterLaComparaison), "LAffichComp", comparisonPanel_);
    connect(showComparison_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_) options_.SetComparisonShown(on);
    });
    layout->addWidget(showComparison_);
    comparisonChoice_ = new QPushButton(TrQ(Msg::kChoixDeRepresentation), comparisonPanel_);
    comparisonChoice_->setObjectName(QStringLiteral("BChComp"));
    connect(comparisonChoice_, &QPushButton::clicked, this, &TChoixAffSeq::ChooseComparison);
    layout->addWidget(comparisonChoice_);
    layout->addStretch(1);
    return comparisonPanel_;
}

std::optional<TInFoSequence> TChoixAffSeq::Ask(const TInFoSequence& snapshot) {
    // The new options carry the previous options' LastList, so the list used last stays in effect
    // across openings.
    options_ = TMapOptions(snapshot, options_.LastList());
    Fill();
    // On cancel, nothing is returned and the edits in options_ are dropped, since the next Ask
    // rebuilds it.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return options_.Snapshot();
}

void TChoixAffSeq::Fill() {
    // While filling_ is set, the list and check-box handlers guarded by it ignore the values set
    // below. It is cleared before the Sync calls, which guard themselves.
    filling_ = true;
    const TInFoSequence& info = options_.Snapshot();
    setWindowTitle(ToQString(options_.Caption()));
    std::vector<std::pair<std::string, bool>> lines;
    for (const TCoupEnzR& enzyme : info.enzymes)
        lines.emplace_back(enzyme.Nom, enzyme.Affichee);
    FillList(enzymes_, lines);
    lines.clear();
    for (const TAnnotation& annotation : info.annotations)
        lines.emplace_back(annotation.label, annotation.shown != 0);
    FillList(annotations_, lines);
    enzymePanel_->setVisible(options_.EnzymePanelShown());
    annotationPanel_->setVisible(options_.AnnotationPanelShown());
    showName_->setChecked(info.showName);
    comparisonPanel_->setVisible(options_.ComparisonPanelShown());
    // The box is ticked only when the comparison panel is shown and the comparison is marked
    // displayed.
    showComparison_->setChecked(options_.ComparisonPanelShown() && info.comparison.displayed);
    comparisonChoice_->setEnabled(static_cast<bool>(comparisonChooser_));
    // Only the height follows the options; the width stays as it is.
    resize(width(), options_.DialogHeight());
    filling_ = false;
    SyncEnzyme();
    SyncAnnotation();
}

// "Afficher le nom" under a list applies to its highlighted line: it says which.
void TChoixAffSeq::SyncEnzyme() {
    // The blocker keeps toggled from reaching the legend handler until the end of the function.
    // With no current enzyme, the box keeps its previous state and caption.
    const QSignalBlocker quiet(enzymeLegend_);
    if (const TCoupEnzR* enzyme = options_.Enzyme()) {
        enzymeLegend_->setChecked(enzyme->NomAffiche);
        enzymeLegend_->setText(TrQ(Msg::kAfficherLeNom) + QStringLiteral(" (") + ToQString(enzyme->Nom) +
                               QLatin1Char(')'));
    }
    SyncColour();
}

void TChoixAffSeq::SyncAnnotation() {
    if (const TAnnotation* annotation = options_.Annotation()) {
        // Here filling_ is used instead of blocking signals, because it guards the handlers of all
        // four widgets set below at once.
        filling_ = true;
        annotationLegend_->setChecked(annotation->showName != 0);
        annotationLegend_->setText(TrQ(Msg::kAfficherLeNom) + QStringLiteral(" (") + ToQString(annotation->label) +
                                   QLatin1Char(')'));
        offset_->setValue(annotation->offset);
        // The arrow is clamped to 3, so a larger stored value checks the last button instead of
        // indexing past the array.
        arrows_[std::min<std::size_t>(annotation->arrow, 3)]->setChecked(true);
        limits_->setChecked(annotation->limits != 0);
        filling_ = false;
    }
    SyncColour();
}

void TChoixAffSeq::SyncColour() {
    currentName_->setText(ToQString(options_.CurrentName()));
    const QColor colour =
        options_.LastList() == OptionsList::None ? QColor(Qt::white) : QColor::fromRgba(options_.CurrentColour());
    // QColor::name gives #rrggbb, so the button shows the colour without its alpha.
    colour_->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

void TChoixAffSeq::ChooseColour() {
    // A cancelled choice leaves the colour as it was; the button is refreshed either way.
    if (const auto chosen = colourChooser_(options_.CurrentColour())) options_.SetColour(*chosen);
    SyncColour();
}

void TChoixAffSeq::ChooseComparison() {
    if (!comparisonChooser_) return;
    TComparaison comparison = options_.Snapshot().comparison;
    // The chooser edits a copy. Only its colours and styles are taken back, and only when it
    // returns true.
    if (comparisonChooser_(comparison)) options_.SetComparisonStyles(comparison.colours, comparison.styles);
}

} // namespace tavorix
