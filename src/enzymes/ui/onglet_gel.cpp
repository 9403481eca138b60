/*
 * Builds the gel tab's controls and redraws the gel whenever the ladder, its sizes, the guess box
 * or the lanes change. The lanes come from two lists. Montrer replaces the digestion lanes, while
 * the lanes added through AjouterPistes are kept and drawn after them. Redessiner joins the two
 * lists, builds the gel with the current ladder and renders it into image_, which the picture
 * label, both buttons and TailleVoulue then read.
 */
#include "enzymes/ui/onglet_gel.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "drawing/render/gel_picture.h"
#include "ui_common/qt_text.h"

namespace tavorix {

// echelle_ holds its own copy of the first built-in ladder, so edited sizes stay in this tab. The
// box lists the built-in ladders in the same order, so a box index names the same ladder.
TOngletGel::TOngletGel(QWidget* parent) : QWidget(parent), echelle_(EchellesIntegrees().front()) {
    setObjectName(QStringLiteral("Gel"));
    setAccessibleName(QStringLiteral("Gel"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar_ = bar;
    bar->addWidget(new QLabel(QStringLiteral("Échelle :"), this));
    ladderBox_ = new QComboBox(this);
    ladderBox_->setObjectName(QStringLiteral("Echelle"));
    ladderBox_->setAccessibleName(QStringLiteral("Échelle"));
    for (const Ladder& ladder : EchellesIntegrees())
        ladderBox_->addItem(ToQString(ladder.nom));
    bar->addWidget(ladderBox_);
    bar->addWidget(new QLabel(QStringLiteral("Tailles :"), this));
    sizes_ = new QLineEdit(this);
    sizes_->setObjectName(QStringLiteral("Tailles"));
    sizes_->setAccessibleName(QStringLiteral("Tailles de l'échelle (pb)"));
    bar->addWidget(sizes_, 1);
    guess_ = new QCheckBox(QStringLiteral("deviner la taille"), this);
    guess_->setObjectName(QStringLiteral("DevinerLaTaille"));
    guess_->setAccessibleName(guess_->text());
    bar->addWidget(guess_);
    auto* copy = new QPushButton(QStringLiteral("Copier le gel"), this);
    copy->setObjectName(QStringLiteral("CopierGel"));
    copy->setAccessibleName(copy->text());
    bar->addWidget(copy);
    auto* send = new QPushButton(QStringLiteral("Envoyer dans la feuille de dessin"), this);
    send->setObjectName(QStringLiteral("EnvoyerGel"));
    send->setAccessibleName(QStringLiteral("Envoyer le gel dans la feuille de dessin"));
    bar->addWidget(send);
    layout->addLayout(bar);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("MessageGel"));
    message_->setStyleSheet(QStringLiteral("color: #c80000"));
    layout->addWidget(message_);
    picture_ = new QLabel(this);
    picture_->setAccessibleName(QStringLiteral("Image du gel"));
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setObjectName(QStringLiteral("DefilementGel"));
    scroll->setAccessibleName(QStringLiteral("Image du gel"));
    scroll->horizontalScrollBar()->setAccessibleName(QStringLiteral("Défilement horizontal du gel"));
    scroll->verticalScrollBar()->setAccessibleName(QStringLiteral("Défilement vertical du gel"));
    scroll->setWidget(picture_);
    scroll->setWidgetResizable(false);
    layout->addWidget(scroll, 1);

    sizes_->setText(ToQString(LadderSizesText(echelle_.tailles)));
    // The signals are connected after the items are added, so the box moving to index 0 on its
    // first item calls no LadderChosen. Nothing is drawn here: image_ stays null until Montrer,
    // AjouterPistes or a control calls Redessiner.
    connect(ladderBox_, &QComboBox::currentIndexChanged, this, &TOngletGel::LadderChosen);
    connect(sizes_, &QLineEdit::editingFinished, this, &TOngletGel::SizesEdited);
    connect(guess_, &QCheckBox::toggled, this, &TOngletGel::Redessiner);
    connect(copy, &QPushButton::clicked, this, &TOngletGel::CopierClick);
    connect(send, &QPushButton::clicked, this, &TOngletGel::EnvoyerClick);
}

void TOngletGel::Montrer(std::vector<RequestedLane> pistes) {
    // Only the digestion lanes are replaced; lanes added from elsewhere stay.
    pistes_ = std::move(pistes);
    Redessiner();
}

void TOngletGel::AjouterPistes(const std::vector<RequestedLane>& pistes) {
    for (const RequestedLane& piste : pistes) {
        // Names are matched only against the added lanes. Adding "PCR 1" twice leaves one lane at
        // its first place with the newer content.
        const auto same = std::find_if(ajoutees_.begin(), ajoutees_.end(),
                                       [&](const RequestedLane& added) { return added.nom == piste.nom; });
        if (same != ajoutees_.end())
            *same = piste;
        else
            ajoutees_.push_back(piste);
    }
    Redessiner();
}

void TOngletGel::LadderChosen(int index) {
    // Guards the -1 index that the box reports when it holds no current item.
    if (index < 0 || index >= static_cast<int>(EchellesIntegrees().size())) return;
    // Choosing a ladder reloads its built-in sizes, discarding any edited ones.
    echelle_ = EchellesIntegrees()[static_cast<std::size_t>(index)];
    sizes_->setText(ToQString(LadderSizesText(echelle_.tailles)));
    // Clears a message left by a rejected size entry.
    message_->clear();
    Redessiner();
}

void TOngletGel::SizesEdited() {
    const LadderSizesReading read = ReadLadderSizes(FromQString(sizes_->text()));
    // A bad entry leaves its text in the field and keeps the last good sizes, and the gel is not
    // redrawn.
    if (!read.Ok()) {
        message_->setText(ToQString(read.text));
        return;
    }
    message_->clear();
    echelle_.tailles = read.tailles;
    Redessiner();
}

void TOngletGel::Redessiner() {
    // Works on a copy so pistes_ stays the digestion's own list; digestion lanes come first, added
    // lanes after.
    std::vector<RequestedLane> pistes = pistes_;
    pistes.insert(pistes.end(), ajoutees_.begin(), ajoutees_.end());
    gel_ = BuildGel(echelle_, pistes);
    // The guess box is read on each redraw, which is why toggling it only needs to call
    // Redessiner.
    image_ = RenderGelPicture(gel_, {.deviner = guess_->isChecked()});
    picture_->setPixmap(QPixmap::fromImage(image_));
    // The scroll area does not resize its widget, so the label takes the picture's size and a
    // large gel scrolls instead of being squeezed.
    picture_->resize(image_.size());
}

QSize TOngletGel::TailleVoulue() const {
    // The sizes field as wide as the ladder's sizes it holds.
    const int sizesText = sizes_->fontMetrics().horizontalAdvance(sizes_->text()) + 16;
    // The bar is widened only by what the text needs beyond the field's own hint. For example, 300
    // px of text plus 16 is 316; against a 150 px hint the bar grows by 166, and by 0 if the hint
    // is wider.
    const int barWidth = bar_->sizeHint().width() + std::max(0, sizesText - sizes_->sizeHint().width());
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * scroll_->frameWidth() + 4;
    const int width = std::max(barWidth, image_.width() + frame) + margins.left() + margins.right();
    // The three stacked items, bar, message and picture, are separated by two layout spacings.
    const int height = bar_->sizeHint().height() + message_->sizeHint().height() + image_.height() + frame +
                       margins.top() + margins.bottom() + 2 * layout()->spacing();
    return {width, height};
}

void TOngletGel::CopierClick() { QApplication::clipboard()->setImage(image_); }

void TOngletGel::EnvoyerClick() {
    // Nothing is sent before the first drawing or while no sink is set.
    if (envoyerImage && !image_.isNull()) envoyerImage(image_, QStringLiteral("Gel"));
}

} // namespace tavorix
