/*
 * Reads an RNA codon reader as the letters of a translation row, one column per base. The framed
 * text reads one fixed frame from a shift, up to its last whole codon or to the end of the run
 * that RunEnd reports. The ORF text reads runs that begin at FindStart and end at RunEnd; after
 * the first, further runs are read only when successive is set, each found from the last end. Runs
 * are read lazily, only as far as At or a length query needs, except on a ring, where all are read
 * and a codon split across the origin may be joined. Columns outside every run read as blanks.
 */
#include "seqwindow/translation_rows.h"

#include <algorithm>

namespace tavorix {

TFramedTranslationRowText::TFramedTranslationRowText(const TCodonReader& rna, std::int64_t frameShift, bool toEnd)
    : rna_(rna), shift_(frameShift) {
    if (rna.OnlyBlanksFrom(shift_)) return;
    const std::int64_t codons = std::max<std::int64_t>(0, (rna.Size() - shift_) / 3);
    // Example: 100 bases from shift 2 hold 32 whole codons, so the row runs to column 98.
    length_ = toEnd ? shift_ + 3 * codons : rna.RunEnd(shift_, rna.Size());
}

char TFramedTranslationRowText::At(std::int64_t index) const {
    if (index < shift_) return ' ';
    // Example: shift 1 and index 5 give offset 1, the second letter of the codon that starts at 4.
    const std::int64_t offset = (index - shift_) % 3;
    const std::string& name = rna_.Name(index - offset);
    return name.empty() ? ' ' : name[static_cast<std::size_t>(offset)];
}

TOrfTranslationRowText::TOrfTranslationRowText(const TCodonReader& rna, bool successive, bool circular)
    : rna_(rna), successive_(successive), firstStart_(rna.FindStart(0)) {
    if (firstStart_ < 0 || !circular) return;
    // The ring's first columns depend on its last frame.
    while (ReadNextFrame()) {
    }
    // Fewer than three bases after the last run mean a codon may run over the origin onto the
    // ring's first bases.
    if (rna.Size() - lastEnd_ < 3) WrapAcrossOrigin();
}

bool TOrfTranslationRowText::ReadNextFrame() const {
    if (complete_) return false;
    // Without successive reading only the first run is taken, and the next call marks the row
    // complete.
    const std::int64_t start = runs_.empty() ? firstStart_ : successive_ ? rna_.FindStart(lastEnd_) : -1;
    if (start < 0) {
        complete_ = true;
        return false;
    }
    lastEnd_ = rna_.RunEnd(start, rna_.Size());
    runs_.push_back({start, lastEnd_});
    return true;
}

void TOrfTranslationRowText::ReadFramesTo(std::int64_t column) const {
    while (lastEnd_ <= column && ReadNextFrame()) {
    }
}

std::int64_t TOrfTranslationRowText::Length() const {
    while (ReadNextFrame()) {
    }
    return lastEnd_ + splitBases_;
}

std::int64_t TOrfTranslationRowText::LengthWithin(std::int64_t limit) const {
    ReadFramesTo(limit - 1);
    // This stops reading at the limit instead of reading the whole row whenever runs still
    // continue past it.
    return complete_ ? std::min(Length(), limit) : limit;
}

void TOrfTranslationRowText::WrapAcrossOrigin() {
    const std::int64_t endBases = rna_.Size() - lastEnd_; // 0, 1 or 2
    std::int64_t next = 0;                                // first base of the next codon
    if (endBases > 0) {
        const std::int64_t fromStart = 3 - endBases;
        // Example: 100 bases and lastEnd_ 99 leave one base at the end, so the codon takes bases
        // 99, 0 and 1 and the head run starts at 2.
        if (fromStart > firstStart_) return; // the split codon would cover the start codon
        const std::int64_t size = rna_.Size();
        const std::int64_t second = lastEnd_ + 1 < size ? lastEnd_ + 1 : 0;
        splitName_ = rna_.Name(lastEnd_, second, second == 0 ? 1 : 0);
        if (splitName_.empty()) return;
        splitBases_ = endBases;
        next = fromStart;
    }
    const std::int64_t headEnd = rna_.RunEnd(next, firstStart_);
    if (headEnd > next) runs_.insert(runs_.begin(), Run{next, headEnd});
}

char TOrfTranslationRowText::At(std::int64_t index) const {
    ReadFramesTo(index);
    if (splitBases_ > 0) {
        // The codon's letters are split between the columns past lastEnd_ and columns 0 up to 3 -
        // splitBases_; with one end base, column 99 shows letter 0 and columns 0 and 1 show
        // letters 1 and 2.
        if (index < 3 - splitBases_) return splitName_[static_cast<std::size_t>(splitBases_ + index)];
        if (index >= lastEnd_) return splitName_[static_cast<std::size_t>(index - lastEnd_)];
    }
    // The last run starting at or before index.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                        [](std::int64_t column, const Run& run) { return column < run.start; });
    // runs_ stays sorted by start, because the head run inserted at the front ends at or before
    // firstStart_.
    if (after == runs_.begin()) return ' ';
    const Run& run = *(after - 1);
    if (index >= run.end) return ' ';
    const std::int64_t offset = (index - run.start) % 3;
    return rna_.Name(index - offset)[static_cast<std::size_t>(offset)];
}

} // namespace tavorix
