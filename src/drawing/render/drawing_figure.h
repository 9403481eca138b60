#pragma once
// A figure made of drawing objects alone (a tree from its window), on a
// white ground of its own size: composed as a picture for the clipboard, or
// saved by the extension of the file, SVG and PDF as vector figures
// (strokes and text), the others as the drawing sheet saves its pictures.
#include <QImage>

#include <filesystem>
#include <vector>

#include "core/atomic_file.h"
#include "drawing/dessin.h"
#include "drawing/sheet_model.h"

namespace tavorix {

// The objects on a sheet exactly width × height, none selected.
TFeuilleModele FigureSheet(const std::vector<TPlacedDessin>& drawings, int width, int height);

QImage ComposeFigure(const std::vector<TPlacedDessin>& drawings, int width, int height);

[[nodiscard]] WriteResult SaveFigureAs(const std::vector<TPlacedDessin>& drawings, int width, int height,
                                       const std::filesystem::path& path);

} // namespace tavorix
