/*
 * Draws the strand strip, its position ruler and its two end margins, all from one MesuresBande
 * made once by MesurerBande: bold 13-pixel Courier and a fixed column width. TBandeBrins paints
 * the view's VisibleStrip through PeindreBande and reports clicks as 1-based columns and resizes
 * as signals. TRegleBande draws a tick per column, and TMargeBrins writes 5' and 3' beside each
 * strand. The widgets keep references to the view and the measures, so both must outlive them.
 */
#include "enzymes/ui/digestion_strip_widgets.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "enzymes/strip_colours.h"

namespace tavorix {
namespace {

const QRgb kBrinHaut = StrandTextColour(true);
const QRgb kBrinBas = StrandTextColour(false);
constexpr QRgb kFondSite = kSiteBackground;
constexpr QRgb kCoupure = kCutColour;

// Character i goes at x = i times the column width; spaces are skipped so the site background
// shows through.
void DrawStrand(QPainter& painter, const std::string& text, int top, const MesuresBande& m, QRgb colour) {
    painter.setPen(QColor(colour));
    const int ascent = QFontMetrics(m.police).ascent();
    // One character per column, so that every letter sits on its column.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ')
            painter.drawText(static_cast<int>(i) * m.largeurCaractere, top + ascent,
                             QString(QChar::fromLatin1(text[i])));
}

} // namespace

MesuresBande MesurerBande() {
    MesuresBande m;
    m.police = QFont(QStringLiteral("Courier"));
    m.police.setPixelSize(13);
    m.police.setBold(true);
    const QFontMetrics metrics(m.police);
    // Averaged over 24 characters to lessen rounding, at least 1 so the column divisions in clicks
    // and SetColumns never divide by zero: an advance of 192 gives 8.
    m.largeurCaractere = std::max(1, metrics.horizontalAdvance(QStringLiteral("ATCGATCGATCGATCGATCGATCG")) / 24);
    m.hauteurLigne = metrics.boundingRect(QStringLiteral("ATCG")).height() + 1;
    return m;
}

// Columns are 1-based: a site from column 3 to 8 with 8-pixel columns fills x 16 and width 48 over
// both strands. Cut boundaries are multiplied by the column width and clamped to one pixel beyond
// each edge, so steps far off screen still draw at the edge and keep within int. The cursor is a
// frame around its column over both strands.
void PeindreBande(QPainter& painter, const DigestionStrip& bande, const MesuresBande& m, int width) {
    const int cw = m.largeurCaractere, lh = m.hauteurLigne;
    const int between = kHautBande + lh; // the line between the strands
    painter.setFont(m.police);
    for (const VisibleSite& site : bande.sites)
        painter.fillRect((site.premiereColonne - 1) * cw, kHautBande,
                         (site.derniereColonne - site.premiereColonne + 1) * cw, 2 * lh, QColor(kFondSite));
    DrawStrand(painter, bande.brinHaut, kHautBande, m, kBrinHaut);
    DrawStrand(painter, bande.brinBas, kHautBande + lh, m, kBrinBas);

    painter.setPen(QPen(QColor(kCoupure), 1));
    const auto xOf = [cw, width](std::int64_t boundary) {
        return static_cast<int>(std::clamp<std::int64_t>(boundary * cw, -1, width + 1));
    };
    for (const VisibleCutStep& step : bande.marches) {
        const int top = xOf(step.haut), bottom = xOf(step.bas);
        painter.drawLine(top, 0, top, between);
        painter.drawLine(top, between, bottom, between);
        painter.drawLine(bottom, between, bottom, kHautBande + 2 * lh);
    }
    painter.setPen(QPen(QColor(kCoupure), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect((bande.colonneCurseur - 1) * cw, kHautBande, cw, 2 * lh);
}

TBandeBrins::TBandeBrins(const DigestionView& view, const MesuresBande& mesures, QWidget* parent)
    : QWidget(parent), view_(view), mesures_(mesures) {
    setObjectName(QStringLiteral("BandeBrins"));
    setAccessibleName(QStringLiteral("Brins de la séquence"));
    setAutoFillBackground(false);
    setMinimumHeight(kHautBande + 2 * mesures_.hauteurLigne + 4);
}

QSize TBandeBrins::sizeHint() const { return {600, kHautBande + 2 * mesures_.hauteurLigne + 4}; }

void TBandeBrins::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PeindreBande(painter, view_.VisibleStrip(), mesures_, width());
}

void TBandeBrins::mousePressEvent(QMouseEvent* event) {
    // x / width + 1: with 8-pixel columns, x 0 to 7 is column 1 and x 20 is column 3.
    emit clicked(static_cast<int>(event->position().x()) / mesures_.largeurCaractere + 1);
}

void TBandeBrins::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Emitted after the base handler, so receivers read the new width.
    emit resized();
}

TRegleBande::TRegleBande(const DigestionView& view, const MesuresBande& mesures, QWidget* parent)
    : QWidget(parent), view_(view), mesures_(mesures) {
    setObjectName(QStringLiteral("RegleBande"));
    setAccessibleName(QStringLiteral("Règle des positions"));
    setFixedHeight(kHauteurRegle);
}

void TRegleBande::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(Qt::black);
    const int cw = mesures_.largeurCaractere;
    const std::int64_t length = view_.Longueur();
    // Position is Debut + column, wrapped once on circular sequences. Ticks start at y 4 for tens,
    // 10 for fives and 14 otherwise, all ending at 19: Debut 7 and column 3 give position 10 and a
    // long tick. x is shifted by the margin width and centred on the column.
    for (int column = 1; column <= view_.Columns(); ++column) {
        std::int64_t position = view_.Debut() + column;
        if (view_.Circular() && length > 0 && position > length) position -= length;
        const int top = position % 10 == 0 ? 4 : position % 5 == 0 ? 10 : 14;
        const int x = kLargeurMarge + (column - 1) * cw + cw / 2;
        painter.drawLine(x, top, x, 19);
    }
}

TMargeBrins::TMargeBrins(bool droite, const MesuresBande& mesures, QWidget* parent)
    : QWidget(parent), droite_(droite), mesures_(mesures) {
    setObjectName(droite ? QStringLiteral("MargeDroite") : QStringLiteral("MargeGauche"));
    setAccessibleName(droite ? QStringLiteral("3' au-dessus de 5'") : QStringLiteral("5' au-dessus de 3'"));
    setFixedWidth(kLargeurMarge);
}

// The left margin reads 5' over 3' and the right 3' over 5', on the rows of the strands, in their
// colours.
void TMargeBrins::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font = mesures_.police;
    font.setItalic(true);
    painter.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    painter.setPen(QColor(kBrinHaut));
    painter.drawText(2, kHautBande + ascent, droite_ ? QStringLiteral("3'") : QStringLiteral("5'"));
    painter.setPen(QColor(kBrinBas));
    painter.drawText(2, kHautBande + mesures_.hauteurLigne + ascent,
                     droite_ ? QStringLiteral("5'") : QStringLiteral("3'"));
}

} // namespace tavorix
