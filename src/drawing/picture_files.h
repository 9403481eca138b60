#pragma once
// Saving the composed sheet as a picture file. The format follows the
// extension compared in upper case: ".PNG" PNG, ".GIF" GIF, ".JPG" JPEG, and
// anything else (".jpeg" included) a Windows bitmap. Files are written to a
// temporary name and renamed at the end, so a failed save keeps the old file.
#include <filesystem>
#include <ostream>

#include "core/atomic_file.h"
#include "drawing/pixel_buffer.h"

namespace tavorix {

enum class PictureFormat { Png, Gif, Jpeg, Bmp };

PictureFormat FormatForPath(const std::filesystem::path& path);

// An empty picture or one too large for its format is refused with a message.
[[nodiscard]] WriteResult SavePicture(const std::filesystem::path& path, const TPixelBuffer& picture);

// The writers on a stream; false when the picture cannot be written.
bool WritePng(std::ostream& out, const TPixelBuffer& picture); // RGBA, 8 bits a channel
bool WriteGif(std::ostream& out, const TPixelBuffer& picture); // 256-colour palette, alpha ignored
bool WriteJpeg(std::ostream& out, const TPixelBuffer& picture, int quality = 90);
bool WriteBmp(std::ostream& out, const TPixelBuffer& picture); // 24 bits, bottom-up

} // namespace tavorix
