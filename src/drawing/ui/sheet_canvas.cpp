/*
 * Widget for the drawing sheet. Painting stacks three layers: the sheet through TSheetPainter, the
 * outline being dragged, then the selection frames and handles. Mouse events go to TSheetMouse,
 * which changes the sheet model. The canvas repaints and emits changed, or asks the window for
 * text, a pop-up menu or a deletion.
 */
#include "drawing/ui/sheet_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tavorix {
namespace {

TPointF At(const QMouseEvent* event) { return {event->position().x(), event->position().y()}; }

QRectF ToQRectF(const TRectF& r) { return {r.left, r.top, r.width, r.height}; }

} // namespace

TSheetCanvas::TSheetCanvas(TFeuilleModele& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet) {
    setObjectName(QStringLiteral("Surface"));
    setAccessibleName(QStringLiteral("Feuille de dessin"));
    setFocusPolicy(Qt::StrongFocus);
    // Painting covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events arrive only while a button is held.
    setMouseTracking(false);
}

void TSheetCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Keeps the model's surface size equal to the widget's.
    sheet_.ResizeSurface(width(), height());
}

void TSheetCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_.Paint(painter, sheet_);
    PaintPreview(painter);
    PaintFrames(painter);
}

void TSheetCanvas::PaintPreview(QPainter& painter) const {
    const TDrawPreview& preview = mouse_.Preview();
    if (preview.shape == TDrawPreview::Shape::None) return;
    // The preview pen matches the sheet's stroke width of 2 × pen width + 1: width 0 draws 1
    // pixel, width 3 draws 7.
    QPen pen(QColor::fromRgba(sheet_.Choices().colour), 2 * sheet_.Choices().penWidth + 1);
    if (sheet_.Choices().lineStyle == kLineDashed) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (preview.shape) {
    case TDrawPreview::Shape::Line:
        painter.drawLine(QPointF(preview.from.x, preview.from.y), QPointF(preview.to.x, preview.to.y));
        break;
    case TDrawPreview::Shape::Rectangle:
        painter.drawRect(ToQRectF(preview.Box()));
        break;
    case TDrawPreview::Shape::Circle:
        painter.drawEllipse(ToQRectF(preview.Box()));
        break;
    case TDrawPreview::Shape::None:
        break;
    }
}

void TSheetCanvas::PaintFrames(QPainter& painter) const {
    // Each selected item gets a dotted blue outline, then white handles centred on each handle
    // point, drawn on top of it.
    for (const TSheetItem& item : sheet_.Items()) {
        if (!item.frame.selected) continue;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
        painter.drawRect(ToQRectF(item.frame.rect));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        for (const THandle& handle : HandlesOf(item))
            painter.drawRect(
                QRectF(handle.at.x - kHandleSize / 2, handle.at.y - kHandleSize / 2, kHandleSize, kHandleSize));
    }
}

void TSheetCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (event->button() == Qt::RightButton) {
        // PopUpAt gives the frame under the press, or a negative value when there is none; only
        // then is no menu asked for.
        const int frame = mouse_.PopUpAt(sheet_, At(event));
        update();
        emit changed();
        if (frame >= 0) emit popUpWanted(frame, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    const PressOutcome outcome = mouse_.Press(sheet_, At(event), event->modifiers() & Qt::ShiftModifier);
    update();
    emit changed();
    // The press position is handed to the window, which opens the text dialog there.
    if (outcome == PressOutcome::WriteText) emit textWanted(event->position());
}

void TSheetCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (mouse_.Move(sheet_, At(event))) update();
}

void TSheetCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only for the left button and only while the mouse rules report a drag.
    if (event->button() != Qt::LeftButton || !mouse_.Dragging()) return;
    mouse_.Release(sheet_, At(event));
    update();
    emit changed();
}

void TSheetCanvas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        emit deleteWanted();
        return;
    }
    // Keys other than Delete take the normal widget handling.
    QWidget::keyPressEvent(event);
}

} // namespace tavorix
