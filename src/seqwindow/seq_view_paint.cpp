// What a repaint of the sequence window shows: rows, controls, captions,
// cursor and ruler, for the visible columns only.
#include <algorithm>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "core/sequence_type.h"
#include "core/translation_text.h"
#include "seqwindow/seq_view.h"

namespace tavorix {

// Recomputes the longest row in columns, whether the display is circular and the scroll range,
// then pulls scroll_ back into that range; Prepare runs it before it reads scroll_ for the frame.
void TSeqView::UpdateExtent() {
    maxLength_ = 0;
    bool anyCircular = false;
    for (int i = 0; i < set_.Count(); ++i) {
        const TSequenceGen& sequence = set_.Sequence(i);
        std::int64_t length = Sources(i).ResidueCount(sequence);
        // A protein in three-letter code takes three columns per residue, so 50 residues count as
        // 150 columns.
        if (sequence.Type() == SequenceType::Protein && !menu_.oneLetterChecked) length *= 3;
        maxLength_ = std::max(maxLength_, length);
        anyCircular = anyCircular || sequence.circular;
    }
    // Circular display needs a circular molecule and a shown DNA row; an RNA or protein row alone
    // keeps linear scrolling.
    circularDisplay_ = anyCircular && (ShowRow(RowKind::Dna5to3) || ShowRow(RowKind::Dna3to5));
    if (circularDisplay_) {
        // The range reaches one step past each end, -1 and maxLength, so SetScroll can turn those
        // two values into a jump to the other end of the ring.
        scrollMin_ = -1;
        scrollMax_ = maxLength_;
    } else {
        // The view may start anywhere up to the last full screen.
        scrollMin_ = 0;
        // Example: 100 columns with 30 visible give a maximum of 71; a row shorter than the screen
        // still gets 1, so the range never empties.
        scrollMax_ = std::max<std::int64_t>(1, maxLength_ - visibleColumns_ + 1);
    }
    // In circular display maxLength itself only means "wrap to 0", so the last real position is
    // maxLength - 1.
    const std::int64_t last = std::max<std::int64_t>(0, circularDisplay_ ? scrollMax_ - 1 : scrollMax_);
    scroll_ = std::clamp<std::int64_t>(scroll_, 0, last);
}

// Builds the part of one row the area shows: the sequence's whole-row text from its sources, cut
// by VisibleText at the current scroll, row shift and width.
std::string TSeqView::RowText(int index, RowKind kind) {
    TSequenceRow& row = set_.Row(index);
    TSequenceGen& sequence = row.sequence;
    // The protein letter code decides the text Sources() builds, so it must be set before that
    // call; it is put back to 0 before returning.
    if (kind == RowKind::Protein) sequence.SetLetterCode(menu_.oneLetterChecked ? 1 : 0);
    const TRowText& text = Sources(index).Row(sequence, kind);
    VisibleTextParams params;
    params.shift = row.shift;
    params.circularRow = RowWraps(index);
    if (params.circularRow) {
        // One turn of the ring is the molecule's length in this row's columns.
        const bool threeLetter = sequence.Type() == SequenceType::Protein && !menu_.oneLetterChecked;
        // Example: a circular protein of 200 residues in three-letter code comes round every 600
        // columns.
        params.ringLength = Sources(index).ResidueCount(sequence) * (threeLetter ? 3 : 1);
    }
    params.tripleShift = allProtein_ && !menu_.oneLetterChecked;
    params.scroll = scroll_;
    params.visibleColumns = visibleColumns_;
    std::string visible = VisibleText(text, params);
    if (kind == RowKind::Protein) sequence.SetLetterCode(0);
    return visible;
}

bool TSeqView::SequenceShowsRow(int index, RowKind kind) const {
    if (!ShowRow(kind)) return false;
    // A protein has no nucleic strand: beside DNA rows it shows its own row only.
    return !(set_.Sequence(index).Type() == SequenceType::Protein && kind != RowKind::Protein &&
             ShowRow(RowKind::Protein));
}

bool TSeqView::ShowsAnnotationNames(int index) const {
    const TSequenceGen& sequence = set_.Sequence(index);
    // The names line hangs under the protein row for a protein and under the 5'-3' row otherwise;
    // while that row is hidden no names line is counted.
    const RowKind carrier = sequence.Type() == SequenceType::Protein ? RowKind::Protein : RowKind::Dna5to3;
    if (!SequenceShowsRow(index, carrier)) return false;
    return std::ranges::any_of(sequence.annotations, [](const TAnnotation& a) { return a.showName && a.shown; });
}

int TSeqView::RowsOfSequence(int index) const {
    int rows = 0;
    for (RowKind kind : kRowKinds)
        rows += SequenceShowsRow(index, kind) ? 1 : 0;
    return rows + (ShowsAnnotationNames(index) ? 1 : 0);
}

const std::vector<int>& TSeqView::LayOutBlocks() {
    // Two heights at most (a protein beside nucleic rows shows one row):
    // one pass over the rows' types, no text built.
    const int count = set_.Count();
    blockTops_.resize(static_cast<std::size_t>(count) + 1);
    // Content starts 2 pixels down and each block adds its rows plus a 3-pixel separator; with
    // lineHeight 14, blocks of 2 and 1 rows get tops 2, 33 and 50.
    int y = 2;
    for (int i = 0; i < count; ++i) {
        blockTops_[static_cast<std::size_t>(i)] = y;
        y += RowsOfSequence(i) * lineHeight_ + 3;
    }
    blockTops_[static_cast<std::size_t>(count)] = y;
    return blockTops_;
}

// Example: blockTops_.back() of 500 and an area of 200 give 300.
int TSeqView::TopPixelMaximum() const {
    // With no area height every block is laid out at once, so there is nothing to scroll.
    if (areaHeight_ == 0 || blockTops_.size() < 2) return 0;
    // The final y (the next block's top less the separator) and a margin
    // of 3 pixels, as the window's wanted height has.
    return std::max(0, blockTops_.back() - areaHeight_);
}

void TSeqView::RevealSequence(int index) {
    if (index < 0 || index >= set_.Count() || areaHeight_ == 0) return;
    LayOutBlocks();
    // Subtracting 2 spans the block from its top margin down to the next block's margin, its
    // separator included.
    const int blockTop = blockTops_[static_cast<std::size_t>(index)] - 2;
    const int blockBottom = blockTops_[static_cast<std::size_t>(index) + 1] - 2;
    // Above the area it is aligned to the top; below, its bottom is brought to the area's bottom,
    // but never past its top, so a block taller than the area shows its first rows.
    if (blockTop < top_)
        top_ = blockTop;
    else if (blockBottom > top_ + areaHeight_)
        top_ = std::min(blockTop, blockBottom - areaHeight_);
}

TSeqFrame TSeqView::Prepare() {
    TSeqFrame frame;
    frame.charWidth = charWidth_;
    frame.lineHeight = lineHeight_;
    frame.scroll = scroll_;
    frame.cursorVisible = !set_.Empty();
    // An empty set gives a frame with no rows and a hidden cursor, and resets the layout to a lone
    // top of 2.
    if (set_.Empty()) {
        top_ = 0;
        blockTops_.assign(1, 2);
        return frame;
    }
    // UpdateExtent may clamp scroll_, so the frame's scroll is copied again after it.
    UpdateExtent();
    frame.scroll = scroll_;
    LayOutBlocks();
    // The blocks are laid out first because TopPixelMaximum reads blockTops_.
    top_ = std::clamp(top_, 0, TopPixelMaximum());
    frame.top = top_;
    const int count = set_.Count();
    const int finalY = blockTops_.back() - 3;
    frame.contentHeight = finalY;
    // The sequences whose blocks meet the area (all of them when the area
    // has no height yet).
    const auto tops = blockTops_.begin();
    // The last block whose top is at or above top_ + 2: with tops 2, 33, 64 and top_ 40,
    // upper_bound of 42 gives 2, so the first shown is 1.
    int first = static_cast<int>(std::upper_bound(tops, tops + count, top_ + 2) - tops) - 1;
    first = std::max(0, first);
    int end = count;
    if (areaHeight_ > 0)
        end = std::max(first + 1, static_cast<int>(std::lower_bound(tops, tops + count, top_ + areaHeight_) - tops));
    frame.firstSequence = first;

    for (int i = 0; i < count; ++i) {
        set_.Sequence(i).exportFlag = false;
        // Translation settings are the sequence's own state: every row gets
        // them, shown or not, as when every row was drawn.
        TSequenceGen& sequence = set_.Sequence(i);
        if (ShowRow(RowKind::Protein) && sequence.Type() != SequenceType::Protein) {
            const bool framed = IsFramedMode(translationMode_);
            sequence.SetFrameShift(framed ? FrameShiftForFrame(frameNumber_, set_.Row(i).shift) : 0);
            sequence.SetTranslationMode(translationMode_);
        }
    }
    // Comparison: each kind's reference is the first sequence showing it,
    // shown or scrolled away.
    PerSequenceType<std::string> references;
    PerSequenceType<bool> haveReference;
    // References taken from sequences scrolled above the area use the same scroll, so their
    // columns line up with the shown rows.
    if (menu_.comparison)
        for (RowKind kind : kRowKinds)
            for (int i = 0; i < first && ShowRow(kind); ++i)
                if (SequenceShowsRow(i, kind)) {
                    references[kind] = RowText(i, kind);
                    haveReference[kind] = true;
                    break;
                }

    for (int i = first; i < end; ++i) {
        TSequenceGen& sequence = set_.Sequence(i);
        const int y0 = blockTops_[static_cast<std::size_t>(i)] - top_;
        int y = y0;
        for (RowKind kind : kRowKinds) {
            if (!SequenceShowsRow(i, kind)) continue;
            TSeqRowPaint paint;
            paint.sequenceIndex = i;
            paint.kind = kind;
            paint.y = y;
            paint.colour = TypeRowColour(kind);
            paint.ownStrand = kind == sequence.Type();
            paint.text = RowText(i, kind);
            if (menu_.comparison) {
                // With no reference above, the first shown row of a kind becomes the reference and
                // stays unmarked.
                if (!haveReference[kind]) {
                    references[kind] = paint.text;
                    haveReference[kind] = true;
                } else if (kind == RowKind::Protein && !menu_.oneLetterChecked) {
                    MarkTriplets(references[kind], paint.text, frameNumber_, identityChar_);
                } else {
                    MarkSingle(references[kind], paint.text, identityChar_);
                }
            }
            frame.rows.push_back(std::move(paint));
            y += lineHeight_;
        }
        // The controls sit half of the rows beyond the first lower than the block's top, the names
        // line not counted: three rows of 14 put them at y0 - 2 + 14.
        frame.controlTops.push_back((y0 - 2) + (y - y0 - lineHeight_) / 2);
        if (ShowsAnnotationNames(i)) {
            frame.nameLines.push_back({i, y});
            y += lineHeight_;
        }
        // Every block except the last sequence's gets a separator, even when that last block is
        // off the area.
        if (i + 1 < count) frame.separators.push_back(y);
    }
    // Mutation rows: the own DNA strand row of each sequence, shown or not.
    if (mutation_.mode)
        for (TMutationRow& mutationRow : mutation_.rows) {
            // Rows are walked in painting order so each top matches its drawn row; every mutation
            // row is placed, in sight or not, and one whose own DNA row is hidden keeps its
            // earlier top.
            const int i = mutationRow.sequenceIndex;
            if (i < 0 || i >= count) continue;
            int y = blockTops_[static_cast<std::size_t>(i)] - top_;
            for (RowKind kind : kRowKinds) {
                if (!SequenceShowsRow(i, kind)) continue;
                if (kind == set_.Sequence(i).Type() && IsDna(kind)) mutationRow.top = y - 1;
                y += lineHeight_;
            }
        }
    Captions(frame);
    // Column 1 starts at x 0; the width covers one cursor step (three characters in codon mode)
    // plus one pixel.
    frame.cursorLeft = (cursorColumn_ - 1) * charWidth_;
    frame.cursorWidth = charWidth_ * cursorStep_ + 1;
    frame.cursorRed = mutation_.mode;
    if (mutation_.mode) {
        const int selected = mutation_.selectedRow;
        frame.cursorTop = selected >= 0 && selected < static_cast<int>(mutation_.rows.size())
                              ? mutation_.rows[static_cast<std::size_t>(selected)].top
                              : 0;
        // The box reaches one pixel above and below the selected mutation row; with no valid
        // selection its top is 0.
        frame.cursorHeight = lineHeight_ + 2;
    } else {
        frame.cursorTop = 0;
        // Outside mutation mode the cursor runs from the area's top down to the final y.
        frame.cursorHeight = finalY - top_;
    }
    return frame;
}

void TSeqView::Captions(TSeqFrame& frame) const {
    const std::int64_t n = CursorResidue();
    if (cursorBaseMode_) {
        frame.baseCaption = Tr(Msg::kBaseSousLeCurseur) + " " + std::to_string(n);
    } else {
        // On a ring the codon may run across the origin (last base ; 1 ; 2).
        frame.baseCaption = Tr(Msg::kTripletDeBasesSousLeCurseur) + " " + std::to_string(n) + " ; " +
                            std::to_string(CursorResidue(1)) + " ; " + std::to_string(CursorResidue(2));
    }
    frame.aminoAcidCaption =
        Tr(Msg::kAcideAmineSousLeCurseur) + " " + std::to_string((n - 1) / residuesPerAminoAcid_ + 1);
}

std::vector<TRulerTick> TSeqView::RulerTicks(int rulerWidth, int leftColumn, int rightColumn) const {
    std::vector<TRulerTick> ticks;
    // One tick per cursor step, centred in it; q counts the steps scrolled off to the left.
    const int step = cursorStep_ * charWidth_;
    const std::int64_t q = scroll_ / cursorStep_;
    for (int i = 0; i <= (rulerWidth - leftColumn - rightColumn) / step; ++i) {
        const std::int64_t number = q + i + 1;
        // Every tenth step's tick starts at 4, every fifth at 10, others at 14; with charWidth 8,
        // step 1 and scroll 0, tick 9 is numbered 10 and sits at leftColumn + 76 with top 4.
        const int top = number % 10 == 0 ? 4 : number % 5 == 0 ? 10 : 14;
        ticks.push_back({leftColumn + i * step + step / 2, top});
    }
    return ticks;
}

int TSeqView::WantedHeight(const TSeqFrame& frame, int bottomPanelHeight) const {
    // The panel, the content, a 3-pixel margin and, only in mutation mode, the bottom panel.
    return info_.panelHeight + frame.contentHeight + 3 + (BottomPanelVisible() ? bottomPanelHeight : 0);
}

} // namespace tavorix
