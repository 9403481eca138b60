/*
 * Builds the sequence entry dialog in three parts: the instructions and text field with a title
 * row, the type choice with the circular box, and the button row. User edits are reported to the
 * TSequenceEntry model, and SyncFromModel pushes the model's type and circular state back onto the
 * controls. VerifierClick copies the text and first title into the model, lets the model check and
 * rewrite them, then shows the rewritten text and the count. OK does the same check before
 * closing.
 */
#include "app/ui/saisie_seq.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/encoding.h"
#include "ui_common/catalogue_text.h"

namespace tavorix {
namespace {

// Captions of the type choice, by type code.
constexpr std::array<const char*, kSequenceTypeCount> kTypeCaptions = {"ADN 5'-3'", "ADN 3'-5'", "ARN",
                                                                       "Protéine (1L)"};
// Object names of the same radio buttons, in the same order as the captions; both arrays are
// indexed by the loop counter in BuildChoices.
constexpr std::array<const char*, kSequenceTypeCount> kTypeObjectNames = {"ADN53", "ADN35", "ARN", "Proteine"};

} // namespace

// SyncFromModel runs last, once every control exists, so that one radio button is checked and the
// circular box is shown or hidden as the model's starting type requires.
TSaisieSeq::TSaisieSeq(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SaisieSeq"));
    setWindowTitle(TrQ(Msg::kSaisieDeSequence));
    auto* layout = new QVBoxLayout(this);
    BuildTexts(*layout);
    BuildChoices(*layout);
    BuildButtons(*layout);
    resize(640, 480);
    SyncFromModel();
}

void TSaisieSeq::BuildTexts(QVBoxLayout& layout) {
    for (const Msg line :
         {Msg::kLeFormatAccepteEstLeFormatFASTAAvantChaq, Msg::kMajusculesEtMinusculesSontAccepteesTousL}) {
        auto* instructions = new QLabel(TrQ(line), this);
        instructions->setWordWrap(true);
        layout.addWidget(instructions);
    }
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Texte"));
    text_->setAccessibleName(QStringLiteral("Texte des séquences"));
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A screen reader meets the field's scroll bars too.
    text_->verticalScrollBar()->setAccessibleName(QStringLiteral("Défilement vertical des séquences"));
    text_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Défilement horizontal des séquences"));
    layout.addWidget(text_, 1);

    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new QLabel(TrQ(Msg::kN1erTitre), this);
    firstTitle_ = new QLineEdit(this);
    firstTitle_->setObjectName(QStringLiteral("PremierTitre"));
    firstTitle_->setAccessibleName(TrQ(Msg::kN1erTitre));
    // The buddy ties the label to the field, so a mnemonic in the label's caption moves the focus
    // to the field.
    titleLabel->setBuddy(firstTitle_);
    // textEdited fires only on user edits, not when VerifierClick sets the title. textChanged on
    // the sequence field fires on every change, including setPlainText.
    connect(firstTitle_, &QLineEdit::textEdited, this, [this] { entry_.FirstTitleTyped(); });
    connect(text_, &QPlainTextEdit::textChanged, this, [this] { entry_.TextTyped(); });
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Compte"));
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(firstTitle_, 1);
    titleRow->addWidget(count_);
    layout.addLayout(titleRow);
}

void TSaisieSeq::BuildChoices(QVBoxLayout& layout) {
    auto* row = new QHBoxLayout;
    auto* group = new QGroupBox(this);
    auto* buttons = new QHBoxLayout(group);
    // The loop counter is the type code; kSequenceTypes maps it to the SequenceType that indexes
    // types_.
    for (int type = 0; type < kSequenceTypeCount; ++type) {
        QRadioButton* button = new QRadioButton(ToQString(Fr(kTypeCaptions[type])), group);
        button->setObjectName(QString::fromLatin1(kTypeObjectNames[type]));
        // Only the button being turned on reports. The button turned off in the same exclusive
        // group also emits toggled(false), and that is ignored.
        connect(button, &QRadioButton::toggled, this, [this, type](bool on) {
            if (on) ChooseType(kSequenceTypes[type]);
        });
        buttons->addWidget(button);
        types_[kSequenceTypes[type]] = button;
    }
    circular_ = new QCheckBox(QStringLiteral("Circulaire"), this);
    circular_->setObjectName(QStringLiteral("Circulaire"));
    // The model keeps the circular flag; the box only reports changes to it.
    connect(circular_, &QCheckBox::toggled, this, [this](bool on) { entry_.SetCircular(on); });
    row->addWidget(group);
    row->addWidget(circular_);
    row->addStretch();
    layout.addLayout(row);
}

void TSaisieSeq::BuildButtons(QVBoxLayout& layout) {
    auto* box = new QDialogButtonBox(this);
    QPushButton* check = box->addButton(TrQ(Msg::kVerifier), QDialogButtonBox::ActionRole);
    check->setObjectName(QStringLiteral("Verifier"));
    // Vérifier does not become the default button when it has the focus, so Enter is left to the
    // dialog's accept button.
    check->setAutoDefault(false);
    box->addButton(TrQ(Msg::kOK), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    box->addButton(TrQ(Msg::kAnnuler), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Annuler"));
    connect(check, &QPushButton::clicked, this, &TSaisieSeq::VerifierClick);
    // accepted reaches the overridden accept, which runs a check before closing.
    connect(box, &QDialogButtonBox::accepted, this, &TSaisieSeq::accept);
    connect(box, &QDialogButtonBox::rejected, this, &TSaisieSeq::reject);
    layout.addWidget(box);
}

// The model may change what depends on the type, such as whether the circular choice is offered,
// so the controls are re-read from it after each choice.
void TSaisieSeq::ChooseType(SequenceType type) {
    entry_.ChooseType(type);
    SyncFromModel();
}

void TSaisieSeq::SyncFromModel() {
    // Checking a button emits toggled and re-enters ChooseType with the same type. The guard ends
    // that round once the button already matches the model.
    if (!types_[entry_.Type()]->isChecked()) types_[entry_.Type()]->setChecked(true);
    // Both the visibility and the state of the circular box come from the model.
    circular_->setVisible(entry_.CircularShown());
    circular_->setChecked(entry_.Circular());
}

// Data flows both ways: the field texts go into the model, Check rewrites them in place, and the
// results are written back. After a check the fields show the normalised text and the label shows
// the model's count.
void TSaisieSeq::VerifierClick() {
    entry_.text = FromQString(text_->toPlainText());
    entry_.firstTitle = FromQString(firstTitle_->text());
    entry_.Check();
    text_->setPlainText(ToQString(entry_.text));
    firstTitle_->setText(ToQString(entry_.firstTitle));
    count_->setText(ToQString(entry_.CountLabel()));
}

// OK always checks first, so Result holds the sequences of the text as it stands at closing. The
// dialog closes whether or not the check found any sequence.
void TSaisieSeq::accept() {
    VerifierClick();
    QDialog::accept();
}

} // namespace tavorix
