/*
 * Maps picture file names to formats and writes raster pictures. One table lists each type's
 * dialog label, extension and format. That table drives the dialog filter, the extension lookup,
 * the completion of names and the message that lists the offered extensions. SavePicture checks
 * the size and the format, then writes the file with WriteFileAtomically and the writer for that
 * format. SVG and PDF names are refused here.
 */
#include "drawing/picture_files.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/encoding.h"

namespace tavorix {
namespace {

// GIF and JPEG store sizes on 16 bits; libjpeg refuses more than 65500.
constexpr int kMaxDimension = 65500;

// extension() keeps the dot, so "carte.Png" gives ".PNG". Passing each byte through unsigned char
// keeps toupper defined for bytes above 127.
std::string UpperExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

// Row i is filter entry i + 1, and row 0 is the extension given to a name that has none, so the
// order matters.
constexpr TPictureType kPictureTypes[] = {
    {"Portable Network Graphics (*.png)", ".png", PictureFormat::Png},
    {"CompuServe GIF Image (*.gif)", ".gif", PictureFormat::Gif},
    {"Fichier image JPEG (*.jpg)", ".jpg", PictureFormat::Jpeg},
    {"Fichier image JPEG (*.jpeg)", ".jpeg", PictureFormat::Jpeg},
    {"Bitmaps (*.bmp)", ".bmp", PictureFormat::Bmp},
    {"Dessin vectoriel SVG (*.svg)", ".svg", PictureFormat::Svg},
    {"Document PDF (*.pdf)", ".pdf", PictureFormat::Pdf},
};

// Joins the extensions with ", " and puts " ou " before the last one. Three types would give ".a,
// .b ou .c".
std::string OfferedExtensionsText() {
    std::string text;
    const auto types = OfferedPictureTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i > 0) text += i + 1 == types.size() ? " ou " : ", ";
        text += types[i].extension;
    }
    return text;
}

} // namespace

std::span<const TPictureType> OfferedPictureTypes() { return kPictureTypes; }

std::string PictureFilter() {
    std::string patterns;
    for (const TPictureType& type : kPictureTypes)
        patterns += (patterns.empty() ? "*" : ";*") + std::string(type.extension);
    std::string filter = "Tout (" + patterns + ")|" + patterns;
    for (const TPictureType& type : kPictureTypes)
        filter += "|" + Fr(type.label) + "|*" + type.extension;
    return filter;
}

std::optional<PictureFormat> FormatForPath(const std::filesystem::path& path) {
    const std::string extension = UpperExtension(path);
    // Both sides are compared in upper case, so ".jpg", ".JPG" and ".Jpeg" all give Jpeg.
    for (const TPictureType& type : kPictureTypes) {
        std::string upper = type.extension;
        std::ranges::transform(upper, upper.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (extension == upper) return type.format;
    }
    return std::nullopt;
}

PictureNameResult PictureName(const std::filesystem::path& chosen, int filterEntry) {
    PictureNameResult result;
    result.path = chosen;
    // A known extension is kept whatever the list entry: "carte.gif" with PNG chosen stays a GIF.
    // SVG and PDF names also stop here.
    if (FormatForPath(chosen)) return result;
    // Entry 0, "Tout", gives -1 and falls through, as does any entry past the table.
    const int typeIndex = filterEntry - 1;
    if (typeIndex >= 0 && typeIndex < static_cast<int>(std::size(kPictureTypes))) {
        // The extension is appended, not replaced: "carte.txt" with entry 1 becomes
        // "carte.txt.png".
        result.path += kPictureTypes[typeIndex].extension;
        return result;
    }
    // Only "Tout" or an out-of-range entry reaches here. A bare name gets the first row's
    // extension.
    if (!chosen.has_extension()) {
        result.path += kPictureTypes[0].extension;
        return result;
    }
    result.reason = PictureNameReason::UnknownExtension;
    result.text = Fr("L'extension « ") + chosen.extension().string() +
                  Fr(" » n'est pas un type d'image proposé : nommez l'image en ") + OfferedExtensionsText() +
                  Fr(", ou choisissez son type dans la liste.");
    return result;
}

WriteResult SavePicture(const std::filesystem::path& path, const TPixelBuffer& picture) {
    // Empty() covers a zero width or height. The limit is the 16-bit cap of GIF and JPEG, lowered
    // for libjpeg.
    if (picture.Empty() || picture.width > kMaxDimension || picture.height > kMaxDimension)
        return {WriteReason::Failed,
                Fr("Impossible d'enregistrer ") + path.string() + Fr(" : taille d'image incorrecte")};
    const std::optional<PictureFormat> format = FormatForPath(path);
    // SVG and PDF are known formats, but they are vector files and this function does not write
    // them.
    if (!format || *format == PictureFormat::Svg || *format == PictureFormat::Pdf)
        return {WriteReason::Failed, Fr("Impossible d'enregistrer ") + path.string() +
                                         Fr(" : l'extension ne désigne aucun type d'image (") +
                                         OfferedExtensionsText() + ")"};
    // The lambda's bool tells WriteFileAtomically whether the write worked. The Svg and Pdf cases
    // return false so that the switch covers every format.
    return WriteFileAtomically(path, [&](std::ostream& out) {
        switch (*format) {
        case PictureFormat::Png:
            return WritePng(out, picture);
        case PictureFormat::Gif:
            return WriteGif(out, picture);
        case PictureFormat::Jpeg:
            return WriteJpeg(out, picture);
        case PictureFormat::Bmp:
            return WriteBmp(out, picture);
        case PictureFormat::Svg:
        case PictureFormat::Pdf:
            break;
        }
        return false;
    });
}

} // namespace tavorix
