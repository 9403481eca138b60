/*
 * Splits a line of label markup into runs of text that share one style. A fixed table of ten tags
 * maps each tag to one effect: it sets or clears a style bit, or it sets the script position.
 * ParseMarkupLine reads the line one character at a time. When a tag matches, it closes the text
 * gathered so far with the state in force, applies the tag, and then steps over it. StripMarkup
 * runs the same parse from a default state and joins the texts of the runs.
 */
#include "drawing/markup.h"

#include <array>

#include "drawing/dessin.h"

namespace tavorix {
namespace {

enum class TagEffect { SetStyle, ClearStyle, Raise, Lower, Restore };

struct Tag {
    std::string_view text;
    TagEffect effect;
    std::uint8_t bit;
};

constexpr std::array<Tag, 10> kTags{{
    {"<b>", TagEffect::SetStyle, kFontBold},
    {"</b>", TagEffect::ClearStyle, kFontBold},
    {"<i>", TagEffect::SetStyle, kFontItalic},
    {"</i>", TagEffect::ClearStyle, kFontItalic},
    {"<u>", TagEffect::SetStyle, kFontUnderline},
    {"</u>", TagEffect::ClearStyle, kFontUnderline},
    {"<sup>", TagEffect::Raise, 0},
    {"</sup>", TagEffect::Restore, 0},
    {"<sub>", TagEffect::Lower, 0},
    {"</sub>", TagEffect::Restore, 0},
}};

// Tries each table entry at position. substr stops at the end of the line, so a tag cut off there
// matches nothing. No tag is a prefix of another, so the order of the table does not change the
// result.
const Tag* TagAt(std::string_view line, std::size_t position) {
    for (const Tag& tag : kTags)
        if (line.substr(position, tag.text.size()) == tag.text) return &tag;
    return nullptr;
}

void Apply(const Tag& tag, TMarkupState& state) {
    switch (tag.effect) {
    case TagEffect::SetStyle:
        state.style |= tag.bit;
        break;
    case TagEffect::ClearStyle:
        // ~ promotes the bit to int, so the result is cast back to 8 bits before the mask.
        state.style &= static_cast<std::uint8_t>(~tag.bit);
        break;
    case TagEffect::Raise:
        state.script = ScriptPosition::Superscript;
        break;
    case TagEffect::Lower:
        state.script = ScriptPosition::Subscript;
        break;
    // Both closing script tags reset to Normal and nothing nests: in "<sup>a<sub>b</sup>c", "c" is
    // Normal.
    case TagEffect::Restore:
        state.script = ScriptPosition::Normal;
        break;
    }
}

} // namespace

std::vector<TTextRun> ParseMarkupLine(std::string_view line, TMarkupState& state) {
    std::vector<TTextRun> runs;
    std::string pending;
    // Each run carries the state from before the tag that ends it, because flush runs before
    // Apply. For example, "H<sub>2</sub>O" gives "H" Normal, "2" Subscript and "O" Normal.
    auto flush = [&] {
        if (!pending.empty()) runs.push_back({pending, state});
        pending.clear();
    };
    for (std::size_t i = 0; i < line.size();) {
        const Tag* tag = line[i] == '<' ? TagAt(line, i) : nullptr;
        if (!tag) {
            // A lone '<' or an unknown tag is kept as text.
            pending += line[i++];
            continue;
        }
        flush();
        Apply(*tag, state);
        i += tag->text.size();
    }
    flush();
    return runs;
}

std::string StripMarkup(std::string_view line) {
    TMarkupState state;
    std::string text;
    // Starts from a default state, so tags left open in the line do not change the text returned.
    for (const TTextRun& run : ParseMarkupLine(line, state))
        text += run.text;
    return text;
}

} // namespace tavorix
