#pragma once
// The part of a row that fits the sequence area, and comparison marking.
// A row's full text may be millions of characters: it is read through
// TRowText, and only the visible columns are ever built.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavorix {

// Random access to the full text of one row.
class TRowText {
public:
    virtual ~TRowText() = default;
    virtual std::int64_t Length() const = 0;
    virtual char At(std::int64_t index) const = 0; // 0-based, index < Length()
    // min(Length(), limit): a row whose full length costs a pass over the
    // whole sequence answers for the columns in view only.
    virtual std::int64_t LengthWithin(std::int64_t limit) const { return std::min(Length(), limit); }
};

class TStringRowText : public TRowText {
public:
    explicit TStringRowText(std::string_view text) : text_(text) {}
    std::int64_t Length() const override { return static_cast<std::int64_t>(text_.size()); }
    char At(std::int64_t index) const override { return text_[static_cast<std::size_t>(index)]; }

private:
    std::string_view text_;
};

struct VisibleTextParams {
    std::int32_t shift = 0;   // the sequence's shift (negative: to the left)
    bool circularRow = false; // the row's molecule is circular and the window shows it so
    bool tripleShift = false; // all protein in the three-letter code: a shift moves whole residues
    std::int64_t scroll = 0;  // scroll position: first visible column - 1
    int visibleColumns = 0;
    std::int64_t ringLength = 0; // circular row: columns of one turn (the molecule's length); 0: the row's
};

// The visible text of a row, from column scroll + 1, at most visibleColumns
// long. A linear row is moved by its shift and ends with its text. A circular
// row is a ring of ringLength columns (a translation that stops early leaves
// the rest of the ring blank): the shift rotates it, and it is followed by its
// own first visibleColumns columns so the view wraps round. A shift of a
// whole turn or more leaves a circular row as it is.
std::string VisibleText(const TRowText& row, const VisibleTextParams& params);

// Comparison mode: marks in `text` the characters equal to the reference.
// Single: every non-blank reference character equal to the text's becomes
// identityChar. Triplet (three-letter protein rows): codons starting at
// column 3k + frameNumber equal to the reference's (and not three blanks)
// become " - "; columns before the first and after the last codon treated are
// blanked where both texts agree.
void MarkSingle(std::string_view reference, std::string& text, char identityChar);
void MarkTriplets(std::string_view reference, std::string& text, int frameNumber, char identityChar);

} // namespace tavorix
