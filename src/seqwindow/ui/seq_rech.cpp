/*
 * Builds the motif search window and links it to one sequence window at a time through the
 * callbacks of TSearchConnection. ConnectTo stores the connection only when the window has a
 * sequence to search, then shows and raises the window. Each search reads the sequences and check
 * flags again through the callbacks and refreshes the title first, so a window whose checks no
 * longer qualify stops the search. Detach, called by "Fermer" and "Annuler", clears the link; the
 * QPointer also clears when the sequence window is destroyed. The colour lives in search_.colour
 * with full alpha, and chooseColour is a replaceable function member.
 */
#include "seqwindow/ui/seq_rech.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/catalogue.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"

namespace tavorix {
TSeqRech::TSeqRech(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("SeqRech"));
    setWindowTitle(TrQ(Msg::kRechercheDUneSequenceDADNDans));
    resize(420, 320);
    // A cancelled colour dialog yields an invalid colour, which becomes no value and leaves the
    // colour unchanged.
    chooseColour = [](const QColor& initial, QWidget* owner) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, owner);
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    // Detaches before closing, so the hidden window holds no connection.
    menus->addAction(TrQ(Msg::kFermer), this, [this] {
        Detach();
        close();
    });
    menus->addAction(TrQ(Msg::kConserverCommeAnnotation2), this, &TSeqRech::KeepClick)
        ->setObjectName(QStringLiteral("ConserverCommeAnnotation"));
    menus->addAction(TrQ(Msg::kCopierLeResultat), this, &TSeqRech::CopyClick)
        ->setObjectName(QStringLiteral("CopierLeResultat"));

    auto* caption = new QLabel(TrQ(Msg::kTaperLaSequenceARechercher), this);
    caption->setObjectName(QStringLiteral("LTaper"));
    layout->addWidget(caption);
    auto* line = new QHBoxLayout;
    motif_ = new QLineEdit(this);
    motif_->setObjectName(QStringLiteral("Sequence"));
    motif_->setAccessibleName(TrQ(Msg::kTaperLaSequenceARechercher));
    line->addWidget(motif_, 1);
    swatch_ = new QPushButton(this);
    swatch_->setObjectName(QStringLiteral("PanelCoul"));
    swatch_->setAccessibleName(QStringLiteral("Couleur des annotations"));
    swatch_->setToolTip(swatch_->accessibleName());
    swatch_->setFixedSize(28, 22);
    line->addWidget(swatch_);
    layout->addLayout(line);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(TrQ(Msg::kOK), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(TrQ(Msg::kAnnuler), this);
    cancel->setObjectName(QStringLiteral("Annuler"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setAccessibleName(QStringLiteral("Résultat de la recherche"));
    memo_->setReadOnly(true);
    layout->addWidget(memo_, 1);

    connect(ok, &QPushButton::clicked, this, &TSeqRech::SearchClick);
    // Return in the motif field searches, like OK.
    connect(motif_, &QLineEdit::returnPressed, this, &TSeqRech::SearchClick);
    connect(cancel, &QPushButton::clicked, this, [this] {
        Detach();
        close();
    });
    connect(swatch_, &QPushButton::clicked, this, &TSeqRech::ChooseColour);
    ShowColour();
}

bool TSeqRech::ConnectTo(QObject* window, TSearchConnection connection) {
    // Both callbacks are called here, so they must be set. A null window or no searchable sequence
    // leaves the previous connection and the window's visibility unchanged.
    if (window == nullptr || TMotifSearch::SearchedSequence(connection.sequences(), connection.checked()) < 0)
        return false;
    window_ = window;
    connection_ = std::move(connection);
    SetCaption();
    show();
    raise();
    activateWindow();
    return true;
}

// The title comes from the searched sequence. It is false when the window is detached or when no
// sequence qualifies any more.
bool TSeqRech::SetCaption() {
    if (!Connected()) return false;
    const std::vector<TSequenceGen*> sequences = connection_.sequences();
    const int index = TMotifSearch::SearchedSequence(sequences, connection_.checked());
    if (index < 0) return false;
    setWindowTitle(ToQString(TMotifSearch::Caption(*sequences[static_cast<std::size_t>(index)])));
    return true;
}

void TSeqRech::SearchClick() {
    // SetCaption also serves as the guard against a connection whose checks no longer qualify.
    if (!Connected() || !SetCaption()) return;
    // When Search fails, the memo keeps the previous result.
    if (!search_.Search(FromQString(motif_->text()), connection_.sequences(), connection_.checked())) return;
    QStringList lines;
    for (const std::string& line : search_.ResultLines())
        lines << ToQString(line);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TSeqRech::KeepClick() {
    if (!Connected()) return;
    // annotationsChanged is called only when at least one hit was kept and the callback is set.
    if (search_.KeepAsAnnotations(connection_.sequences()) > 0 && connection_.annotationsChanged)
        connection_.annotationsChanged();
}

void TSeqRech::CopyClick() {
    memo_->selectAll();
    memo_->copy();
}

void TSeqRech::Detach() {
    window_.clear();
    // Resetting the connection releases the functions it captured.
    connection_ = {};
}

void TSeqRech::ShowColour() {
    // The alpha byte is dropped for display only.
    const QColor colour = QColor::fromRgb(search_.colour & 0x00FFFFFFu);
    swatch_->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

void TSeqRech::ChooseColour() {
    if (const auto chosen = chooseColour(QColor::fromRgb(search_.colour & 0x00FFFFFFu), this)) {
        // The alpha byte is always set; for example, a chosen 0x112233 is stored as 0xFF112233.
        search_.colour = 0xFF000000u | (chosen->rgb() & 0x00FFFFFFu);
        ShowColour();
    }
}

} // namespace tavorix
