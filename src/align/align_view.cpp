/*
 * Keeps the scroll and cursor state of an alignment display and turns it into a frame of text and
 * pixel positions to paint. Font metrics set the column width and line height, which with the area
 * width give the number of visible columns. UpdateExtent reads the longest row and the circular
 * mode from the alignment and reclamps the scroll. Keys and clicks move the cursor column within
 * the visible columns, scrolling when it leaves them, and in circular mode positions wrap around
 * the longest length.
 */
#include "align/align_view.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "core/sequence_type.h"

namespace tavorix {

void TAlignView::SetFontMetrics(int widthOf24, int textHeight) {
    // widthOf24 measures 24 characters and is divided to give one column; both values stay at
    // least 1, so the divisions by charWidth_ elsewhere are defined.
    charWidth_ = std::max(1, widthOf24 / 24);
    lineHeight_ = std::max(1, textHeight + 1);
    // Recomputes the visible column count for the new character width.
    SetAreaWidth(areaWidth_);
}

void TAlignView::SetAreaWidth(int pixels) {
    areaWidth_ = std::max(0, pixels);
    // Rounded to the nearest whole column.
    visibleColumns_ = (areaWidth_ + charWidth_ / 2) / charWidth_;
}

void TAlignView::UpdateExtent() {
    longest_ = alignment_.LongestLength();
    circular_ = alignment_.CircularMode();
    // The scroll is reset only when it falls outside the new bounds.
    if (scroll_ < ScrollMinimum() || scroll_ > ScrollMaximum()) SetScroll(scroll_);
}

// In circular mode the maximum is longest_, which SetScroll wraps to 0; otherwise it is the last
// column index, never below 0.
int TAlignView::ScrollMaximum() const { return circular_ ? longest_ : std::max(0, longest_ - 1); }

void TAlignView::SetScroll(int position) {
    position = std::clamp(position, ScrollMinimum(), ScrollMaximum());
    // Wrapping: -1, when the minimum allows it, becomes longest_ - 1, and longest_ becomes 0; e.g.
    // with longest 50, 50 gives 0 and -1 gives 49.
    if (circular_ && longest_ > 0) {
        if (position == -1)
            position = ScrollMaximum() - 1;
        else if (position == ScrollMaximum())
            position = 0;
    }
    scroll_ = position;
}

int TAlignView::CursorPosition() const {
    const int position = scroll_ + cursorColumn_;
    if (!circular_ || longest_ <= 0) return position;
    // A one-based wrap into 1..longest_; e.g. with longest 10, position 0 gives 10 and position 11
    // gives 1.
    return ((position - 1) % longest_ + longest_) % longest_ + 1;
}

bool TAlignView::Key(int key) {
    if (alignment_.Empty()) return false;
    // The extent is refreshed first because the rows may have changed since the last call.
    UpdateExtent();
    int column = cursorColumn_;
    switch (key) {
    // Tab and PageUp both scroll forward by one screen of visible columns, and PageDown scrolls
    // back by one.
    case kKeyTab:
    case kKeyPageUp:
        ScrollBy(visibleColumns_);
        break;
    case kKeyPageDown:
        ScrollBy(-visibleColumns_);
        break;
    case kKeyEnd:
        scroll_ = ScrollMaximum();
        column = 1;
        break;
    case kKeyHome:
        scroll_ = 0;
        column = 1;
        break;
    case kKeyLeft:
        --column;
        break;
    case kKeyRight:
        ++column;
        break;
    default:
        return false;
    }
    // A cursor pushed left of column 1 scrolls back by the excess and stays at 1; one pushed past
    // the last visible column scrolls by one and stays at the last.
    if (column < 1) {
        ScrollBy(column - 1);
        column = 1;
    } else if (column > std::max(1, visibleColumns_)) {
        ScrollBy(1);
        column = std::max(1, visibleColumns_);
    }
    cursorColumn_ = column;
    return true;
}

bool TAlignView::Click(int x) {
    if (alignment_.Empty() || x < 0) return false;
    UpdateExtent();
    // Pixels 0 to charWidth_ - 1 give column 1; outside circular mode, a click past the longest
    // row is refused and the cursor is left as it was.
    const int column = x / charWidth_ + 1;
    if (scroll_ + column > longest_ && !circular_) return false;
    cursorColumn_ = column;
    return true;
}

void TAlignView::RowsChanged() {
    UpdateExtent();
    // Unlike UpdateExtent, this always clamps the scroll to at least 0 and pulls the cursor back
    // into the visible columns.
    scroll_ = std::clamp(scroll_, 0, ScrollMaximum());
    cursorColumn_ = std::clamp(cursorColumn_, 1, std::max(1, visibleColumns_));
}

void TAlignView::SetChecked(int row, bool checked) {
    // An out-of-range row index is ignored.
    if (row < 0 || row >= alignment_.RowCount()) return;
    alignment_.rows[static_cast<std::size_t>(row)].checked = checked;
    alignment_.RebuildComparisonLine();
}

void TAlignView::MoveCheckedUp() { alignment_.MoveCheckedUp(); }
void TAlignView::MoveCheckedDown() { alignment_.MoveCheckedDown(); }
bool TAlignView::Reclasser(const std::vector<std::string>& names) { return alignment_.Reclasser(names); }

std::string TAlignView::CursorCaption() const {
    // nucleic picks the caption's wording, and the number shown is the wrapped one-based cursor
    // position.
    const std::string caption = alignment_.nucleic ? Tr(Msg::kBaseSousLeCurseur) : Tr(Msg::kAcideAmineSousLeCurseur);
    return caption + " " + std::to_string(CursorPosition());
}

TAlignFrame TAlignView::Prepare() {
    // Refresh runs before UpdateExtent, so the extent is read from the refreshed rows.
    alignment_.Refresh();
    UpdateExtent();
    TAlignFrame frame;
    frame.charWidth = charWidth_;
    frame.lineHeight = lineHeight_;
    frame.cursorCaption = CursorCaption();
    if (alignment_.Empty()) return frame;
    // The comparison line sits at 2, and each row sits lineHeight_ + 3 below the line before it,
    // with no gap after the last. E.g. with lineHeight 15 and two rows, the rows sit at 20 and 38
    // and the content height is 53.
    int y = 2;
    frame.comparison = TAlignment::VisibleSlice(alignment_.comparisonLine, scroll_, visibleColumns_, circular_);
    y += lineHeight_ + 3;
    const int count = alignment_.RowCount();
    for (int i = 0; i < count; ++i) {
        const TAlignmentRow& row = alignment_.rows[static_cast<std::size_t>(i)];
        TAlignRowPaint paint;
        paint.y = y;
        paint.controlTop = y - 2;
        paint.colour = TypeRowColour(row.type);
        paint.text = VisibleDisplayText(i);
        frame.rows.push_back(std::move(paint));
        y += lineHeight_ + (i + 1 < count ? 3 : 0);
    }
    // The pixel offset of the left edge of the cursor's column.
    frame.cursorLeft = (cursorColumn_ - 1) * charWidth_;
    frame.cursorHeight = y;
    frame.contentHeight = y;
    return frame;
}

std::string TAlignView::VisibleDisplayText(int row) const {
    // Only the visible columns are compared with the first row.
    const std::string& first = alignment_.rows.front().residues;
    const std::string& own = alignment_.rows[static_cast<std::size_t>(row)].residues;
    const int length = static_cast<int>(own.size());
    if (length == 0 || visibleColumns_ <= 0) return {};
    std::string text;
    text.reserve(static_cast<std::size_t>(visibleColumns_));
    // In circular mode the start is scroll_ reduced into this row's own length; otherwise it is
    // scroll_ (at least 0), and a row shorter than that shows nothing.
    int column = circular_ ? ((scroll_ % length) + length) % length : std::max(0, scroll_);
    for (int i = 0; i < visibleColumns_ && column < length; ++i) {
        const char residue = own[static_cast<std::size_t>(column)];
        const bool repeatsFirst =
            row > 0 && column < static_cast<int>(first.size()) && residue == first[static_cast<std::size_t>(column)];
        // Gaps show as '_', a residue equal to the first row's at the same column shows as '-',
        // and the first row keeps its residues; e.g. first "ACGT" and row "AC-A" give "--_A".
        text += residue == '-' ? '_' : repeatsFirst ? '-' : residue;
        ++column;
        // Circular rows wrap to column 0, so a short row repeats until the visible columns are
        // filled.
        if (circular_ && column == length) column = 0;
    }
    return text;
}

std::vector<TAlignRulerTick> TAlignView::RulerTicks(int rulerWidth, int leftOffset) const {
    std::vector<TAlignRulerTick> ticks;
    // One tick per screen column for as long as its x, 4 + leftOffset plus whole column widths,
    // stays inside the ruler width.
    for (int screen = 1; 4 + leftOffset + (screen - 1) * charWidth_ < rulerWidth; ++screen) {
        const int column = scroll_ + screen;
        // The tick top comes from the unwrapped alignment column: 4 on multiples of 10, 10 on
        // other multiples of 5, and 14 elsewhere.
        const int top = column % 10 == 0 ? 4 : column % 5 == 0 ? 10 : 14;
        ticks.push_back({4 + leftOffset + (screen - 1) * charWidth_, top});
    }
    return ticks;
}

} // namespace tavorix
