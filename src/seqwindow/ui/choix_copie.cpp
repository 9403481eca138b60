/*
 * Builds the copy-options dialog with its restricted portions field, and turns the state of its
 * controls into a TCopyOptions. The constructor lays out three two-choice radio groups, the
 * numbering and comparison checkboxes, two spin boxes and the portions panel. The pieces_ radio
 * shows or hides that panel and resets the dialog's fixed height. Ask runs the dialog modally and,
 * only on acceptance, reads the controls through Options, which passes the gathered values through
 * Validated. Keys typed into the portions field are never inserted by QLineEdit itself;
 * PortionsAfterKey builds the whole new text instead.
 */
#include "seqwindow/ui/choix_copie.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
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

// A radio group of two choices, the second one chosen at first.
QGroupBox* Choice(QWidget* parent, const char* name, Msg caption, Msg first, Msg second, QRadioButton*& firstButton,
                  QRadioButton*& secondButton) {
    // Both buttons are children of one box, so Qt's auto-exclusive radio buttons make them a pair;
    // the reference parameters hand both pointers back to the caller.
    auto* box = new QGroupBox(TrQ(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    firstButton = new QRadioButton(TrQ(first), box);
    secondButton = new QRadioButton(TrQ(second), box);
    // The second choice is the default, so a new dialog starts on selected sequences, chosen
    // pieces and interleaved layout.
    secondButton->setChecked(true);
    layout->addWidget(firstButton);
    layout->addWidget(secondButton);
    return box;
}

} // namespace

TPortionsEdit::TPortionsEdit(QWidget* parent) : QLineEdit(parent) {
    // With no context menu and no drops, paste and drag are gone, and the text changes only
    // through keyPressEvent.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void TPortionsEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // key stays 0 for anything that is neither Backspace nor one ASCII character, so arrows, Home
    // and shortcuts change nothing below.
    char key = 0;
    if (event->key() == Qt::Key_Backspace)
        key = kBackspace;
    else if (typed.size() == 1 && typed[0].unicode() < 128)
        key = static_cast<char>(typed[0].unicode());
    // These keys are ignored so they propagate to the dialog, where they press OK or Cancel or
    // move the focus.
    const bool passOn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                        event->key() == Qt::Key_Escape || event->key() == Qt::Key_Tab;
    if (passOn) {
        event->ignore(); // the dialog's own keys: OK, Cancel, focus
        return;
    }
    // PortionsAfterKey decides the new text from the old text and the key, and the result replaces
    // the field whole, so nothing is inserted at the cursor.
    if (key != 0) setText(QString::fromStdString(PortionsAfterKey(text().toStdString(), key)));
    // Accepted without calling QLineEdit's own handler, so no other key edits the text, moves the
    // cursor or reaches the dialog.
    event->accept();
}

TChoixCopie::TChoixCopie(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoixCopie"));
    setWindowTitle(TrQ(Msg::kChoixDuModeDeCopie));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    // The three choices side by side keep the dialog low.
    auto* choices = new QHBoxLayout;
    choices->addWidget(Choice(this, "ChSeq", Msg::kCopier3, Msg::kToutesLesSequences, Msg::kLesSequencesSelectionnees,
                              allSequences_, checkedSequences_));
    choices->addWidget(
        Choice(this, "Tout", Msg::kPourChaqueSequenceCopier, Msg::kTout, Msg::kDesMorceauxChoisis, whole_, pieces_));
    choices->addWidget(Choice(this, "ChDispo", Msg::kDisposerEnSequences, Msg::kSuccessives, Msg::kEntrelacees,
                              successive_, interleaved_));
    layout->addLayout(choices);
    numbered_ = new QCheckBox(TrQ(Msg::kNumeroter), this);
    numbered_->setObjectName(QStringLiteral("Numeroter"));
    numbered_->setChecked(true);
    layout->addWidget(numbered_);
    // Hidden until ShowComparisonMode(true); Options counts its check only while it is shown.
    comparisonMode_ = new QCheckBox(QStringLiteral("Mode comparaison"), this);
    comparisonMode_->setObjectName(QStringLiteral("ModeComparaison"));
    comparisonMode_->setVisible(false);
    layout->addWidget(comparisonMode_);

    auto* lineLength = new QHBoxLayout;
    lineLength->addWidget(new QLabel(TrQ(Msg::kNombreDeCaracteresParLigne), this));
    charactersPerLine_ = new QSpinBox(this);
    charactersPerLine_->setObjectName(QStringLiteral("NbCLigne"));
    charactersPerLine_->setAccessibleName(TrQ(Msg::kNombreDeCaracteresParLigne));
    charactersPerLine_->setRange(kMinCharactersPerLine, kMaxCharactersPerLine);
    // Starts at the struct's default, so a fresh dialog and a default TCopyOptions agree; the spin
    // range clamps it if needed.
    charactersPerLine_->setValue(TCopyOptions{}.charactersPerLine);
    lineLength->addWidget(charactersPerLine_);
    lineLength->addStretch(1);
    layout->addLayout(lineLength);

    auto* spacing = new QHBoxLayout;
    spacing->addWidget(new QLabel(TrQ(Msg::kEspacerTousLes), this));
    spacing_ = new QSpinBox(this);
    spacing_->setObjectName(QStringLiteral("NbCEsp"));
    spacing_->setAccessibleName(TrQ(Msg::kEspacerTousLes) + QStringLiteral(" … ") + TrQ(Msg::kCaracteres));
    spacing_->setRange(kMinSpacing, kMaxSpacing);
    spacing_->setValue(TCopyOptions{}.spacing);
    spacing->addWidget(spacing_);
    spacing->addWidget(new QLabel(TrQ(Msg::kCaracteres), this));
    spacing->addStretch(1);
    for (QSpinBox* box : {charactersPerLine_, spacing_})
        box->setFixedWidth(70);
    layout->addLayout(spacing);

    portionsPanel_ = new QWidget(this);
    auto* portionsLayout = new QVBoxLayout(portionsPanel_);
    portionsLayout->setContentsMargins(0, 0, 0, 0);
    portionsLayout->addWidget(new QLabel(TrQ(Msg::kPortionsACopierEx25810), portionsPanel_));
    portions_ = new TPortionsEdit(portionsPanel_);
    portions_->setObjectName(QStringLiteral("Decoup"));
    portions_->setAccessibleName(TrQ(Msg::kPortionsACopierEx25810));
    portionsLayout->addWidget(portions_);
    layout->addWidget(portionsPanel_);
    layout->addStretch(1);

    AddOkCancelButtons(*this, *layout);
    connect(pieces_, &QRadioButton::toggled, this, &TChoixCopie::ShowPortions);
    // toggled fires only on a change, and pieces_ starts checked, so this explicit call sets the
    // first visibility and height.
    ShowPortions(pieces_->isChecked());
}

void TChoixCopie::ShowPortions(bool shown) {
    portionsPanel_->setVisible(shown);
    // The fixed height follows the panel's state, so the dialog shrinks when the panel hides
    // instead of keeping an empty gap.
    setFixedHeight(CopyDialogHeight(shown));
}

void TChoixCopie::ShowComparisonMode(bool shown) { comparisonMode_->setVisible(shown); }

TCopyOptions TChoixCopie::Options() const {
    TCopyOptions options;
    options.allSequences = allSequences_->isChecked();
    options.whole = whole_->isChecked();
    options.interleaved = interleaved_->isChecked();
    options.numbered = numbered_->isChecked();
    options.charactersPerLine = charactersPerLine_->value();
    options.spacing = spacing_->value();
    options.portions = portions_->text().toStdString();
    // isVisibleTo(this) checks the box's own hidden state even while the dialog is closed, so a
    // box left checked but hidden gives false.
    options.comparisonMode = comparisonMode_->isVisibleTo(this) && comparisonMode_->isChecked();
    return Validated(options);
}

std::optional<TCopyOptions> TChoixCopie::Ask() {
    // On cancel nothing is read, but the controls keep whatever the user changed, so the next Ask
    // starts from those values.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Options();
}

} // namespace tavorix
