// GIF through giflib, with a palette built from the picture's colours.
#include <gif_lib.h>

#include <vector>

#include "drawing/colour_palette.h"
#include "drawing/picture_files.h"

namespace tavorix {
namespace {

// giflib's output callback: UserData is the stream passed to EGifOpen. It returns 0 once the
// stream has failed, so giflib sees a short write.
int WriteToStream(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::ostream*>(gif->UserData);
    out->write(reinterpret_cast<const char*>(data), length);
    return *out ? length : 0;
}

// giflib wants a power of two from 2 to 256 entries.
int PaletteSize(std::size_t colours) {
    // The smallest power of two from 2 up that holds the colours: 5 colours give 8, and 0 or 1
    // colour give 2.
    int size = 2;
    while (static_cast<std::size_t>(size) < colours)
        size *= 2;
    return size;
}

} // namespace

bool WriteGif(std::ostream& out, const TPixelBuffer& picture) {
    if (picture.Empty()) return false;
    TIndexedPicture indexed = IndexColours(picture, 256);
    const int size = PaletteSize(indexed.palette.size());
    // Entries beyond the picture's palette stay black.
    std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < indexed.palette.size(); ++i)
        entries[i] = {static_cast<GifByteType>(Red(indexed.palette[i])),
                      static_cast<GifByteType>(Green(indexed.palette[i])),
                      static_cast<GifByteType>(Blue(indexed.palette[i]))};
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToStream, &error);
    if (!gif) return false;
    ColorMapObject* map = GifMakeMapObject(size, entries.data());
    // Screen of 8-bit colour resolution with background index 0, then one image covering the whole
    // picture, not interlaced, with no local colour map.
    bool ok = map && EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < picture.height; ++y)
        ok = EGifPutLine(gif, indexed.indices.data() + static_cast<std::size_t>(y) * picture.width, picture.width) ==
             GIF_OK;
    GifFreeMapObject(map);
    // The close is evaluated before ok, so it runs even after a failed step and the handle is
    // always released.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    return ok && static_cast<bool>(out);
}

} // namespace tavorix
