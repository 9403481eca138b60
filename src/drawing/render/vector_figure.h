#pragma once
// The composed sheet as a vector figure, SVG or PDF, so that a map keeps
// sharp lines at any size in a worksheet. Maps, shapes and lines are drawn
// as strokes and fills, labels as text (SVG <text> elements; in a PDF with
// their fonts embedded). The file is written
// to a temporary name and renamed, so a failed save keeps the old file.
#include <filesystem>
#include <optional>

#include "core/atomic_file.h"
#include "drawing/sheet_model.h"

namespace tavorix {

enum class VectorFormat { Svg, Pdf };

// ".SVG" or ".PDF", compared in upper case; nothing for the picture formats.
std::optional<VectorFormat> VectorFormatForPath(const std::filesystem::path& path);

[[nodiscard]] WriteResult SaveSheetFigure(const TFeuilleModele& sheet, const std::filesystem::path& path,
                                          VectorFormat format);

// "&Enregistrer comme fichier d'image...": a vector figure by the extension,
// else a picture by the picture formats' rules.
[[nodiscard]] WriteResult SaveSheetAs(const TFeuilleModele& sheet, const std::filesystem::path& path);

} // namespace tavorix
