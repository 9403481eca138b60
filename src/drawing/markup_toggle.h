#pragma once
// The toggle buttons of the text entry dialog type the label markup: pressing
// a button down gives its opening tag ("<b>"), releasing it the closing one
// ("</b>"). Down, or with nothing selected, the tag goes in at the caret and
// a selection is wrapped in the pair; released over a selection, the pair
// around it is taken away.
#include <string>
#include <string_view>

namespace tavorix {

struct TTextEdit {
    std::string text;
    int caret = 0;           // where the selection starts
    int selectionLength = 0; // 0 for none
    bool operator==(const TTextEdit&) const = default;
};

// openingTag is "<b>", "<i>", "<u>", "<sup>" or "<sub>".
TTextEdit ToggleTag(const TTextEdit& edit, std::string_view openingTag, bool down);

// "<b>" gives "</b>".
std::string ClosingTag(std::string_view openingTag);

} // namespace tavorix
