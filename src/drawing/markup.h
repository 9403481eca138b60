#pragma once
// The small markup of the sheet's texts: "<b>", "<i>", "<u>" set a style and
// "</b>", "</i>", "</u>" clear it; "<sup>" and "<sub>" make the text smaller
// and raised or lowered, "</sup>" and "</sub>" bring back the base size and
// baseline. Tags are matched exactly (lower case, no blank); any other "<" is
// ordinary text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorix {

enum class ScriptPosition : std::uint8_t { Normal, Superscript, Subscript };

// The style in force at a point of a label.
struct TMarkupState {
    std::uint8_t style = 0; // FontStyleBit set added to the label's font
    ScriptPosition script = ScriptPosition::Normal;
    bool operator==(const TMarkupState&) const = default;
};

// A stretch of text drawn in one style.
struct TTextRun {
    std::string text;
    TMarkupState state;
    bool operator==(const TTextRun&) const = default;
};

// Splits one line at its tags into runs of text, starting from state and
// leaving in it the style in force at the end of the line (a tag left open
// stays in force on the next lines, as the label keeps one font). Empty runs
// are left out.
std::vector<TTextRun> ParseMarkupLine(std::string_view line, TMarkupState& state);

// The text of a line without its tags.
std::string StripMarkup(std::string_view line);

} // namespace tavorix
