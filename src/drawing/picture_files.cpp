#include "drawing/picture_files.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/encoding.h"

namespace tavorix {
namespace {

// GIF and JPEG store sizes on 16 bits; libjpeg refuses more than 65500.
constexpr int kMaxDimension = 65500;

std::string UpperExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

} // namespace

PictureFormat FormatForPath(const std::filesystem::path& path) {
    const std::string extension = UpperExtension(path);
    if (extension == ".GIF") return PictureFormat::Gif;
    if (extension == ".JPG") return PictureFormat::Jpeg;
    if (extension == ".PNG") return PictureFormat::Png;
    return PictureFormat::Bmp;
}

WriteResult SavePicture(const std::filesystem::path& path, const TPixelBuffer& picture) {
    if (picture.Empty() || picture.width > kMaxDimension || picture.height > kMaxDimension)
        return {false, Fr("Impossible d'enregistrer ") + path.string() + Fr(" : taille d'image incorrecte")};
    const PictureFormat format = FormatForPath(path);
    return WriteFileAtomically(path, [&](std::ostream& out) {
        switch (format) {
        case PictureFormat::Png:
            return WritePng(out, picture);
        case PictureFormat::Gif:
            return WriteGif(out, picture);
        case PictureFormat::Jpeg:
            return WriteJpeg(out, picture);
        case PictureFormat::Bmp:
            return WriteBmp(out, picture);
        }
        return false;
    });
}

} // namespace tavorix
