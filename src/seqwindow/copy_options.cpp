/*
 * Pure rules for the copy dialog's controls: numbers are clamped to their ranges, keys are
 * filtered for the portions field, and the dialog's height is chosen.
 */
#include "seqwindow/copy_options.h"

#include <algorithm>

namespace tavorix {

TCopyOptions Validated(TCopyOptions options) {
    // Out-of-range values are clamped, not refused: 250 characters per line becomes 200.
    options.charactersPerLine = std::clamp(options.charactersPerLine, kMinCharactersPerLine, kMaxCharactersPerLine);
    options.spacing = std::clamp(options.spacing, kMinSpacing, kMaxSpacing);
    return options;
}

std::string PortionsAfterKey(const std::string& portions, char key) {
    // Backspace on an empty field leaves it empty.
    if (key == kBackspace) return portions.empty() ? portions : portions.substr(0, portions.size() - 1);
    const bool accepted = (key >= '0' && key <= '9') || key == ' ' || key == ',' || key == '-';
    return accepted ? portions + key : portions;
}

int CopyDialogHeight(bool portionsShown) { return portionsShown ? 290 : 238; }

} // namespace tavorix
