/*
 * Builds the annotation dialog and binds each control to a TAnnotationEditor, which holds the
 * record being edited and its rules. NewAnnotation and ModifyAnnotation first ask the editor to
 * begin and return false at once if it refuses. Run then fills the sequence chooser and calls
 * ShowRecord, which copies the record into the controls before the modal loop. While the user
 * works, each control's signal writes straight into the editor. The showing_ flag mutes those
 * writers whenever code, not the user, is filling the controls. The result is true only when OK
 * closed the dialog and the editor's Accept also succeeds.
 */
#include "seqwindow/ui/def_annot.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "catalogue/catalogue.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/ok_cancel_buttons.h"
#include "ui_common/qt_text.h"

namespace tavorix {
TDefAnnot::TDefAnnot(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DefAnnot"));
    setModal(true);
    // QColorDialog::getColor returns an invalid colour on cancel; that becomes nullopt, so
    // ChooseColour leaves the record alone.
    chooseColour = [](const QColor& initial, QWidget* owner) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, owner);
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    sequenceLabel_ = new QLabel(this);
    sequenceLabel_->setObjectName(QStringLiteral("LSeq"));
    sequenceList_ = new QComboBox(this);
    sequenceList_->setObjectName(QStringLiteral("ChSeq"));
    top->addWidget(sequenceLabel_);
    top->addWidget(sequenceList_, 1);
    layout->addLayout(top);

    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Nom"));
    name_->setAccessibleName(TrQ(Msg::kNom));
    // A first limit only; ShowRecord replaces it with the editor's NameLimit for each record.
    name_->setMaxLength(static_cast<int>(kAnnotationNameLength));
    form->addRow(TrQ(Msg::kNom), name_);
    // The feature key a GenBank or EMBL file writes ("misc_feature" unless chosen).
    featureType_ = new QComboBox(this);
    featureType_->setObjectName(QStringLiteral("Type"));
    featureType_->setAccessibleName(QStringLiteral("Type d'élément"));
    // Editable, so a key missing from FeatureTypeChoices can be typed; currentTextChanged then
    // reports each typed change.
    featureType_->setEditable(true);
    featureType_->lineEdit()->setAccessibleName(QStringLiteral("Type d'élément"));
    featureType_->view()->setAccessibleName(QStringLiteral("Types d'élément proposés"));
    for (const std::string& key : FeatureTypeChoices())
        featureType_->addItem(ToQString(key));
    form->addRow(QStringLiteral("Type d'élément"), featureType_);
    colour_ = new QPushButton(this);
    colour_->setObjectName(QStringLiteral("Couleur"));
    colour_->setAccessibleName(QStringLiteral("Couleur"));
    colour_->setFixedSize(60, 22);
    form->addRow(TrQ(Msg::kCouleur), colour_);
    layout->addLayout(form);

    auto* positions = new QGroupBox(TrQ(Msg::kPositionSurLaSequence), this);
    auto* positionForm = new QFormLayout(positions);
    first_ = new QSpinBox(positions);
    first_->setObjectName(QStringLiteral("Debut"));
    last_ = new QSpinBox(positions);
    last_->setObjectName(QStringLiteral("Fin"));
    for (QSpinBox* box : {first_, last_})
        box->setMinimum(1);
    positionForm->addRow(TrQ(Msg::kDebut), first_);
    positionForm->addRow(TrQ(Msg::kFin), last_);
    layout->addWidget(positions);

    showName_ = new QCheckBox(TrQ(Msg::kAfficherLeNom2), this);
    showName_->setObjectName(QStringLiteral("AfficherNom"));
    limits_ = new QCheckBox(TrQ(Msg::kMarquerLesLimites), this);
    limits_->setObjectName(QStringLiteral("MarquerLimites"));
    layout->addWidget(showName_);
    layout->addWidget(limits_);
    auto* offsetLine = new QFormLayout;
    offset_ = new QSpinBox(this);
    offset_->setObjectName(QStringLiteral("Decalage"));
    offset_->setRange(-kAnnotationOffsetLimit, kAnnotationOffsetLimit);
    offsetLine->addRow(TrQ(Msg::kDecalage), offset_);
    layout->addLayout(offsetLine);

    auto* arrowBox = new QGroupBox(TrQ(Msg::kFleche2), this);
    arrowBox->setObjectName(QStringLiteral("Fleche"));
    auto* arrowLayout = new QHBoxLayout(arrowBox);
    auto* arrowGroup = new QButtonGroup(this);
    const std::array<Msg, 4> arrowCaptions{Msg::kAucune2, Msg::kDroite, Msg::kDouble, Msg::kGauche};
    // Button ids 0 to 3 follow the caption order (none, right, double, left); the same ids go to
    // SetArrow and are read back from record.arrow.
    for (int i = 0; i < 4; ++i) {
        arrows_[static_cast<std::size_t>(i)] =
            new QRadioButton(TrQ(arrowCaptions[static_cast<std::size_t>(i)]), arrowBox);
        arrowGroup->addButton(arrows_[static_cast<std::size_t>(i)], i);
        arrowLayout->addWidget(arrows_[static_cast<std::size_t>(i)]);
    }
    layout->addWidget(arrowBox);

    AddOkCancelButtons(*this, *layout);

    // Every control writes into the record as soon as it changes.
    connect(sequenceList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The guard skips the index changes Run causes while refilling the list. A user's choice
        // switches the editor's sequence, and ShowRecord then re-reads the whole record and its
        // position maximum.
        if (showing_) return;
        editor_.ChooseSequence(index);
        ShowRecord();
    });
    // textChanged, not textEdited: a name set through the accessibility
    // interface or pasted is the name as much as a typed one.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) editor_.SetName(FromQString(text));
    });
    connect(featureType_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!showing_) editor_.SetFeatureType(FromQString(text));
    });
    connect(colour_, &QPushButton::clicked, this, &TDefAnnot::ChooseColour);
    connect(first_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!showing_) editor_.SetFirst(value);
    });
    connect(last_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!showing_) editor_.SetLast(value);
    });
    connect(showName_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_) editor_.SetShowName(on);
    });
    connect(limits_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_) editor_.SetLimits(on);
    });
    connect(offset_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!showing_) editor_.SetOffset(value);
    });
    connect(arrowGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled fires for the button turned off as well as the one turned on; only the one
        // turned on is written.
        if (on && !showing_) editor_.SetArrow(id);
    });
}

bool TDefAnnot::NewAnnotation(const std::vector<TSequenceGen*>& checked) {
    // If the editor refuses to begin, the dialog is never shown.
    if (!editor_.BeginNew(checked)) return false;
    return Run();
}

bool TDefAnnot::ModifyAnnotation(TSequenceGen& sequence, int index) {
    if (!editor_.BeginModify(sequence, index)) return false;
    return Run();
}

bool TDefAnnot::Run() {
    setWindowTitle(ToQString(editor_.Caption()));
    // clear and addItem emit currentIndexChanged; the flag keeps those emissions from calling
    // ChooseSequence.
    showing_ = true;
    const bool list = editor_.ShowsSequenceList();
    sequenceList_->clear();
    for (const std::string& name : editor_.SequenceNames())
        sequenceList_->addItem(ToQString(name));
    sequenceList_->setVisible(list);
    // With the list hidden, the label carries the editor's sequence line in place of the caption.
    sequenceLabel_->setText(list ? TrQ(Msg::kSequence5) : ToQString(editor_.SequenceLine()));
    // Cleared here because ShowRecord sets and clears the flag itself.
    showing_ = false;
    ShowRecord();
    // Accept runs only when OK closed the dialog, and it can still refuse, which gives false.
    return exec() == QDialog::Accepted && editor_.Accept();
}

void TDefAnnot::ShowRecord() {
    showing_ = true;
    const TAnnotation& record = editor_.record();
    // The limit is set before the text, because setText cuts the text to the current maximum
    // length.
    name_->setMaxLength(static_cast<int>(editor_.NameLimit()));
    name_->setText(ToQString(record.label));
    featureType_->setCurrentText(ToQString(editor_.FeatureType()));
    // At least 1, so the range never ends below the minimum of 1: a Maximum of 0 gives the range 1
    // to 1.
    const int maximum = std::max(editor_.Maximum(), 1);
    // Maximums are raised before the values are set, so a record position above the previous
    // sequence's length is not clamped.
    for (QSpinBox* box : {first_, last_})
        box->setMaximum(maximum);
    first_->setValue(record.first);
    last_->setValue(record.last);
    showName_->setChecked(record.showName != 0);
    limits_->setChecked(record.limits != 0);
    offset_->setValue(record.offset);
    // Any arrow value above 3 shows the fourth button.
    arrows_[std::min<std::size_t>(record.arrow, 3)]->setChecked(true);
    ShowColour();
    showing_ = false;
}

void TDefAnnot::ShowColour() {
    // Only the low 24 bits are shown as RGB; fromRgb ignores the top byte.
    const QColor colour = QColor::fromRgb(editor_.record().colour & 0x00FFFFFFu);
    // name() gives the #rrggbb form that the style sheet accepts.
    colour_->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

void TDefAnnot::ChooseColour() {
    const QColor current = QColor::fromRgb(editor_.record().colour & 0x00FFFFFFu);
    if (const auto chosen = chooseColour(current, this)) {
        // rgb() sets the top byte to opaque alpha; the mask stores only the colour bits in the
        // record.
        editor_.SetColour(chosen->rgb() & 0x00FFFFFFu);
        ShowColour();
    }
}

} // namespace tavorix
