/*
 * Copies pixels row by row between a QImage and a TPixelBuffer. The source picture is first
 * converted to 32-bit ARGB, so that each row holds width 32-bit words on both sides.
 */
#include "drawing/render/image_buffer.h"

#include <cstring>

namespace tavorix {

TPixelBuffer ToPixelBuffer(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    TPixelBuffer buffer(argb.width(), argb.height());
    for (int y = 0; y < buffer.height; ++y)
        std::memcpy(&buffer.At(0, y), argb.constScanLine(y), sizeof(std::uint32_t) * buffer.width);
    return buffer;
}

QImage ToQImage(const TPixelBuffer& buffer) {
    QImage image(buffer.width, buffer.height, QImage::Format_ARGB32);
    for (int y = 0; y < buffer.height; ++y)
        std::memcpy(image.scanLine(y), buffer.pixels.data() + static_cast<std::size_t>(y) * buffer.width,
                    sizeof(std::uint32_t) * buffer.width);
    return image;
}

} // namespace tavorix
