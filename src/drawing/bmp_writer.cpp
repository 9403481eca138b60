// Windows bitmap: 24 bits a pixel, rows bottom-up, each padded to 4 bytes.
#include <array>
#include <vector>

#include "drawing/picture_files.h"

namespace tavorix {
namespace {

// Writes value little-endian, low byte first, into `bytes` consecutive cells from `at`: 54 over 4
// bytes gives 54, 0, 0, 0.
template <std::size_t N> void Put(std::array<char, N>& header, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

bool WriteBmp(std::ostream& out, const TPixelBuffer& picture) {
    if (picture.Empty()) return false;
    // Each row holds 3 bytes a pixel, rounded up to a multiple of 4: a width of 5 gives 15, then
    // (15 + 3) & ~3 = 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
    const std::uint64_t imageBytes = static_cast<std::uint64_t>(rowBytes) * picture.height;
    // The file-size field is 32 bits, so a picture whose 54-byte header plus pixel data would not
    // fit in it is refused.
    if (imageBytes + 54 > 0xFFFFFFFFull) return false;
    std::array<char, 54> header{};
    header[0] = 'B';
    header[1] = 'M';
    Put(header, 2, static_cast<std::uint32_t>(54 + imageBytes), 4);
    Put(header, 10, 54, 4); // pixel data offset
    Put(header, 14, 40, 4); // BITMAPINFOHEADER
    Put(header, 18, static_cast<std::uint32_t>(picture.width), 4);
    Put(header, 22, static_cast<std::uint32_t>(picture.height), 4);
    Put(header, 26, 1, 2);  // planes
    Put(header, 28, 24, 2); // bits per pixel
    Put(header, 34, static_cast<std::uint32_t>(imageBytes), 4);
    Put(header, 38, 3780, 4); // 96 dots per inch
    Put(header, 42, 3780, 4);
    out.write(header.data(), header.size());
    // The padding bytes are zeroed here once and never rewritten, since the loop below sets only
    // the 3 × width pixel bytes.
    std::vector<char> row(rowBytes, 0);
    // Rows are written from the bottom of the picture up.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            // Each pixel is stored blue, green, red.
            row[x * 3] = static_cast<char>(Blue(p));
            row[x * 3 + 1] = static_cast<char>(Green(p));
            row[x * 3 + 2] = static_cast<char>(Red(p));
        }
        out.write(row.data(), row.size());
    }
    // False when any write failed.
    return static_cast<bool>(out);
}

} // namespace tavorix
