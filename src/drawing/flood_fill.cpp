/*
 * Paints a fill pattern into the transparent region around a start pixel. HatchStepFor widens the
 * stripe step for the oblique patterns, and PatternSelects decides each pixel from its
 * coordinates. FloodFill runs a breadth-first flood that paints each pixel as it reaches it.
 * FloodFillWithin runs that flood on a copy of a boundary picture, then carries the pixels it
 * reached into a target picture.
 */
#include "drawing/flood_fill.h"

#include <cmath>
#include <deque>
#include <utility>

namespace tavorix {
namespace {

// C++ % keeps the dividend's sign, so -7 % 5 gives -2, which becomes 3; stripes then continue
// across negative values such as x - y. A step of 0 would divide by zero.
int Mod(int value, int step) {
    const int r = value % step;
    return r < 0 ? r + step : r;
}

bool IsOblique(int pattern) {
    return pattern == kFillOblique1 || pattern == kFillOblique2 || pattern == kFillObliqueGrid;
}

} // namespace

int HatchStepFor(int pattern, int step) {
    if (step < 1) step = 1;
    // A step below 1 is raised to 1, which also keeps Mod off zero; with step 5 an oblique pattern
    // uses lround(5 × 1.414) = 7.
    return IsOblique(pattern) ? static_cast<int>(std::lround(step * std::sqrt(2.0))) : step;
}

bool PatternSelects(int pattern, int x, int y, int step) {
    switch (pattern) {
    case kFillSolid:
        return true;
    case kFillVertical:
        return Mod(x, step) == 0;
    case kFillHorizontal:
        return Mod(y, step) == 0;
    case kFillGrid:
        return Mod(x, step) == 0 || Mod(y, step) == 0;
    case kFillOblique1:
        // Pixels where x - y is a multiple of the step lie on diagonals running down to the right;
        // x + y below gives the other diagonal.
        return Mod(x - y, step) == 0;
    case kFillOblique2:
        return Mod(x + y, step) == 0;
    case kFillObliqueGrid:
        return Mod(x - y, step) == 0 || Mod(x + y, step) == 0;
    default:
        return false;
    }
}

int FloodFill(TPixelBuffer& picture, int x, int y, int pattern, std::uint32_t colour, int step) {
    // Only patterns 1 to 7 paint; "Vide" and out-of-range values return 0 reached.
    if (pattern <= kFillNone || pattern >= kFillPatternCount) return 0;
    if (!picture.Inside(x, y) || Alpha(picture.At(x, y)) != 0) return 0;
    const int hatch = HatchStepFor(pattern, step);
    int reached = 0;
    std::deque<std::pair<int, int>> queue;
    auto visit = [&](int px, int py) {
        if (!picture.Inside(px, py) || Alpha(picture.At(px, py)) != 0) return;
        // Each pixel is painted before it is queued, so it is no longer transparent and visit
        // turns it away later; each pixel enters the queue at most once.
        picture.At(px, py) = PatternSelects(pattern, px, py, hatch) ? colour : kFloodMarker;
        // A transparent drawing colour would let the flood come back here forever.
        if (Alpha(picture.At(px, py)) == 0) picture.At(px, py) = kFloodMarker;
        ++reached;
        queue.emplace_back(px, py);
    };
    visit(x, y);
    while (!queue.empty()) {
        const auto [px, py] = queue.front();
        queue.pop_front();
        visit(px - 1, py);
        visit(px + 1, py);
        visit(px, py - 1);
        visit(px, py + 1);
    }
    return reached;
}

int FloodFillWithin(TPixelBuffer& target, const TPixelBuffer& boundary, int x, int y, int pattern, std::uint32_t colour,
                    int step) {
    // Pictures of different sizes leave target unchanged and report 0.
    if (target.width != boundary.width || target.height != boundary.height) return 0;
    // The flood runs on a copy of the boundary, so target's own dashed outline never lets it
    // escape.
    TPixelBuffer flooded = boundary;
    const int reached = FloodFill(flooded, x, y, pattern, colour, step);
    for (std::size_t i = 0; i < flooded.pixels.size(); ++i) {
        // A pixel counts as reached when it was transparent in boundary but not in the flooded
        // copy. It is written only where target is still transparent, so target's strokes stay.
        // The return value is the boundary flood's count, not the number of pixels written.
        const bool reachedHere = Alpha(boundary.pixels[i]) == 0 && Alpha(flooded.pixels[i]) != 0;
        if (reachedHere && Alpha(target.pixels[i]) == 0) target.pixels[i] = flooded.pixels[i];
    }
    return reached;
}

} // namespace tavorix
