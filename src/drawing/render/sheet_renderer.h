#pragma once
// The composed sheet: the background and every item as the sheet shows them,
// without selection handles. This is what "Copier", the picture files and
// printing use.
#include <QImage>
#include <QPainter>

#include <filesystem>

#include "core/atomic_file.h"
#include "drawing/sheet_model.h"

namespace tavorix {

QImage ComposeSheet(const TFeuilleModele& sheet);
// The same on any painter (a picture, an SVG or a PDF): maps as lines and
// arcs; on a vector figure the drawings are strokes, fills and text too.
void PaintSheet(QPainter& painter, const TFeuilleModele& sheet);

// Saves the composed sheet by the name's extension (see picture_files.h).
[[nodiscard]] WriteResult SaveSheetPicture(const TFeuilleModele& sheet, const std::filesystem::path& path);

// The measure the sheet uses to size new texts.
TextMeasure LabelMeasure();

} // namespace tavorix
