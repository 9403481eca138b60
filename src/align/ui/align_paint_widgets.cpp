/*
 * Paints the alignment rows area and its ruler. TAlignArea keeps a reference to a TAlignFrame, not
 * a copy, so each paint shows what the frame holds at that moment, and the frame must outlive the
 * widget. Left clicks and resizes go out as an x position and a width. The ruler asks its view for
 * ticks at its current width.
 */
#include "align/ui/align_paint_widgets.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "ui_common/sequence_font.h"

namespace tavorix {
namespace {

// Every character cell exactly charWidth pixels wide, so the columns stay
// under the ruler and the cursor whatever the font's fractional advance.
QFont CellFont(QFont font, int charWidth) {
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('A'));
    // The spacing adds the gap between the cell and the glyph's advance. For example, an advance
    // of 7.4 in an 8-pixel cell adds 0.6.
    font.setLetterSpacing(QFont::AbsoluteSpacing, charWidth - advance);
    return font;
}

// Latin-1 maps each byte to one character, so each residue fills exactly one cell.
QString Latin(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

TAlignArea::TAlignArea(const TAlignFrame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    setFont(SequenceFont());
    // The whole area is filled white first, so Qt need not paint a background beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Séquences alignées"));
}

void TAlignArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (frame_.rows.empty()) return;
    painter.setFont(CellFont(font(), frame_.charWidth));
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    painter.drawText(0, 2 + metrics.ascent(), Latin(frame_.comparison));
    for (const TAlignRowPaint& row : frame_.rows) {
        painter.setPen(QColor::fromRgba(row.colour));
        painter.drawText(0, row.y + metrics.ascent(), Latin(row.text));
    }
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::NoBrush);
    // The width and height are reduced by one because a one-pixel outline is drawn one pixel past
    // the given size.
    painter.drawRect(frame_.cursorLeft, 0, kAlignCursorWidth - 1, frame_.cursorHeight - 1);
}

void TAlignArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked(static_cast<int>(event->position().x()));
}

void TAlignArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized(width());
}

TAlignRuler::TAlignRuler(const TAlignView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setFixedHeight(kAlignRulerHeight);
    setAccessibleName(QStringLiteral("Règle"));
}

void TAlignRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    for (const TAlignRulerTick& tick : view_.RulerTicks(width()))
        painter.drawLine(tick.x, tick.top, tick.x, kAlignRulerHeight);
}

} // namespace tavorix
