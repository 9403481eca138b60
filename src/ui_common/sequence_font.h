#pragma once
// The font of residue rows and rulers: "Courier" 10 points bold. "Courier"
// is made to resolve to Liberation Mono (metric-compatible with Courier New)
// so that every machine measures the same widths.
#include <QFont>

namespace tavorix {

// Registers the substitution; called once after the application exists.
void InstallFontSubstitutions();
QFont SequenceFont();
QFont StrandLabelFont(); // the same, bold italic

} // namespace tavorix
