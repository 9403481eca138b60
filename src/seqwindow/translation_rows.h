#pragma once
// The translation row of a nucleic sequence, read codon by codon from its
// RNA row as the visible columns are asked for: scrolling, frame changes and
// mode changes then cost the visible codons plus, for the reading-frame
// modes, one fast scan of the sequence for its start and stop codons.
// Column for column these rows are the text TranslationText builds on screen
// (no export flag).
#include <cstdint>
#include <string>
#include <vector>

#include "seqwindow/codon_reader.h"
#include "seqwindow/visible_text.h"

namespace tavorix {

// Modes 0 (to the first stop) and 2 (to the end, stops as blanks) from
// frameShift on.
class TFramedTranslationRowText : public TRowText {
public:
    TFramedTranslationRowText(const TCodonReader& rna, std::int64_t frameShift, bool toEnd);
    std::int64_t Length() const override { return length_; }
    char At(std::int64_t index) const override;

private:
    const TCodonReader& rna_;
    std::int64_t shift_;
    std::int64_t length_ = 0;
};

// Modes 1 (the first open reading frame) and 3 (every open reading frame in
// turn, each searched from the end of the one before), with the wrap of a
// circular molecule's last frame across the origin. A linear row reads its
// frames only as far as the columns asked for: those after the view are read
// when the view goes there.
class TOrfTranslationRowText : public TRowText {
public:
    TOrfTranslationRowText(const TCodonReader& rna, bool successive, bool circular);
    std::int64_t Length() const override;
    std::int64_t LengthWithin(std::int64_t limit) const override;
    char At(std::int64_t index) const override;
    // The first start codon's index, or -1 when the RNA holds none.
    std::int64_t FirstStart() const { return firstStart_; }

private:
    // Columns [start, end) show the codons read from start.
    struct Run {
        std::int64_t start = 0, end = 0;
    };
    // Reads the next reading frame; false once every one is read.
    bool ReadNextFrame() const;
    void ReadFramesTo(std::int64_t column) const;
    void WrapAcrossOrigin();

    const TCodonReader& rna_;
    bool successive_;
    std::int64_t firstStart_ = -1;
    // The frames read so far, in column order, none overlapping.
    mutable std::vector<Run> runs_;
    mutable std::int64_t lastEnd_ = 0;
    mutable bool complete_ = false;
    // A codon split by the origin: its first splitBases_ letters end the
    // row, the others begin it.
    std::string splitName_;
    std::int64_t splitBases_ = 0;
};

} // namespace tavorix
