#pragma once
// Points and rectangles of the drawing sheet, in pixels of the sheet's surface
// (x to the right, y downwards), floating point as the items are placed.
#include <cmath>

namespace tavorix {

struct TPointF {
    double x = 0;
    double y = 0;
    bool operator==(const TPointF&) const = default;
};

struct TRectF {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Contains(TPointF p) const { return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom(); }
    bool operator==(const TRectF&) const = default;
    // The nearest point of the rectangle, its right and bottom edges included.
    TPointF Clamp(TPointF p) const {
        return {std::fmin(std::fmax(p.x, left), Right()), std::fmin(std::fmax(p.y, top), Bottom())};
    }

    // The rectangle between two corners, whatever their order.
    static TRectF Between(TPointF a, TPointF b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
};

// A rectangle on whole pixels, as maps are painted.
struct TRectI {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const TRectI&) const = default;
};

inline TRectI RoundRect(const TRectF& r) {
    const int left = static_cast<int>(std::lround(r.left));
    const int top = static_cast<int>(std::lround(r.top));
    return {left, top, left + static_cast<int>(std::lround(r.width)), top + static_cast<int>(std::lround(r.height))};
}

} // namespace tavorix
