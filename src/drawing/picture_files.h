#pragma once
// Saving the composed sheet as a picture file. The format follows the
// extension compared in upper case: ".PNG" PNG, ".GIF" GIF, ".JPG" and
// ".JPEG" JPEG, ".BMP" a Windows bitmap, ".SVG" and ".PDF" a vector figure
// (written by drawing/render). No other name is written: a picture is never
// stored under an extension that says another format. Files are written to a
// temporary name and renamed at the end, so a failed save keeps the old file.
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "core/atomic_file.h"
#include "core/outcome.h"
#include "drawing/pixel_buffer.h"

namespace tavorix {

enum class PictureFormat { Png, Gif, Jpeg, Bmp, Svg, Pdf };

// One entry of the save dialog's type list: its label and its extension.
struct TPictureType {
    const char* label; // UTF-8
    const char* extension;
    PictureFormat format;
};
// Every type the sheet really writes, in the order the list offers them.
std::span<const TPictureType> OfferedPictureTypes();
// The save dialog's filter, "Tout (...)|...|label|*.ext|...", Windows-1252;
// entry 0 is "Tout", entry i + 1 the type i of OfferedPictureTypes().
std::string PictureFilter();

// The format of a name by its extension; nothing for any other extension.
std::optional<PictureFormat> FormatForPath(const std::filesystem::path& path);

// The name a picture is saved under. A name whose extension is an offered
// type keeps it; any other name gets the extension of the type chosen in the
// list (filterEntry, 0 for "Tout", which gives ".png" to a name without
// extension). A name with an unknown extension and "Tout" chosen is refused
// with a message naming the types offered.
enum class PictureNameReason { Named, UnknownExtension };
struct PictureNameResult : Outcome<PictureNameReason> {
    std::filesystem::path path;
};
PictureNameResult PictureName(const std::filesystem::path& chosen, int filterEntry);

// An empty picture, one too large for its format or a name of no raster
// format is refused with a message.
[[nodiscard]] WriteResult SavePicture(const std::filesystem::path& path, const TPixelBuffer& picture);

// The writers on a stream; false when the picture cannot be written.
bool WritePng(std::ostream& out, const TPixelBuffer& picture); // RGBA, 8 bits a channel
bool WriteGif(std::ostream& out, const TPixelBuffer& picture); // 256-colour palette, alpha ignored
bool WriteJpeg(std::ostream& out, const TPixelBuffer& picture, int quality = 90);
bool WriteBmp(std::ostream& out, const TPixelBuffer& picture); // 24 bits, bottom-up

} // namespace tavorix
