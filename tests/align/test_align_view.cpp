/*
 * Tests build a TAlignView over small TAlignment fixtures, set the font metrics and area width,
 * then scroll, click or press keys and inspect the TAlignFrame that Prepare returns. The view
 * reads the alignment it was given, so edits to that alignment (types present, checked rows) show
 * in the next Prepare or caption. They check the row text and layout, linear clamping and circular
 * wrapping of the scroll, the key table, clicks past the end, check boxes that rebuild the
 * comparison line, ruler ticks and an empty alignment.
 */
#include "align/align_view.h"

#include <gtest/gtest.h>

#include "core/encoding.h"

namespace tavorix {
namespace {

// Font of 9-pixel columns and 14-pixel text: lines of 15 pixels.
TAlignView ViewOf(TAlignment& alignment, int visibleColumns) {
    // The view keeps a reference to the alignment, so the caller's alignment must outlive the
    // returned view.
    TAlignView view(alignment);
    view.SetFontMetrics(9 * 24, 14);
    // The width holds exactly visibleColumns columns of 9 pixels, so tests can click at 9 *
    // (column - 1).
    view.SetAreaWidth(9 * visibleColumns);
    // Every test sets the metrics and width before this call and before any Prepare.
    view.RowsChanged();
    return view;
}

TAlignment ThreeRows() {
    TAlignment alignment;
    alignment.AddRow("un", "ATGC-ATGCA");
    alignment.AddRow("deux", "ATGA-A-GCA");
    alignment.AddRow("trois", "-TGCCATG--");
    // The comparison line is built before a view reads it, so frames show it from the first
    // Prepare.
    alignment.RebuildComparisonLine();
    return alignment;
}

TEST(AlignView, RowsShowGapsAsUnderscoresAndRepeatsOfTheFirstRowAsDashes) {
    TAlignment alignment = ThreeRows();
    TAlignView view = ViewOf(alignment, 20);
    const TAlignFrame frame = view.Prepare();
    ASSERT_EQ(frame.rows.size(), 3u);
    EXPECT_EQ(frame.rows[0].text, "ATGC_ATGCA");
    // Traced against row 0: column 4 holds A where row 0 has C, so it stays A; columns 5 and 7 are
    // gaps and become '_'; equal residues become '-'.
    EXPECT_EQ(frame.rows[1].text, "---A_-_---");
    EXPECT_EQ(frame.rows[2].text, "_---C---__");
    // A '*' marks a column where all three rows agree, for example column 2 with T, T and T;
    // column 1 has A, A and a gap and stays blank.
    EXPECT_EQ(frame.comparison, " **  * *  ");
    // Comparison line at 2, rows 3 pixels apart, none after the last.
    EXPECT_EQ(frame.rows[0].y, 2 + 15 + 3);
    // 18 is one 15-pixel line plus the 3-pixel gap.
    EXPECT_EQ(frame.rows[1].y, frame.rows[0].y + 18);
    EXPECT_EQ(frame.rows[1].controlTop, frame.rows[1].y - 2);
    // The content ends 15 pixels below the last row's y, with no gap added after it.
    EXPECT_EQ(frame.contentHeight, frame.rows[2].y + 15);
    // WantedHeight adds 40 pixels above the content and 3 below it.
    EXPECT_EQ(TAlignView::WantedHeight(frame), 40 + frame.contentHeight + 3);
    EXPECT_EQ(frame.rows[2].colour, 0xFFBE0000u); // DNA 5'-3' red
}

TEST(AlignView, VisibleTextAgreesWithTheWholeDisplayTextAtEveryScroll) {
    for (bool circular : {false, true}) {
        TAlignment alignment = ThreeRows();
        for (TAlignmentRow& row : alignment.rows)
            row.circular = circular;
        TAlignView view = ViewOf(alignment, 4);
        // Every scroll from the minimum up to one below the maximum is tried, for linear rows and
        // then for circular rows.
        for (int position = view.ScrollMinimum(); position < view.ScrollMaximum(); ++position) {
            view.SetScroll(position);
            const TAlignFrame frame = view.Prepare();
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(frame.rows[static_cast<std::size_t>(row)].text,
                          TAlignment::VisibleSlice(alignment.DisplayText(row), view.ScrollPosition(), 4, circular))
                    << "circular " << circular << " scroll " << view.ScrollPosition() << " row " << row;
        }
    }
}

TEST(AlignView, CircularScrollWrapsAboutTheCircle) {
    TAlignment alignment;
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += "ACGT"[i % 4];
    // With a distinct last base, column 100 can be told apart on screen from columns 4, 8 and so
    // on.
    hundred[99] = 'N';
    alignment.AddRow("a", hundred).circular = true;
    alignment.AddRow("b", hundred).circular = true;
    TAlignView view = ViewOf(alignment, 5);
    // On a circle of 100 columns the scroll may step one past either end: -1 and 100.
    EXPECT_EQ(view.ScrollMinimum(), -1);
    EXPECT_EQ(view.ScrollMaximum(), 100);
    view.SetScroll(-1); // one step left of position 0
    EXPECT_EQ(view.ScrollPosition(), 99);
    EXPECT_EQ(view.Prepare().rows[0].text, "NACGT"); // column 100, then 1, 2...
    // CursorPosition counts from 1, so the first visible column, stored as position 99, is shown
    // as 100.
    EXPECT_EQ(view.CursorPosition(), 100);
    view.SetScroll(100);
    EXPECT_EQ(view.ScrollPosition(), 0);
    // The cursor label counts on the circle, whichever way the cursor came.
    view.SetScroll(99);
    // At scroll 99 the visible columns are 100, 1, 2 and 3, so a click at x = 27 lands on column
    // 3.
    ASSERT_TRUE(view.Click(9 * 3));
    EXPECT_EQ(view.CursorPosition(), 3);
    ASSERT_TRUE(view.Key(kKeyRight));
    EXPECT_EQ(view.CursorPosition(), 4);
}

TEST(AlignView, LinearScrollStaysWithinTheRows) {
    TAlignment alignment = ThreeRows();
    TAlignView view = ViewOf(alignment, 4);
    view.SetScroll(-1);
    // A linear scroll is clamped: -1 becomes 0, and 50 becomes 9, the index of the last column.
    EXPECT_EQ(view.ScrollPosition(), 0);
    view.SetScroll(50);
    EXPECT_EQ(view.ScrollPosition(), 9);
    // At scroll 9 only the tenth column of row 0, "A", is left to show.
    EXPECT_EQ(view.Prepare().rows[0].text, "A");
}

// A key case: the scroll and the cursor's screen column before the key, the key pressed, and the
// scroll and screen column expected after it.
struct KeyCase {
    int scrollBefore;
    int cursorBefore;
    int key;
    int scrollAfter;
    int cursorAfter;
};

TEST(AlignView, KeysScrollAndMoveTheCursor) {
    // 10 columns, 4 visible: the scroll runs from 0 to 9.
    const KeyCase cases[] = {
        {0, 2, kKeyTab, 4, 2},   {0, 2, kKeyPageUp, 4, 2}, {6, 2, kKeyPageDown, 2, 2}, {6, 3, kKeyHome, 0, 1},
        {2, 3, kKeyEnd, 9, 1},   {2, 3, kKeyLeft, 2, 2},   {2, 1, kKeyLeft, 1, 1},     {0, 1, kKeyLeft, 0, 1},
        {2, 3, kKeyRight, 2, 4}, {2, 4, kKeyRight, 3, 4},  {8, 2, kKeyTab, 9, 2},
    };
    for (const KeyCase& c : cases) {
        TAlignment alignment = ThreeRows();
        TAlignView view = ViewOf(alignment, 4);
        view.SetScroll(c.scrollBefore);
        // Clicking at 9 * (column - 1) places the cursor on that screen column before the key.
        ASSERT_TRUE(view.Click(9 * (c.cursorBefore - 1)));
        EXPECT_TRUE(view.Key(c.key));
        EXPECT_EQ(view.ScrollPosition(), c.scrollAfter) << "key " << c.key << " from " << c.scrollBefore;
        EXPECT_EQ(view.CursorColumn(), c.cursorAfter) << "key " << c.key << " from " << c.scrollBefore;
        // cursorLeft in the frame is the cursor's screen column turned back into pixels.
        EXPECT_EQ(view.Prepare().cursorLeft, 9 * (c.cursorAfter - 1));
    }
    TAlignment alignment = ThreeRows();
    TAlignView view = ViewOf(alignment, 4);
    EXPECT_FALSE(view.Key(65)); // 'A' is no key of the window
}

TEST(AlignView, AClickPastTheEndOfALinearAlignmentIsIgnored) {
    TAlignment alignment = ThreeRows();
    TAlignView view = ViewOf(alignment, 20);
    // x = 85 falls inside column 10, the last column of the ten-column rows.
    EXPECT_TRUE(view.Click(9 * 9 + 4)); // column 10
    EXPECT_EQ(view.CursorPosition(), 10);
    // x = 90 starts column 11, past the end: the click returns false and the cursor stays on
    // column 10.
    EXPECT_FALSE(view.Click(9 * 10)); // column 11
    EXPECT_EQ(view.CursorColumn(), 10);
    EXPECT_EQ(view.CursorCaption(), "Base sous le curseur : 10");
    alignment.typesPresent[SequenceType::Protein] = true;
    // The caption follows the alignment's types only after Prepare rereads them.
    view.Prepare();
    EXPECT_EQ(view.CursorCaption(), Fr("Acide aminé sous le curseur : 10"));
}

TEST(AlignView, CheckBoxesRebuildTheComparisonLine) {
    TAlignment alignment = ThreeRows();
    TAlignView view = ViewOf(alignment, 20);
    view.SetChecked(2, false);
    // With rows 0 and 1 checked, column 5, a gap in both rows, counts as a match, while column 7
    // (T against a gap) does not.
    EXPECT_EQ(alignment.comparisonLine, "*** ** ***");
    view.SetChecked(1, false); // a single checked row: no comparison
    EXPECT_EQ(alignment.comparisonLine, "");
    view.SetChecked(0, false); // none checked: the line is left as it was
    view.SetChecked(7, true);  // no such row
    EXPECT_EQ(alignment.comparisonLine, "");
}

TEST(AlignView, RulerTicksMarkEveryFifthAndTenthColumn) {
    TAlignment alignment = ThreeRows();
    TAlignView view = ViewOf(alignment, 20);
    view.SetScroll(3);
    // With scroll 3 the first visible column is 4; the argument covers 4 pixels plus eight 9-pixel
    // columns, giving eight ticks.
    const std::vector<TAlignRulerTick> ticks = view.RulerTicks(4 + 9 * 8);
    ASSERT_EQ(ticks.size(), 8u);
    EXPECT_EQ(ticks[0].x, 4);
    // Ordinary columns get the shortest tick (top 14), every fifth a longer one (10) and every
    // tenth the longest (4).
    EXPECT_EQ(ticks[0].top, 14); // column 4
    EXPECT_EQ(ticks[1].top, 10); // column 5
    EXPECT_EQ(ticks[6].top, 4);  // column 10
    EXPECT_EQ(ticks[6].x, 4 + 6 * 9);
}

TEST(AlignView, NoRowsPaintNothing) {
    TAlignment alignment;
    TAlignView view = ViewOf(alignment, 20);
    // Without rows, Prepare yields no rows and keys and clicks report that they were not handled.
    EXPECT_TRUE(view.Prepare().rows.empty());
    EXPECT_FALSE(view.Key(kKeyTab));
    EXPECT_FALSE(view.Click(10));
}

} // namespace
} // namespace tavorix
