// JPEG through libjpeg, compressed in memory then copied to the stream.
// libjpeg's default error handler ends the process: ours jumps back instead.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <vector>

#include "drawing/picture_files.h"

namespace tavorix {
namespace {

// base must stay the first member: libjpeg only holds a pointer to base, and JumpBack casts that
// pointer back to the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces error_exit: control returns to the setjmp in Compress instead of ending the process.
[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

// Warnings and trace messages are dropped.
void SilentMessage(j_common_ptr) {}

// Alpha is dropped; each pixel becomes three bytes, red, green, blue.
std::vector<JSAMPLE> RgbRow(const TPixelBuffer& picture, int y) {
    std::vector<JSAMPLE> row;
    row.reserve(static_cast<std::size_t>(picture.width) * 3);
    for (int x = 0; x < picture.width; ++x) {
        const std::uint32_t p = picture.At(x, y);
        row.push_back(static_cast<JSAMPLE>(Red(p)));
        row.push_back(static_cast<JSAMPLE>(Green(p)));
        row.push_back(static_cast<JSAMPLE>(Blue(p)));
    }
    return row;
}

// Compresses into a buffer that libjpeg allocates; the caller frees it.
bool Compress(const TPixelBuffer& picture, int quality, std::vector<JSAMPLE>& rgb, unsigned char** buffer,
              unsigned long* size) {
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpBack;
    errors.base.output_message = SilentMessage;
    // setjmp returns nonzero only when JumpBack fires; the object is then destroyed, and any
    // buffer already allocated is still freed by WriteJpeg.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation tables to baseline values.
    jpeg_set_quality(&info, quality, TRUE);
    // Full colour resolution: the sheet is thin coloured strokes on white,
    // which halved chroma would smear.
    info.comp_info[0].h_samp_factor = 1;
    // jpeg_set_defaults gives luminance 2 by 2 and chroma 1 by 1; with luminance at 1 too, the
    // factors are equal and no chroma is subsampled.
    info.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
    // rgb holds every row back to back, width × 3 bytes apart; one scanline is written per call.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rgb.data() + info.next_scanline * stride;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool WriteJpeg(std::ostream& out, const TPixelBuffer& picture, int quality) {
    if (picture.Empty()) return false;
    // The whole picture is converted first so that Compress can address any row by offset.
    std::vector<JSAMPLE> rgb;
    rgb.reserve(static_cast<std::size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y) {
        const std::vector<JSAMPLE> row = RgbRow(picture, y);
        rgb.insert(rgb.end(), row.begin(), row.end());
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool compressed = Compress(picture, quality, rgb, &buffer, &size);
    if (compressed) out.write(reinterpret_cast<const char*>(buffer), static_cast<std::streamsize>(size));
    // Freed on both outcomes; free of a null buffer does nothing.
    std::free(buffer);
    // Success needs the compression and the stream to still be good after the write.
    return compressed && static_cast<bool>(out);
}

} // namespace tavorix
