/*
 * Tests TPrintPage, which lays out a grid of copies of a picture on a page measured in
 * millimetres: A4 portrait by default, with 10 mm margins and 5 mm between copies. Each copy keeps
 * the picture's proportions and fills its grid cell as far as they allow, and the grid is then
 * centred. A layout whose copies come out too small is marked invalid and gives a warning.
 */
#include <gtest/gtest.h>

#include "drawing/print_layout.h"

namespace tavorix {
namespace {

TEST(PrintLayout, AWidePictureOnA4IsCentredVertically) {
    TPrintPage page;
    ASSERT_TRUE(page.SetPicture(400, 200));
    EXPECT_TRUE(page.Valid());
    // Width is the limit here: 210 − 20 = 190, so the 2:1 picture is 95 high.
    EXPECT_EQ(page.CopyWidth(), 190);
    EXPECT_EQ(page.CopyHeight(), 95);
    EXPECT_EQ(page.SizeText(), "190 x 95");
    EXPECT_EQ(page.Top(), 101); // 10 + (297 − 20 − 95) div 2
    EXPECT_EQ(page.Bottom(), 101);
    EXPECT_EQ(page.Left(), 10);
    EXPECT_TRUE(page.Warning().empty());
    const TPreviewFrame preview = page.Preview();
    // The preview draws the page at 0.6 of its size, shifted by 2.
    EXPECT_DOUBLE_EQ(preview.x, 10 * 0.6 + 2);
    EXPECT_DOUBLE_EQ(preview.y, 101 * 0.6 + 2);
    EXPECT_DOUBLE_EQ(preview.width, 190 * 0.6);
    EXPECT_DOUBLE_EQ(preview.height, 95 * 0.6);
}

TEST(PrintLayout, TenColumnsWith200mmSpacingWarn) {
    TPrintPage page;
    ASSERT_TRUE(page.SetPicture(400, 200));
    page.SetSpacing(200);
    page.SetColumns(10);
    // Two hundred millimetres between each of ten columns leaves no room for copies.
    EXPECT_FALSE(page.Valid());
    EXPECT_EQ(page.Warning(), "Image trop petite.\r\nAjustez les valeurs");
}

TEST(PrintLayout, ATallPictureIsLimitedByTheRowHeightAndCentredHorizontally) {
    TPrintPage page;
    ASSERT_TRUE(page.SetPicture(100, 400)); // a = 4
    EXPECT_EQ(page.CopyHeight(), 277);
    EXPECT_EQ(page.CopyWidth(), 69); // round(277 ÷ 4)
    EXPECT_EQ(page.Left(), 10 + 60); // (210 − 20 − 69) div 2 = 60
    EXPECT_EQ(page.Right(), 70);
    EXPECT_EQ(page.Top(), 10);
}

TEST(PrintLayout, GridLandscapeAndReset) {
    TPrintPage page;
    ASSERT_TRUE(page.SetPicture(200, 100));
    page.SetRows(2);
    page.SetColumns(2);
    EXPECT_EQ(page.CopyWidth(), 92); // (210 − 20 − 5) div 2
    // 185 ÷ 2 = 92.5 is cut to 92 by integer division, and the height follows at half that.
    EXPECT_EQ(page.CopyHeight(), 46);
    page.SetLandscape(true);
    // Landscape swaps the page's sides and recomputes the copies across the wider page.
    EXPECT_EQ(page.PageWidth(), 297);
    EXPECT_EQ(page.PageHeight(), 210);
    EXPECT_EQ(page.PreviewWidth(), 182);
    EXPECT_EQ(page.CopyWidth(), 136); // (297 − 20 − 5) div 2
    page.SetMargins(30, 10, 20, 10);
    page.CentreVertically();
    page.CentreHorizontally();
    EXPECT_EQ(page.Top(), 20);
    EXPECT_EQ(page.Left(), 15);
    page.Reset();
    EXPECT_EQ(page.Right(), 10);
    page.SetRows(50);
    // Rows are capped at 10, and copies are raised to at least 1.
    EXPECT_EQ(page.Rows(), 10);
    page.SetCopies(0);
    EXPECT_EQ(page.Copies(), 1);
}

TEST(PrintLayout, CellsFollowRowsThenColumnsSeparatedBySpacing) {
    TPrintPage page;
    ASSERT_TRUE(page.SetPicture(200, 100));
    page.SetRows(2);
    page.SetColumns(2);
    const std::vector<TCopyCell> cells = page.CopyCells();
    ASSERT_EQ(cells.size(), 4u);
    const int top = page.Top();
    // Cells run along a row first, each one 92 + 5 to the right of the last; the next row starts
    // 46 + 5 lower.
    EXPECT_EQ(cells[0], (TCopyCell{10, top, 92, 46}));
    EXPECT_EQ(cells[1], (TCopyCell{10 + 92 + 5, top, 92, 46}));
    EXPECT_EQ(cells[2], (TCopyCell{10, top + 46 + 5, 92, 46}));
    EXPECT_EQ(top, 100); // 10 + (297 − 20 − 2 × 46 − 5) div 2
    EXPECT_EQ(page.Bottom(), 100);
    page.SetColumns(10);
    page.SetSpacing(200);
    page.Layout();
    // When no copy fits, there are no cells to print.
    EXPECT_TRUE(page.CopyCells().empty());
}

TEST(PrintLayout, TooSmallPicturesAreRefused) {
    TPrintPage page;
    // A width of 4 or a height of 0 is refused outright. A 1000 × 5 picture is accepted, but its
    // copies are 190 ÷ 200 = 0.95 mm high.
    EXPECT_FALSE(page.SetPicture(4, 100));
    EXPECT_FALSE(page.SetPicture(100, 0));
    EXPECT_EQ(DocumentTooSmallMessage(), "Le document est trop petit");
    // A picture a hundred times as wide as high leaves copies under 6 mm high.
    ASSERT_TRUE(page.SetPicture(1000, 5));
    EXPECT_FALSE(page.Valid());
}

} // namespace
} // namespace tavorix
