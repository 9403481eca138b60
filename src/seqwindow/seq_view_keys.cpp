// Scrolling, the key table and clicks of the sequence window.
#include <algorithm>

#include "seqwindow/seq_view.h"

namespace tavorix {
namespace {

std::int64_t FloorToStep(std::int64_t value, int step) {
    const std::int64_t q = value / step;
    return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

} // namespace

int TSeqView::CodonColumn(int column) const {
    if (cursorStep_ != 3) return column;
    // Codons of the frame in effect start at columns frameOffset + 1, + 4, ...
    // (the scroll position is a whole number of codons); a column left of the
    // first whole codon belongs to none that is shown, so the first one is taken.
    const int start = static_cast<int>(FloorToStep(column - 1 - frameOffset_, 3)) + 1 + frameOffset_;
    return start < 1 ? start + 3 : start;
}

int TSeqView::ScreenStep() const { return visibleColumns_ / cursorStep_ * cursorStep_; }

void TSeqView::SetScroll(std::int64_t position) {
    position = std::clamp(position, scrollMin_, std::max(scrollMin_, scrollMax_));
    if (circularDisplay_) {
        if (position == scrollMin_ && scrollMin_ < 0)
            position = scrollMax_ - 1;
        else if (position == scrollMax_)
            position = 0;
    }
    scroll_ = std::max<std::int64_t>(0, FloorToStep(position, cursorStep_));
}

void TSeqView::Wheel(int delta) { SetScroll(scroll_ + static_cast<std::int64_t>(cursorStep_) * delta); }

void TSeqView::InstallKeys() {
    const auto column = [](int change) {
        return [change](TSeqView& view, int) { return view.cursorColumn_ + change * view.cursorStep_; };
    };
    SetKey(kKeyRight, column(+1));
    SetKey(kKeyLeft, column(-1));
    const auto jump = [](bool toEnd) {
        return [toEnd](TSeqView& view, int) {
            view.SetScroll(toEnd ? view.scrollMax_ - 1 : 0);
            return view.frameOffset_ + 1;
        };
    };
    SetKey(kKeyHome, jump(false));
    SetKey(kKeyEnd, jump(true));
    const auto page = [](int direction) {
        return [direction](TSeqView& view, int) {
            view.SetScroll(view.scroll_ + direction * view.ScreenStep());
            return view.cursorColumn_;
        };
    };
    SetKey(kKeyTab, page(+1));
    SetKey(kKeyPageUp, page(+1));
    SetKey(kKeyPageDown, page(-1));
    // Mutation keys: the selection moves, Insert arms, bases and Delete
    // record an edit of the base under the cursor.
    const auto mutation = [](TSeqView& view, int key) {
        const std::int64_t column = view.scroll_ + view.cursorColumn_;
        std::int32_t position = 0;
        const int selectedIndex =
            view.mutation_.SelectedSequence()
                ? view.mutation_.rows[static_cast<std::size_t>(view.mutation_.selectedRow)].sequenceIndex
                : -1;
        if (selectedIndex >= 0) {
            const auto length =
                static_cast<std::int32_t>(view.Sources(selectedIndex).ResidueCount(view.set_.Sequence(selectedIndex)));
            position = ResidueUnderColumn(static_cast<std::int32_t>(column), view.set_.Row(selectedIndex).shift, length,
                                          view.RowWraps(selectedIndex));
        }
        if (const auto edit = view.mutation_.HandleKey(key, position); edit && position > 0)
            RecordMutation(*view.mutation_.SelectedSequence(), *edit);
        // The selected row stays in sight when Up or Down moves it.
        if ((key == kKeyUp || key == kKeyDown) && view.mutation_.SelectedSequence())
            view.RevealSequence(
                view.mutation_.rows[static_cast<std::size_t>(view.mutation_.selectedRow)].sequenceIndex);
        return view.cursorColumn_;
    };
    for (int key : std::initializer_list<int>{kKeyUp, kKeyDown, kKeyInsert, kKeyDelete, 'A', 'C', 'G', 'T'})
        SetKey(key, mutation);
}

bool TSeqView::Key(int key) {
    // Every key but Insert disarms a pending insertion; the mutation keys
    // read it first and disarm it themselves.
    if (key != kKeyInsert && mutation_.ActionOf(key) == MutationKeyAction::None) mutation_.insertArmed = false;
    int c = cursorColumn_;
    if (const auto found = keys_.find(key); found != keys_.end()) c = found->second(*this, key);
    ApplyCursorRules(c);
    return true;
}

void TSeqView::ApplyCursorRules(int c) {
    if (c >= 1 && c > ScreenStep()) {
        SetScroll(scroll_ + cursorStep_);
    } else if (c >= 1) {
        if (scroll_ + c <= maxLength_ || circularDisplay_) cursorColumn_ = c;
    } else {
        SetScroll(scroll_ - cursorStep_);
        cursorColumn_ = frameOffset_ + 1;
    }
}

bool TSeqView::Click(int x) {
    const int c = CodonColumn(x / charWidth_ + 1);
    if (scroll_ + c > maxLength_ && !circularDisplay_) return false;
    cursorColumn_ = c;
    return true;
}

std::int64_t TSeqView::CursorResidue(int offset) const {
    std::int64_t n = scroll_ + cursorColumn_ + offset;
    if (circularDisplay_ && maxLength_ > 0 && n > maxLength_) n -= maxLength_;
    return n;
}

void TSeqView::SnapToStep() {
    scroll_ = std::max<std::int64_t>(0, FloorToStep(scroll_, cursorStep_));
    cursorColumn_ = CodonColumn(cursorColumn_);
}

} // namespace tavorix
