#pragma once
// The colour and font choosers of the drawing sheet and its dialogs, behind
// functions that tests replace with fixed answers.
#include <QFont>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include "drawing/dessin.h"

namespace tavorix {

// The colour chosen (opaque ARGB), or nothing when cancelled.
using ColourChooser = std::function<std::optional<std::uint32_t>(std::uint32_t current)>;
using FontChooser = std::function<std::optional<TFontChoice>(const TFontChoice& current)>;

ColourChooser SystemColourChooser(QWidget* parent);
FontChooser SystemFontChooser(QWidget* parent);

QFont ToQFont(const TFontChoice& font);
TFontChoice FromQFont(const QFont& font);

} // namespace tavorix
