#pragma once
// The palette of a GIF picture, built from the picture's own colours: exact
// when it holds 256 colours or fewer, else reduced by median cut.
#include <cstdint>
#include <vector>

#include "drawing/pixel_buffer.h"

namespace tavorix {

struct TIndexedPicture {
    std::vector<std::uint32_t> palette; // RGB (alpha byte 0), 1 to 256 entries
    std::vector<std::uint8_t> indices;  // one per pixel, rows top to bottom
};

// Alpha is ignored: the sheet is composed on an opaque background.
TIndexedPicture IndexColours(const TPixelBuffer& picture, std::size_t maxColours = 256);

} // namespace tavorix
