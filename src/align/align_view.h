#pragma once
// TAlignView: the state and rules of the alignment window, without any
// widget. The window measures its font and rows area, hands the sizes in,
// forwards keys, clicks, the scroll bar and its commands, and paints the
// TAlignFrame that Prepare() returns. Only the visible columns of each row
// are built, so long alignments repaint as fast as short ones.
#include <cstdint>
#include <string>
#include <vector>

#include "align/alignment.h"
#include "core/virtual_key.h"

namespace tavorix {

// Heights of the parts around the rows, in pixels.
inline constexpr int kAlignInfoBandHeight = 40;
inline constexpr int kAlignRulerHeight = 19;
inline constexpr int kAlignCursorWidth = 10;

struct TAlignRowPaint {
    int y = 0;                // top of the text in the rows area
    std::uint32_t colour = 0; // ARGB, the row type's colour
    std::string text;         // visible columns of the display text
    int controlTop = 0;       // top of the row's check box and label
};

struct TAlignRulerTick {
    int x = 0;
    int top = 0; // the tick runs from top down to the ruler's bottom
};

// Everything a repaint needs.
struct TAlignFrame {
    int charWidth = 0;
    int lineHeight = 0;
    std::string comparison; // visible columns of the comparison line, drawn at y = 2
    std::vector<TAlignRowPaint> rows;
    int cursorLeft = 0, cursorHeight = 0; // red rectangle, kAlignCursorWidth wide, from y = 0
    std::string cursorCaption;            // Windows-1252
    int contentHeight = 0;                // the final y of the rows
};

class TAlignView {
public:
    explicit TAlignView(TAlignment& alignment) : alignment_(alignment) {}

    TAlignment& Alignment() { return alignment_; }
    const TAlignment& Alignment() const { return alignment_; }

    // --- Sizes measured by the window -----------------------------------
    // widthOf24: text width of "ATCGATCGATCGATCGATCGATCG"; textHeight: of "ATCG".
    void SetFontMetrics(int widthOf24, int textHeight);
    void SetAreaWidth(int pixels);
    int CharWidth() const { return charWidth_; }
    int LineHeight() const { return lineHeight_; }
    int VisibleColumns() const { return visibleColumns_; }
    int LongestLength() const { return longest_; }
    bool Circular() const { return circular_; }

    // --- Scrolling ------------------------------------------------------
    int ScrollPosition() const { return scroll_; }
    int ScrollMinimum() const { return circular_ ? -1 : 0; }
    int ScrollMaximum() const;
    // Clamps to the range; in circular mode -1 jumps to the maximum - 1 and
    // the maximum to 0, so the view turns about the circle.
    void SetScroll(int position);

    // --- Cursor ---------------------------------------------------------
    int CursorColumn() const { return cursorColumn_; }
    // The alignment column under the cursor, from 1 (wrapped on a circle).
    int CursorPosition() const;
    // A key (virtual code); true when the view changed.
    bool Key(int key);
    // A press at x pixels in the rows area; false when it lands past the
    // rows' end of a linear alignment.
    bool Click(int x);

    // --- Commands -------------------------------------------------------
    // After the rows were replaced (a file read, an alignment received).
    void RowsChanged();
    // A row's check box; the comparison line follows the checked rows.
    void SetChecked(int row, bool checked);
    void MoveCheckedUp();   // up arrow button
    void MoveCheckedDown(); // down arrow button
    // "Reclasser" with the names written for the last aligner input.
    bool Reclasser(const std::vector<std::string>& names);

    // --- Painting -------------------------------------------------------
    TAlignFrame Prepare();
    // Ticks of the ruler under the information band, leftOffset pixels in.
    std::vector<TAlignRulerTick> RulerTicks(int rulerWidth, int leftOffset = 0) const;
    // The client height the window wants for a frame.
    static int WantedHeight(const TAlignFrame& frame) { return kAlignInfoBandHeight + frame.contentHeight + 3; }
    // "Base sous le curseur : 12" or "Acide aminé sous le curseur : 12".
    std::string CursorCaption() const;
    // The visible columns of a row's display text ("-" repeats the first
    // row, "_" is a gap), built without marking the whole row.
    std::string VisibleDisplayText(int row) const;

private:
    void UpdateExtent();
    void ScrollBy(int delta) { SetScroll(scroll_ + delta); }

    TAlignment& alignment_;
    int charWidth_ = 8;
    int lineHeight_ = 14;
    int areaWidth_ = 0;
    int visibleColumns_ = 0;
    int longest_ = 0;
    bool circular_ = false;
    int scroll_ = 0;
    int cursorColumn_ = 1;
};

} // namespace tavorix
