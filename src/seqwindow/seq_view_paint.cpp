// What a repaint of the sequence window shows: rows, controls, captions,
// cursor and ruler, for the visible columns only.
#include <algorithm>

#include "core/encoding.h"
#include "core/sequence_type.h"
#include "core/translation_text.h"
#include "seqwindow/seq_view.h"

namespace tavorix {

void TSeqView::UpdateExtent() {
    maxLength_ = 0;
    bool anyCircular = false;
    for (int i = 0; i < set_.Count(); ++i) {
        const TSequenceGen& sequence = set_.Sequence(i);
        std::int64_t length = Sources(i).ResidueCount(sequence);
        if (sequence.Type() == SequenceType::Protein && !menu_.oneLetterChecked) length *= 3;
        maxLength_ = std::max(maxLength_, length);
        anyCircular = anyCircular || sequence.circular;
    }
    circularDisplay_ = anyCircular && (ShowRow(RowKind::Dna5to3) || ShowRow(RowKind::Dna3to5));
    if (circularDisplay_) {
        scrollMin_ = -1;
        scrollMax_ = maxLength_;
    } else {
        // The view may start anywhere up to the last full screen.
        scrollMin_ = 0;
        scrollMax_ = std::max<std::int64_t>(1, maxLength_ - visibleColumns_ + 1);
    }
    const std::int64_t last = std::max<std::int64_t>(0, circularDisplay_ ? scrollMax_ - 1 : scrollMax_);
    scroll_ = std::clamp<std::int64_t>(scroll_, 0, last);
}

std::string TSeqView::RowText(int index, RowKind kind) {
    TSequenceRow& row = set_.Row(index);
    TSequenceGen& sequence = row.sequence;
    if (kind == RowKind::Protein) {
        if (sequence.Type() != SequenceType::Protein) {
            const bool framed = IsFramedMode(translationMode_);
            sequence.SetFrameShift(framed ? FrameShiftForFrame(frameNumber_, row.shift) : 0);
            sequence.SetTranslationMode(translationMode_);
        }
        sequence.SetLetterCode(menu_.oneLetterChecked ? 1 : 0);
    }
    const TRowText& text = Sources(index).Row(sequence, kind);
    VisibleTextParams params;
    params.shift = row.shift;
    params.circularRow = RowWraps(index);
    if (params.circularRow) {
        // One turn of the ring is the molecule's length in this row's columns.
        const bool threeLetter = sequence.Type() == SequenceType::Protein && !menu_.oneLetterChecked;
        params.ringLength = Sources(index).ResidueCount(sequence) * (threeLetter ? 3 : 1);
    }
    params.tripleShift = allProtein_ && !menu_.oneLetterChecked;
    params.scroll = scroll_;
    params.visibleColumns = visibleColumns_;
    std::string visible = VisibleText(text, params);
    if (kind == RowKind::Protein) sequence.SetLetterCode(0);
    return visible;
}

TSeqFrame TSeqView::Prepare() {
    TSeqFrame frame;
    frame.charWidth = charWidth_;
    frame.lineHeight = lineHeight_;
    frame.scroll = scroll_;
    frame.cursorVisible = !set_.Empty();
    if (set_.Empty()) return frame;
    UpdateExtent();
    frame.scroll = scroll_;
    PerSequenceType<std::string> references;
    PerSequenceType<bool> haveReference;
    int y = 2;
    for (int i = 0; i < set_.Count(); ++i) {
        TSequenceGen& sequence = set_.Sequence(i);
        sequence.exportFlag = false;
        const int y0 = y;
        for (RowKind kind : kRowKinds) {
            if (!ShowRow(kind)) continue;
            // A protein has no nucleic strand: beside DNA rows it shows its
            // own row only.
            if (sequence.Type() == SequenceType::Protein && kind != RowKind::Protein && ShowRow(RowKind::Protein))
                continue;
            TSeqRowPaint paint;
            paint.sequenceIndex = i;
            paint.kind = kind;
            paint.y = y;
            paint.colour = TypeRowColour(kind);
            paint.ownStrand = kind == sequence.Type();
            if (paint.ownStrand && mutation_.mode && IsDna(kind))
                for (TMutationRow& mutationRow : mutation_.rows)
                    if (mutationRow.sequenceIndex == i) mutationRow.top = y - 1;
            paint.text = RowText(i, kind);
            if (menu_.comparison) {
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
        frame.controlTops.push_back((y0 - 2) + (y - y0 - lineHeight_) / 2);
        if (i + 1 < set_.Count()) {
            frame.separators.push_back(y);
            y += 3;
        }
    }
    frame.contentHeight = y;
    Captions(frame);
    frame.cursorLeft = (cursorColumn_ - 1) * charWidth_;
    frame.cursorWidth = charWidth_ * cursorStep_ + 1;
    frame.cursorRed = mutation_.mode;
    if (mutation_.mode) {
        const int selected = mutation_.selectedRow;
        frame.cursorTop = selected >= 0 && selected < static_cast<int>(mutation_.rows.size())
                              ? mutation_.rows[static_cast<std::size_t>(selected)].top
                              : 0;
        frame.cursorHeight = lineHeight_ + 2;
    } else {
        frame.cursorTop = 0;
        frame.cursorHeight = y;
    }
    return frame;
}

void TSeqView::Captions(TSeqFrame& frame) const {
    const std::int64_t n = CursorResidue();
    if (cursorBaseMode_) {
        frame.baseCaption = Fr("Base sous le curseur :") + " " + std::to_string(n);
    } else {
        // On a ring the codon may run across the origin (last base ; 1 ; 2).
        frame.baseCaption = Fr("Triplet de bases sous le curseur :") + " " + std::to_string(n) + " ; " +
                            std::to_string(CursorResidue(1)) + " ; " + std::to_string(CursorResidue(2));
    }
    frame.aminoAcidCaption =
        Fr("Acide aminé sous le curseur :") + " " + std::to_string((n - 1) / residuesPerAminoAcid_ + 1);
}

std::vector<TRulerTick> TSeqView::RulerTicks(int rulerWidth, int leftColumn, int rightColumn) const {
    std::vector<TRulerTick> ticks;
    const int step = cursorStep_ * charWidth_;
    const std::int64_t q = scroll_ / cursorStep_;
    for (int i = 0; i <= (rulerWidth - leftColumn - rightColumn) / step; ++i) {
        const std::int64_t number = q + i + 1;
        const int top = number % 10 == 0 ? 4 : number % 5 == 0 ? 10 : 14;
        ticks.push_back({leftColumn + i * step + step / 2, top});
    }
    return ticks;
}

int TSeqView::WantedHeight(const TSeqFrame& frame, int bottomPanelHeight) const {
    return info_.panelHeight + frame.contentHeight + 3 + (bottomPanelVisible ? bottomPanelHeight : 0);
}

} // namespace tavorix
