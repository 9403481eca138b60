#pragma once
// How well a text colour reads on its background: the contrast ratio of two
// colours from their relative luminances (the WCAG definition), and the
// shade of a colour that reads on a background.
#include <cstdint>

namespace tavorix {

// The least contrast ratio at which a text reads on its background.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an ARGB colour (alpha ignored), 0 for black to 1 for white.
double RelativeLuminance(std::uint32_t argb);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 for equal colours, 21 for black on white.
double ContrastRatio(std::uint32_t a, std::uint32_t b);

// `wanted` when it reads on `background` with at least `least` contrast,
// else the nearest shade of it towards black or white (whichever contrasts
// more with the background) that does. The alpha of `wanted` is kept.
std::uint32_t ReadableOn(std::uint32_t background, std::uint32_t wanted, double least = kReadableContrast);

} // namespace tavorix
