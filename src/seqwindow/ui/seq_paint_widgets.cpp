/*
 * Paints the sequence window's drawn parts from a TSeqFrame or TSeqView that each widget holds by
 * reference and reads at paint time. The area fills the background and draws each row's text in a
 * cell font. It then draws the separators and the overlay hook, and draws the cursor rectangle
 * last, so the cursor sits above annotations. The strand-label columns draw one end label per row
 * at the same y and repeat the separators, so their rows line up with the area. The ruler asks the
 * view for its ticks, and the area passes clicks, wheel turns and resizes on as signals without
 * acting on them.
 */
#include "seqwindow/ui/seq_paint_widgets.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "core/sequence_type.h"
#include "ui_common/sequence_font.h"

namespace tavorix {
namespace {

// Every character cell exactly charWidth pixels wide, whatever the font's
// fractional advance, so columns stay under the ruler and the cursor.
QFont CellFont(QFont font, int charWidth) {
    // The advance of 'A' stands for every character. For example, an advance of 7.6 with charWidth
    // 8 adds 0.4 pixels per character, so ten characters span 80 pixels; a wider font gets
    // negative spacing.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('A'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, charWidth - advance);
    return font;
}

QString Latin(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

TSeqArea::TSeqArea(const TSeqFrame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    setAccessibleName(QStringLiteral("Séquences"));
    setFont(SequenceFont());
    setAutoFillBackground(false);
    // paintEvent fills every pixel itself, so Qt can skip erasing the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSeqArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kBackgroundColour));
    // An empty frame leaves only the background, with no font work.
    if (frame_.rows.empty()) return;
    painter.setFont(CellFont(font(), frame_.charWidth));
    const QFontMetrics metrics(painter.font());
    for (const TSeqRowPaint& row : frame_.rows) {
        // The band stops one pixel short of the line height, like the annotation backgrounds.
        if (row.ownStrand) painter.fillRect(0, row.y, width(), frame_.lineHeight - 1, QColor(kOwnStrandColour));
        painter.setPen(QColor::fromRgba(RowTextColour(row)));
        painter.drawText(0, row.y + metrics.ascent(), Latin(row.text));
    }
    painter.setPen(Qt::black);
    for (int y : frame_.separators)
        painter.drawLine(0, y, width(), y);
    if (overlay) overlay(painter, frame_);
    if (frame_.cursorVisible) {
        painter.setPen(QPen(frame_.cursorRed ? Qt::red : Qt::blue, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline drawn with drawRect spans width plus one, so the size is reduced by
        // one to keep the outline within cursorWidth by cursorHeight.
        painter.drawRect(frame_.cursorLeft, frame_.cursorTop, frame_.cursorWidth - 1, frame_.cursorHeight - 1);
    }
}

void TSeqArea::mousePressEvent(QMouseEvent* event) {
    // Only left presses are reported, as a truncated x; y is not used.
    if (event->button() == Qt::LeftButton) emit clicked(static_cast<int>(event->position().x()));
}

void TSeqArea::wheelEvent(QWheelEvent* event) {
    emit wheeled(event->angleDelta().y());
    // Accepted, so the wheel does not also reach the parent.
    event->accept();
}

void TSeqArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized(width());
}

TStrandLabels::TStrandLabels(const TSeqFrame& frame, int side, QWidget* parent)
    : QWidget(parent), frame_(frame), side_(side) {
    setAccessibleName(side == 0 ? QStringLiteral("Extrémités gauches des brins")
                                : QStringLiteral("Extrémités droites des brins"));
    setFont(StrandLabelFont());
    setFixedWidth(kStrandLabelWidth);
}

void TStrandLabels::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kStrandLabelBackground));
    const QFontMetrics metrics(font());
    for (const TSeqRowPaint& row : frame_.rows) {
        painter.setPen(QColor::fromRgba(StrandEndColour(row.kind)));
        // The right-side column starts one pixel in.
        painter.drawText(side_ == 0 ? 0 : 1, row.y + metrics.ascent(), QString::fromLatin1(EndLabel(side_, row.kind)));
    }
    painter.setPen(Qt::black);
    for (int y : frame_.separators)
        painter.drawLine(0, y, width(), y);
}

TRuler::TRuler(const TSeqView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setAccessibleName(QStringLiteral("Règle des positions"));
    setFont(SequenceFont());
    setFixedHeight(kRulerHeight);
}

void TRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    // The label width is passed for both margins, matching the label columns on each side of the
    // area.
    for (const TRulerTick& tick : view_.RulerTicks(width(), kStrandLabelWidth, kStrandLabelWidth))
        painter.drawLine(tick.x, tick.top, tick.x, kRulerHeight);
}

} // namespace tavorix
