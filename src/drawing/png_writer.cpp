// PNG through libpng. libpng reports errors by longjmp, so the writing
// function keeps only plain locals between setjmp and the end.
#include <png.h>

#include <csetjmp>
#include <vector>

#include "drawing/picture_files.h"

namespace tavorix {
namespace {

// libpng's write callback. The stream is the io pointer set in Encode. On a failed write,
// png_error jumps back to the setjmp in Encode, which then returns false.
void WriteToStream(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::ostream*>(png_get_io_ptr(png));
    out->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
    if (!*out) png_error(png, "write failed");
}

void FlushStream(png_structp png) { static_cast<std::ostream*>(png_get_io_ptr(png))->flush(); }

// Reorders each ARGB pixel into libpng's R, G, B, A bytes at 8 bits a channel. The alpha stays
// straight, as in the buffer.
std::vector<png_byte> RgbaRows(const TPixelBuffer& picture) {
    std::vector<png_byte> bytes;
    bytes.reserve(picture.pixels.size() * 4);
    for (std::uint32_t p : picture.pixels) {
        bytes.push_back(static_cast<png_byte>(Red(p)));
        bytes.push_back(static_cast<png_byte>(Green(p)));
        bytes.push_back(static_cast<png_byte>(Blue(p)));
        bytes.push_back(static_cast<png_byte>(Alpha(p)));
    }
    return bytes;
}

// The row pointers are built by the caller, so no object with a destructor lives across setjmp.
bool Encode(std::ostream& out, const TPixelBuffer& picture, std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 on the first pass and nonzero after a png_error jump. Both then go through
    // the same cleanup, which also covers a null info.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, WriteToStream, FlushStream);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Writes every row at once from the row pointers.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool WritePng(std::ostream& out, const TPixelBuffer& picture) {
    if (picture.Empty()) return false;
    std::vector<png_byte> bytes = RgbaRows(picture);
    // Each pointer aims into the one byte vector: row y starts at y × width × 4, so with width 10,
    // row 2 starts at byte 80.
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        rows[y] = bytes.data() + static_cast<std::size_t>(y) * picture.width * 4;
    // The stream is checked again, because FlushStream does not report a failed flush.
    return Encode(out, picture, rows) && static_cast<bool>(out);
}

} // namespace tavorix
