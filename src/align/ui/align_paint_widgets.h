#pragma once
// The painted parts of the alignment window: the rows area (comparison line,
// rows in their type's colour, the red cursor rectangle) and the ruler under
// the information band. Each paints what the window's view model prepared.
#include <QWidget>

#include "align/align_view.h"

namespace tavorix {

class TAlignArea : public QWidget {
    Q_OBJECT
public:
    TAlignArea(const TAlignFrame& frame, QWidget* parent);

signals:
    void clicked(int x);
    void resized(int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const TAlignFrame& frame_;
};

class TAlignRuler : public QWidget {
    Q_OBJECT
public:
    TAlignRuler(const TAlignView& view, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TAlignView& view_;
};

} // namespace tavorix
