/*
 * Edits label text when a markup toggle button changes state. ToggleTag first keeps the caret and
 * the selection inside the text. It then either inserts a tag at the caret (and wraps a selection
 * when pressed) or removes the pair around a selection when released. ClosingTag gives "</sup>"
 * for "<sup>" by putting '/' after the first character.
 */
#include "drawing/markup_toggle.h"

#include <algorithm>

namespace tavorix {

std::string ClosingTag(std::string_view openingTag) {
    std::string closing(openingTag);
    closing.insert(1, "/");
    return closing;
}

namespace {

// A caret and a length kept within the text.
TTextEdit Clamped(TTextEdit edit) {
    const int size = static_cast<int>(edit.text.size());
    edit.caret = std::clamp(edit.caret, 0, size);
    // The length is limited to what follows the caret, so caret + length never passes the end.
    // With size 5, caret 3 and length 9, the length becomes 2.
    edit.selectionLength = std::clamp(edit.selectionLength, 0, size - edit.caret);
    return edit;
}

TTextEdit Insert(TTextEdit edit, std::string_view tag, bool down) {
    const std::size_t at = static_cast<std::size_t>(edit.caret);
    const std::string inserted = down ? std::string(tag) : ClosingTag(tag);
    // The closing tag goes in first, so the caret offset still points where the opening tag
    // belongs. For "abc" with caret 1 and length 1, the result is "a<b>b</b>c" with caret 4, so
    // "b" is still selected.
    if (edit.selectionLength > 0 && down)
        edit.text.insert(at + static_cast<std::size_t>(edit.selectionLength), ClosingTag(tag));
    edit.text.insert(at, inserted);
    // When released with no selection, only the closing tag goes in, and the caret moves past it.
    edit.caret += static_cast<int>(inserted.size());
    return edit;
}

TTextEdit Unwrap(TTextEdit edit, std::string_view tag) {
    const std::string closing = ClosingTag(tag);
    const std::size_t after = static_cast<std::size_t>(edit.caret + edit.selectionLength);
    // The closing tag is removed first, so the positions before it stay valid. Each tag is removed
    // only if it is really there.
    if (edit.text.compare(after, closing.size(), closing) == 0) edit.text.erase(after, closing.size());
    const std::size_t start = static_cast<std::size_t>(edit.caret);
    // The size test keeps start - tag.size() from going below zero.
    if (start >= tag.size() && edit.text.compare(start - tag.size(), tag.size(), tag) == 0) {
        edit.text.erase(start - tag.size(), tag.size());
        edit.caret -= static_cast<int>(tag.size());
    }
    return edit;
}

} // namespace

TTextEdit ToggleTag(const TTextEdit& edit, std::string_view openingTag, bool down) {
    const TTextEdit start = Clamped(edit);
    if (down || start.selectionLength == 0) return Insert(start, openingTag, down);
    return Unwrap(start, openingTag);
}

} // namespace tavorix
