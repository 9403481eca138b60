#pragma once
// The fill of a closed shape: a flood over the still fully transparent pixels
// of the shape's own picture, bounded by its outline, painting a pattern.
#include <cstdint>

#include "drawing/dessin.h"
#include "drawing/pixel_buffer.h"

namespace tavorix {

// The sheet's hatch step in pixels; the oblique fills use it times the square
// root of 2, rounded, so that their stripes are as far apart as the straight ones.
constexpr int kHatchStep = 5;
int HatchStepFor(int pattern, int step = kHatchStep);

// Whether the pattern paints the pixel at column x, row y of the picture.
bool PatternSelects(int pattern, int x, int y, int step);

// A pixel the flood reached that the pattern leaves out: white, alpha 1, so
// that it looks empty yet is never visited again.
constexpr std::uint32_t kFloodMarker = 0x01FFFFFF;

// Floods from (x, y) to the four neighbours, breadth first, over pixels of
// alpha 0 whatever their colour; each pixel reached is painted at once, in
// colour where the pattern selects it, else with kFloodMarker. Nothing
// happens for "Vide", a start outside the picture or on a non-transparent
// pixel. Returns the number of pixels reached.
int FloodFill(TPixelBuffer& picture, int x, int y, int pattern, std::uint32_t colour, int step = kHatchStep);

// Fills target with the flood that boundary's outline bounds: used when the
// outline drawn on target has gaps (dashes) through which a flood would leak.
// Both pictures have the same size.
int FloodFillWithin(TPixelBuffer& target, const TPixelBuffer& boundary, int x, int y, int pattern, std::uint32_t colour,
                    int step = kHatchStep);

} // namespace tavorix
