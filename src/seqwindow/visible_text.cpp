/*
 * Builds the characters of one row that fall in the sequence area, and marks them against a
 * reference row in comparison mode. VisibleText picks a linear or a circular reading. Both
 * readings fetch one row character per visible column, so the cost follows the view and not the
 * row. MarkSingle and MarkTriplets then rewrite, in place, a text already built, over the columns
 * both texts share.
 */
#include "seqwindow/visible_text.h"

#include <algorithm>

namespace tavorix {
namespace {

std::string LinearVisible(const TRowText& row, const VisibleTextParams& p) {
    // A triple shift moves whole three-letter residues, so a shift of -2 moves the text 6 columns
    // left.
    const std::int64_t moved = static_cast<std::int64_t>(p.shift) * (p.tripleShift ? 3 : 1);
    const std::int64_t first = std::max<std::int64_t>(0, p.scroll);
    // Past the last visible column the row's length no longer matters.
    const std::int64_t length = row.LengthWithin(first + p.visibleColumns - moved);
    // Text t: the row without its first -moved characters, or after moved blanks.
    const std::int64_t shownLength = moved < 0 ? std::max<std::int64_t>(0, length + moved) : length + moved;
    // Example: row "ABCDE", shift -2, scroll 0, 10 columns gives length 5, shownLength 3 and end
    // 3, and columns 0-2 read sources 2-4, giving "CDE". With shift +2 the text is "  ABCDE".
    const std::int64_t end = std::min(shownLength, first + p.visibleColumns);
    std::string out;
    if (end <= first) return out;
    out.reserve(static_cast<std::size_t>(end - first));
    for (std::int64_t j = first; j < end; ++j) {
        const std::int64_t source = j - moved;
        out += source < 0 ? ' ' : row.At(source);
    }
    return out;
}

std::string CircularVisible(const TRowText& row, const VisibleTextParams& p) {
    const std::int64_t rowLength = row.Length();
    const std::int64_t length = std::max(rowLength, p.ringLength);
    std::string out;
    if (length == 0) return out;
    const std::int64_t shift = p.shift;
    // A rotation of a whole turn or more is dropped. Within a turn, the double modulo below keeps
    // a negative source in range.
    const std::int64_t rotation = (shift > -length && shift < length) ? shift : 0;
    // One turn plus at most one more turn of columns, so inTurn below always stays below length.
    const std::int64_t wrapped = length + std::min<std::int64_t>(p.visibleColumns, length);
    const std::int64_t first = std::max<std::int64_t>(0, p.scroll);
    const std::int64_t end = std::min(wrapped, first + p.visibleColumns);
    if (end <= first) return out;
    out.reserve(static_cast<std::size_t>(end - first));
    for (std::int64_t j = first; j < end; ++j) {
        const std::int64_t inTurn = j < length ? j : j - length;
        // Example: row "ABCD", shift 1, three columns: j 0 reads source 3, then 0 and 1, giving
        // "DAB".
        const std::int64_t source = ((inTurn - rotation) % length + length) % length;
        out += source < rowLength ? row.At(source) : ' ';
    }
    return out;
}

} // namespace

std::string VisibleText(const TRowText& row, const VisibleTextParams& params) {
    if (params.visibleColumns <= 0) return {};
    return params.circularRow ? CircularVisible(row, params) : LinearVisible(row, params);
}

void MarkSingle(std::string_view reference, std::string& text, char identityChar) {
    const std::size_t n = std::min(reference.size(), text.size());
    for (std::size_t c = 0; c < n; ++c)
        if (reference[c] != ' ' && reference[c] == text[c]) text[c] = identityChar;
}

void MarkTriplets(std::string_view reference, std::string& text, int frameNumber, char identityChar) {
    const std::size_t shorter = std::min(reference.size(), text.size());
    // Frames outside 1-3 are clamped. Example: frame 2 with 8 shared columns treats codons 1-3 and
    // 4-6 and leaves afterLast at 7, so columns 0 and 7 go to the blanking loops.
    const std::size_t offset = static_cast<std::size_t>(std::clamp(frameNumber, 1, 3) - 1);
    std::size_t afterLast = offset; // 0-based column after the last codon treated
    for (std::size_t start = offset; start + 3 <= shorter; start += 3) {
        const std::string_view codon = reference.substr(start, 3);
        if (codon != "   " && codon == std::string_view(text).substr(start, 3)) {
            text[start] = ' ';
            text[start + 1] = identityChar;
            text[start + 2] = ' ';
        }
        afterLast = start + 3;
    }
    // Columns outside whole codons: blanked where both texts agree.
    for (std::size_t c = 0; c < std::min(offset, shorter); ++c)
        if (reference[c] == text[c]) text[c] = ' ';
    for (std::size_t c = afterLast; c < shorter; ++c)
        if (reference[c] == text[c]) text[c] = ' ';
}

} // namespace tavorix
