// The drawing engine's heavy steps on a full-screen sheet: the flood of a
// large shape, the palette of a GIF, and the map of a plasmid with many cuts.
#include <benchmark/benchmark.h>

#include <sstream>

#include "drawing/colour_palette.h"
#include "drawing/flood_fill.h"
#include "drawing/map_primitives.h"
#include "drawing/picture_files.h"

namespace {

using namespace tavorix;

// A 1920 × 1080 picture with a one-pixel frame at its edge.
TPixelBuffer FramedScreen() {
    TPixelBuffer picture(1920, 1080, 0);
    for (int x = 0; x < picture.width; ++x)
        picture.At(x, 0) = picture.At(x, picture.height - 1) = 0xFF000000;
    for (int y = 0; y < picture.height; ++y)
        picture.At(0, y) = picture.At(picture.width - 1, y) = 0xFF000000;
    return picture;
}

void BM_FloodFillScreen(benchmark::State& state) {
    const TPixelBuffer frame = FramedScreen();
    for (auto _ : state) {
        TPixelBuffer picture = frame;
        benchmark::DoNotOptimize(FloodFill(picture, 10, 10, kFillObliqueGrid, 0xFFFF0000));
    }
    state.SetItemsProcessed(state.iterations() * frame.width * frame.height);
}
BENCHMARK(BM_FloodFillScreen)->Unit(benchmark::kMillisecond);

// An anti-aliased looking picture: many shades, as a sheet with maps and text.
TPixelBuffer ManyColours() {
    TPixelBuffer picture(1920, 1080);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = Argb(255, (x * 7) & 0xFF, (y * 3) & 0xFF, ((x + y) * 5) & 0xFF);
    return picture;
}

void BM_GifScreen(benchmark::State& state) {
    const TPixelBuffer picture = ManyColours();
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(WriteGif(out, picture));
    }
}
BENCHMARK(BM_GifScreen)->Unit(benchmark::kMillisecond);

void BM_PngScreen(benchmark::State& state) {
    const TPixelBuffer picture = ManyColours();
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(WritePng(out, picture));
    }
}
BENCHMARK(BM_PngScreen)->Unit(benchmark::kMillisecond);

void BM_MapOfAPlasmidWithManyCuts(benchmark::State& state) {
    TInFoSequence info;
    info.length = 100000;
    info.circular = true;
    TCoupEnzR enzyme;
    enzyme.Affichee = true;
    for (int c = 1; c <= info.length; c += 37)
        enzyme.PosCoupures.push_back(c);
    for (int e = 0; e < 10; ++e)
        info.enzymes.push_back(enzyme);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildMapPrimitives(info, {0, 0, 1000, 1000}));
}
BENCHMARK(BM_MapOfAPlasmidWithManyCuts)->Unit(benchmark::kMillisecond);

} // namespace
