#pragma once
// The painted parts of the sequence window: the residue rows (Panel_Seq with
// its cursor rectangle), the strand-end label columns (AnnotG, AnnotD) and
// the position ruler. Each paints the frame the window's view model prepared.
#include <QWidget>
#include <functional>

#include "seqwindow/seq_colours.h"
#include "seqwindow/seq_view.h"

namespace tavorix {

inline constexpr QRgb kBackgroundColour = kSeqBackground;
inline constexpr QRgb kOwnStrandColour = kOwnStrandBackground;
inline constexpr QRgb kStrandLabelBackground = kStrandEndBackground;
inline constexpr int kStrandLabelWidth = 23;
inline constexpr int kRulerHeight = 19;

// Panel_Seq: rows, separators and the cursor rectangle.
class TSeqArea : public QWidget {
    Q_OBJECT
public:
    TSeqArea(const TSeqFrame& frame, QWidget* parent);
    // Extra painting over the rows (annotations); called after the rows.
    std::function<void(QPainter&, const TSeqFrame&)> overlay;

signals:
    void clicked(int x);
    void wheeled(int delta);
    void resized(int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const TSeqFrame& frame_;
};

// AnnotG (side 0) or AnnotD (side 1).
class TStrandLabels : public QWidget {
    Q_OBJECT
public:
    TStrandLabels(const TSeqFrame& frame, int side, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TSeqFrame& frame_;
    int side_;
};

// PaintBox: ticks every cursor step, longer every 5th and 10th.
class TRuler : public QWidget {
    Q_OBJECT
public:
    TRuler(const TSeqView& view, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TSeqView& view_;
};

} // namespace tavorix
