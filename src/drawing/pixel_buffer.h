#pragma once
// A 32-bit picture as the engine handles it: rows top to bottom, one ARGB
// value per pixel with the alpha in the top byte (not premultiplied).
#include <cstdint>
#include <vector>

namespace tavorix {

constexpr std::uint32_t Alpha(std::uint32_t argb) { return argb >> 24; }
constexpr std::uint32_t Red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
constexpr std::uint32_t Green(std::uint32_t argb) { return (argb >> 8) & 0xFF; }
constexpr std::uint32_t Blue(std::uint32_t argb) { return argb & 0xFF; }
constexpr std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

struct TPixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    TPixelBuffer() = default;
    TPixelBuffer(int w, int h, std::uint32_t fill = 0)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    bool Empty() const { return width == 0 || height == 0; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const TPixelBuffer&) const = default;
};

} // namespace tavorix
