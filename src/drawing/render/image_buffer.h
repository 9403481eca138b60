#pragma once
// Between Qt's pictures and the engine's pixel buffers (both 32-bit ARGB,
// not premultiplied).
#include <QImage>

#include "drawing/pixel_buffer.h"

namespace tavorix {

TPixelBuffer ToPixelBuffer(const QImage& image);
QImage ToQImage(const TPixelBuffer& buffer);

} // namespace tavorix
