#include "drawing/render/drawing_figure.h"

#include "drawing/render/sheet_renderer.h"
#include "drawing/render/vector_figure.h"

namespace tavorix {

TFeuilleModele FigureSheet(const std::vector<TPlacedDessin>& drawings, int width, int height) {
    // The sheet keeps frames a little smaller than its surface; the surface
    // takes the figure's size once the objects are in.
    const int slack = static_cast<int>(kSurfaceSlack);
    TFeuilleModele sheet(width + slack, height + slack);
    sheet.AddDrawings(drawings, {});
    sheet.DeselectAll();
    sheet.ResizeSurface(width, height);
    return sheet;
}

QImage ComposeFigure(const std::vector<TPlacedDessin>& drawings, int width, int height) {
    return ComposeSheet(FigureSheet(drawings, width, height));
}

WriteResult SaveFigureAs(const std::vector<TPlacedDessin>& drawings, int width, int height,
                         const std::filesystem::path& path) {
    return SaveSheetAs(FigureSheet(drawings, width, height), path);
}

} // namespace tavorix
