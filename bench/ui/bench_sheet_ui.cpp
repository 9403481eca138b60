// The drawing sheet as the window repaints it, offscreen: a sheet holding the
// circular map of a 5 Mb genome with 2,000 cuts and 200 annotations, painted
// once, then (a) repainted into an image of the sheet's size, and (b) one drag
// frame, the selected map moved through the sheet's mouse rules and the sheet
// repainted (goal for both: under 16 ms). The first paint, which draws the map,
// is measured beside them for comparison.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdint>

#include "drawing/render/sheet_painter.h"
#include "drawing/sheet_model.h"
#include "drawing/sheet_mouse.h"

namespace {

using namespace tavorix;

constexpr int kGenome = 5'000'000;
constexpr int kSheetWidth = 1400;
constexpr int kSheetHeight = 900;
constexpr double kMapSize = 800;

// A circular 5 Mb molecule with 10 enzymes of 200 cuts each, spread by a
// fixed pseudo-random walk, and 200 annotations on 4 rings, some with arrows
// and limits.
TInFoSequence Genome() {
    TInFoSequence info;
    info.name = "genome";
    info.length = kGenome;
    info.circular = true;
    std::uint64_t x = 7;
    auto next = [&x](int below) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((x >> 33) % static_cast<std::uint64_t>(below));
    };
    const std::uint32_t colours[] = {0xFF00A000, 0xFFC00000, 0xFF0000C0, 0xFF808000, 0xFF008080};
    for (int e = 0; e < 10; ++e) {
        TCoupEnzR enzyme;
        enzyme.Nom = "E" + std::to_string(e);
        enzyme.Affichee = true;
        enzyme.Couleur = colours[e % 5];
        for (int c = 0; c < 200; ++c)
            enzyme.PosCoupures.push_back(1 + next(kGenome));
        enzyme.NbCoupures = static_cast<int>(enzyme.PosCoupures.size());
        info.enzymes.push_back(enzyme);
    }
    for (int a = 0; a < 200; ++a) {
        TAnnotation annotation;
        annotation.label = "gene" + std::to_string(a);
        annotation.first = 1 + a * (kGenome / 200) + next(5'000);
        annotation.last = annotation.first + 2'000 + next(20'000);
        annotation.colour = colours[a % 5];
        annotation.limits = a % 2;
        annotation.arrow = static_cast<std::uint8_t>(a % 4);
        annotation.offset = 12 + 8 * (a % 4);
        info.annotations.push_back(annotation);
    }
    return info;
}

struct Sheet {
    TFeuilleModele model{kSheetWidth, kSheetHeight};
    int map = model.AddSequenceMap(Genome(), kMapSize, kMapSize);
    TSheetPainter painter;
    QImage image{kSheetWidth, kSheetHeight, QImage::Format_ARGB32_Premultiplied};

    void Repaint() {
        QPainter on(&image);
        painter.Paint(on, model);
    }
};

void BM_SheetFirstPaint5MbMap(benchmark::State& state) {
    Sheet sheet;
    for (auto _ : state) {
        TSheetPainter fresh;
        QPainter on(&sheet.image);
        fresh.Paint(on, sheet.model);
    }
    state.counters["cuts"] = 2000;
    state.counters["annotations"] = 200;
}
BENCHMARK(BM_SheetFirstPaint5MbMap)->Unit(benchmark::kMillisecond);

void BM_SheetRepaint5MbMap(benchmark::State& state) {
    Sheet sheet;
    sheet.Repaint();
    for (auto _ : state) {
        sheet.Repaint();
        benchmark::ClobberMemory();
    }
    state.counters["pictures"] = static_cast<double>(sheet.painter.CachedPictures());
}
BENCHMARK(BM_SheetRepaint5MbMap)->Unit(benchmark::kMillisecond);

void BM_SheetDragFrame5MbMap(benchmark::State& state) {
    Sheet sheet;
    sheet.Repaint();
    TSheetMouse mouse;
    const TRectF start = sheet.model.FrameRect(sheet.map);
    const TPointF press{start.left + start.width / 2, start.top + start.height / 2};
    if (mouse.Press(sheet.model, press) != PressOutcome::Selected) {
        state.SkipWithError("the press did not select the map");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // Back and forth over 100 pixels, 5 pixels a frame.
        step = (step + 1) % 40;
        const double shift = 5.0 * (step < 20 ? step : 40 - step);
        if (!mouse.Move(sheet.model, {press.x + shift, press.y + shift / 2})) {
            state.SkipWithError("the move was not a drag");
            return;
        }
        sheet.Repaint();
        benchmark::ClobberMemory();
    }
    (void)mouse.Release(sheet.model, press);
    state.counters["pictures"] = static_cast<double>(sheet.painter.CachedPictures());
}
BENCHMARK(BM_SheetDragFrame5MbMap)->Unit(benchmark::kMillisecond);

} // namespace
