/*
 * Builds the enzyme search dialog and keeps its three spin boxes in step with champs_, an
 * EnzymeSearchFields that holds their values and their maximum. Each edit goes to champs_ first,
 * and SyncFields then writes champs_'s result back into the boxes. syncing_ is set during that
 * write so it is not fed back as an edit. Demander loads the sequence choices, runs the dialog
 * and, on OK, gathers the mode, sequence, criterion and values.
 */
#include "enzymes/ui/rech_enzyme.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "ui_common/catalogue_text.h"
#include "ui_common/ok_cancel_buttons.h"
#include "ui_common/qt_text.h"
#include "ui_common/window_accessibility.h"

namespace tavorix {
namespace {

constexpr int kLargeurRegle = 380;

// Each field starts at 1 in the range 1 to kMaximum; the tighter maximum arrives through
// SyncFields once a sequence is chosen.
QSpinBox* Field(const char* name, const QString& accessible, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessible);
    field->setRange(1, EnzymeSearchFields::kMaximum);
    field->setValue(1);
    return field;
}

} // namespace

TRechEnzyme::TRechEnzyme(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RechEnzyme"));
    setWindowTitle(TrQ(Msg::kRechercheDEnzyme));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // BuildModes and BuildCriteria add their groups through layout(), so the layout must exist
    // first. The order gives modes, then sequence box, then criteria.
    BuildModes();
    sequenceBox_ = new QComboBox(this);
    sequenceBox_->setObjectName(QStringLiteral("Sequence"));
    sequenceBox_->setPlaceholderText(QStringLiteral("Séquence"));
    sequenceBox_->setAccessibleName(QStringLiteral("Séquence"));
    layout->addWidget(sequenceBox_);
    BuildCriteria();
    AddOkCancelButtons(*this, *layout);

    NommerLesBarresDeDefilement(*this);
    connect(sequenceBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Ignores -1, which the box reports while it has no current entry.
        if (index < 0 || index >= static_cast<int>(sequences_.size())) return;
        champs_.ChooseSequence(sequences_[static_cast<std::size_t>(index)].longueur);
        SyncFields();
    });
    connect(a_, &QSpinBox::valueChanged, this, [this](int value) {
        if (syncing_) return;
        champs_.SetA(value);
        SyncFields();
    });
    connect(b_, &QSpinBox::valueChanged, this, [this](int value) {
        if (syncing_) return;
        // Unlike a and p, b skips SyncFields on each keystroke, so the box is not rewritten under
        // the typing. editingFinished then applies FinishEditing and shows its result.
        champs_.SetB(value); // not brought back to a while it is typed
    });
    connect(b_, &QSpinBox::editingFinished, this, [this] {
        champs_.FinishEditing();
        SyncFields();
    });
    connect(p_, &QSpinBox::valueChanged, this, [this](int value) {
        if (syncing_) return;
        champs_.SetP(value);
        SyncFields();
    });
}

void TRechEnzyme::BuildModes() {
    auto* group = new QGroupBox(QStringLiteral("  Mode "), this);
    auto* grid = new QGridLayout(group);
    const std::array<Msg, 4> captions = {Msg::kRemplacerLaSelectionPar, Msg::kAjouterALaSelection,
                                         Msg::kChoisirParmiLaSelection, Msg::kRetirerDeLaSelection};
    // The buttons fill two rows column by column: modes 0 and 1 in the first column, 2 and 3 in
    // the second. Index i is the value Demander casts to EnzymeSearchMode.
    for (int i = 0; i < 4; ++i) {
        modes_[static_cast<std::size_t>(i)] = new QRadioButton(TrQ(captions[static_cast<std::size_t>(i)]), group);
        modes_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Mode%1").arg(i));
        grid->addWidget(modes_[static_cast<std::size_t>(i)], i % 2, i / 2);
    }
    // Matches the Replace default of ChoixRechercheEnzyme.
    modes_[0]->setChecked(true);
    layout()->addWidget(group);
}

void TRechEnzyme::BuildCriteria() {
    auto* group = new QGroupBox(TrQ(Msg::kLesEnzymesQui), this);
    auto* grid = new QGridLayout(group);
    cut_ = new QRadioButton(TrQ(Msg::kCoupentLaSequence), group);
    cut_->setObjectName(QStringLiteral("Coupent"));
    cut_->setChecked(true);
    grid->addWidget(cut_, 0, 0, 1, 4);
    grid->addWidget(new QLabel(TrQ(Msg::kEntreLesPositions), group), 1, 0);
    a_ = Field("A", TrQ(Msg::kEntreLesPositions), group);
    grid->addWidget(a_, 1, 1);
    grid->addWidget(new QLabel(TrQ(Msg::kEt), group), 1, 2);
    b_ = Field("B", TrQ(Msg::kEt), group);
    grid->addWidget(b_, 1, 3);
    position_ = new QRadioButton(TrQ(Msg::kReconnaissentLaSequenceALaPosition), group);
    position_->setObjectName(QStringLiteral("Reconnaissent"));
    grid->addWidget(position_, 2, 0, 1, 3);
    p_ = Field("P", TrQ(Msg::kReconnaissentLaSequenceALaPosition), group);
    grid->addWidget(p_, 2, 3);
    auto* rule = new QLabel(ToQString(CutPositionExplanation()), group);
    rule->setObjectName(QStringLiteral("RegleDesPositions"));
    rule->setWordWrap(true);
    rule->setMinimumWidth(kLargeurRegle);
    grid->addWidget(rule, 3, 0, 1, 4);
    // The rule tells what the positions mean to a screen reader too.
    a_->setAccessibleDescription(rule->text());
    b_->setAccessibleDescription(rule->text());
    layout()->addWidget(group);
}

void TRechEnzyme::SyncFields() {
    // The maxima are set before the values. If a value of 300 were set while the old maximum was
    // 100, it would be clamped to 100 before the new maximum of 500 arrived.
    syncing_ = true;
    a_->setMaximum(champs_.Maximum());
    b_->setMaximum(champs_.Maximum());
    p_->setMaximum(champs_.Maximum());
    a_->setValue(champs_.A());
    b_->setValue(champs_.B());
    p_->setValue(champs_.P());
    syncing_ = false;
}

std::optional<ChoixRechercheEnzyme> TRechEnzyme::Demander(const std::vector<SequenceProposee>& sequences) {
    sequences_ = sequences;
    {
        // With signals blocked, adding the first item does not trigger ChooseSequence halfway
        // through the fill.
        const QSignalBlocker blocker(sequenceBox_);
        sequenceBox_->clear();
        for (const SequenceProposee& sequence : sequences)
            sequenceBox_->addItem(ToQString(sequence.nom));
        sequenceBox_->setCurrentIndex(-1);
    }
    // The box was parked at -1, so moving to 0 always emits a change. champs_ therefore gets the
    // new first sequence's length even when the previous list also stood at 0.
    sequenceBox_->setCurrentIndex(sequences.empty() ? -1 : 0);
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Applies the same finishing as editingFinished in case b was still being typed when OK was
    // pressed.
    champs_.FinishEditing();
    ChoixRechercheEnzyme choice;
    for (int i = 0; i < 4; ++i)
        if (modes_[static_cast<std::size_t>(i)]->isChecked()) choice.mode = static_cast<EnzymeSearchMode>(i);
    // An empty sequence list leaves the index at -1, which is reported as 0.
    choice.sequence = std::max(0, sequenceBox_->currentIndex());
    choice.parPosition = position_->isChecked();
    choice.a = champs_.A();
    choice.b = champs_.B();
    choice.p = champs_.P();
    return choice;
}

} // namespace tavorix
