#pragma once
// TSheetCanvas: the surface of the drawing sheet. It paints the sheet (items
// from the painter's kept pictures), the outline being drawn and the
// selection frames with their handles, and hands mouse and keys to the
// sheet's mouse rules; what needs a dialog or a menu goes to the window
// through its signals.
#include <QWidget>

#include "drawing/render/sheet_painter.h"
#include "drawing/sheet_mouse.h"

namespace tavorix {

class TSheetCanvas : public QWidget {
    Q_OBJECT
public:
    TSheetCanvas(TFeuilleModele& sheet, QWidget* parent = nullptr);
    TSheetMouse& Mouse() { return mouse_; }

signals:
    void changed();                             // the selection or an item changed
    void textWanted(QPointF at);                // a press with the text tool
    void popUpWanted(int frame, QPoint global); // a right-button press on an item
    void deleteWanted();                        // the Delete key

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintPreview(QPainter& painter) const;
    void PaintFrames(QPainter& painter) const;

    TFeuilleModele& sheet_;
    TSheetMouse mouse_;
    TSheetPainter painter_;
};

} // namespace tavorix
