/*
 * Checks how a press and a release become a drawing item. MakeLine and MakeShape produce a
 * normalised box together with an item whose coordinates are relative to that box, named from its
 * kind and a counter. Editing calls then work on that pair: MoveLineEnd returns the new box for a
 * dragged end, FitToBox rescales the item into a box, and ChangeShape swaps between rectangle and
 * ellipse.
 */
#include <gtest/gtest.h>

#include "drawing/dessin.h"

namespace tavorix {
namespace {

struct LineCase {
    const char* what;
    TPointF press, release;
    TRectF box;
    // box is left, top, width and height; start and end are offsets from its top-left corner.
    TPointF start, end; // relative to the box
};

class LineDirection : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineDirection, BoxIsNormalisedAndEndsFollowTheDrag) {
    const LineCase& c = GetParam();
    const TPlacedDessin placed = MakeLine(c.press, c.release, {}, 1);
    // All four drags cover the same rectangle, so the box never changes; only the corners taken by
    // start and end do. For example, press (40, 60) and release (10, 20) put the start at (30, 40)
    // and the end at (0, 0).
    EXPECT_EQ(placed.box, c.box);
    EXPECT_EQ((TPointF{placed.dessin.startX, placed.dessin.startY}), c.start);
    EXPECT_EQ((TPointF{placed.dessin.endX, placed.dessin.endY}), c.end);
}

// The arrowhead of "flèche" sits at the line's second point, so the second
// point must be where the button was released, whatever the drag's direction.
INSTANTIATE_TEST_SUITE_P(
    Drag, LineDirection,
    ::testing::Values(LineCase{"top-left to bottom-right", {10, 20}, {40, 60}, {10, 20, 30, 40}, {0, 0}, {30, 40}},
                      LineCase{"bottom-right to top-left", {40, 60}, {10, 20}, {10, 20, 30, 40}, {30, 40}, {0, 0}},
                      LineCase{"bottom-left to top-right", {10, 60}, {40, 20}, {10, 20, 30, 40}, {0, 40}, {30, 0}},
                      LineCase{"top-right to bottom-left", {40, 20}, {10, 60}, {10, 20, 30, 40}, {30, 0}, {0, 40}}));

TEST(Dessin, LineTakesTheCurrentChoicesAndName) {
    TDrawingChoices choices;
    choices.penWidth = 3;
    choices.colour = 0xFF123456;
    choices.arrow = kArrowBoth;
    choices.lineStyle = kLineDashed;
    const TDessin line = MakeLine({0, 0}, {5, 5}, choices, 7).dessin;
    EXPECT_EQ(line.kind, kDessinLine);
    EXPECT_EQ(line.name, "Ligne_7");
    EXPECT_EQ(line.penWidth, 3);
    EXPECT_EQ(line.colour, 0xFF123456u);
    EXPECT_EQ(line.arrow, kArrowBoth);
    EXPECT_EQ(line.lineStyle, kLineDashed);
    // Opacity is full even though no choice sets it.
    EXPECT_EQ(line.opacity, 255);
}

TEST(Dessin, ACircleFillsTheSquareOfTheLargerSideOfTheDrag) {
    TDrawingChoices choices;
    choices.shape = ShapeChoice::Circle;
    // The drag is 30 wide and 40 tall, so the larger side, 40, makes a square of radius 20 growing
    // from the press point. With bounds given, the 30 pixels of room left of the press point limit
    // the square instead.
    const TPlacedDessin circle = MakeShape({100, 100}, {130, 140}, choices, 2);
    EXPECT_EQ(circle.dessin.kind, kDessinEllipse);
    EXPECT_EQ(circle.dessin.radius, 20);
    EXPECT_EQ(circle.dessin.radiusX, 20);
    EXPECT_EQ(circle.dessin.radiusY, 20);
    EXPECT_EQ(circle.box, (TRectF{100, 100, 40, 40}));
    EXPECT_EQ(circle.dessin.name, "Cercle_2");
    // Bounds stop it: 30 pixels of room to the left of the press point.
    EXPECT_EQ(MakeShape({30, 100}, {-50, 160}, choices, 3, {0, 0, 400, 400}).box, (TRectF{0, 100, 30, 30}));
}

TEST(Dessin, RectangleSizeIsItsEnd) {
    // Dragging up-left from (50, 80) to (20, 30) normalises the box to left 20, top 30, size 30 ×
    // 50. A rectangle's end equals the box's size.
    const TPlacedDessin rect = MakeShape({50, 80}, {20, 30}, {}, 4);
    EXPECT_EQ(rect.dessin.kind, kDessinRectangle);
    EXPECT_EQ(rect.box, (TRectF{20, 30, 30, 50}));
    EXPECT_EQ(rect.dessin.endX, 30);
    EXPECT_EQ(rect.dessin.endY, 50);
    EXPECT_EQ(rect.dessin.name, "Rectangle_4");
}

class PenWidthLimit : public ::testing::TestWithParam<std::pair<int, int>> {};
// Values below 0 become 0, values above 11 become 11, and 0 and 11 themselves are kept.
TEST_P(PenWidthLimit, StaysWithinZeroAndEleven) { EXPECT_EQ(ClampPenWidth(GetParam().first), GetParam().second); }
INSTANTIATE_TEST_SUITE_P(Widths, PenWidthLimit,
                         ::testing::Values(std::pair{-1, 0}, std::pair{0, 0}, std::pair{5, 5}, std::pair{11, 11},
                                           std::pair{12, 11}, std::pair{1000, 11}));

TEST(Dessin, TextNameIsItsFirstFifteenCharactersAndCounter) {
    TDessin text;
    text.kind = kDessinText;
    text.lines = {"Plasmide pPCP1 de Yersinia", "ligne 2"};
    // The first fifteen characters include the space after "pPCP1", and only the first line
    // counts.
    EXPECT_EQ(DessinName(text, 12), "Plasmide pPCP1 _12");
    text.lines = {"H<sub>2</sub>O"};
    // Markup counts as characters: "H<sub>2</sub>O" has 14, so it is kept whole.
    EXPECT_EQ(DessinName(text, 1), "H<sub>2</sub>O_1");
}

TEST(Dessin, ResizingALineSwitchesDiagonalWhenAnEndCrossesTheOther) {
    TPlacedDessin line = MakeLine({10, 10}, {50, 30}, {}, 1);
    // Drag the end to the lower left of the start: the line now runs from
    // the box's top-right to its bottom-left.
    const TRectF box = MoveLineEnd(line.dessin, line.box, 1, {0, 60});
    // The box starts as {10, 10, 40, 20}. Moving end 1 to (0, 60) makes it span x 0 to 10 and y 10
    // to 60, and the start stays at (10, 10), which is now the top-right corner.
    EXPECT_EQ(box, (TRectF{0, 10, 10, 50}));
    EXPECT_EQ(LineStart(line.dessin, box), (TPointF{10, 10}));
    EXPECT_EQ(LineEnd(line.dessin, box), (TPointF{0, 60}));
}

TEST(Dessin, FitToBoxKeepsTheCornersALineJoins) {
    TPlacedDessin line = MakeLine({40, 10}, {10, 30}, {}, 1); // top-right to bottom-left
    FitToBox(line.dessin, {0, 0, 100, 50});
    EXPECT_EQ((TPointF{line.dessin.startX, line.dessin.startY}), (TPointF{100, 0}));
    EXPECT_EQ((TPointF{line.dessin.endX, line.dessin.endY}), (TPointF{0, 50}));
}

TEST(Dessin, ResizingACircleMakesAnEllipseAndShapesConvert) {
    TDrawingChoices choices;
    choices.shape = ShapeChoice::Circle;
    TPlacedDessin circle = MakeShape({50, 50}, {60, 50}, choices, 1);
    // Fitted to 60 × 20, the radii become half of each side, 30 and 10, and radius takes the
    // smaller of the two.
    FitToBox(circle.dessin, {0, 0, 60, 20});
    EXPECT_EQ(circle.dessin.radiusX, 30);
    EXPECT_EQ(circle.dessin.radiusY, 10);
    EXPECT_EQ(circle.dessin.radius, 10);

    // As a rectangle, the end is the box's size; turned back into a circle, radius is again half
    // the smaller side.
    ChangeShape(circle.dessin, ShapeChoice::Rectangle, {0, 0, 60, 20});
    EXPECT_EQ(circle.dessin.kind, kDessinRectangle);
    EXPECT_EQ(circle.dessin.endX, 60);
    EXPECT_EQ(circle.dessin.endY, 20);
    ChangeShape(circle.dessin, ShapeChoice::Circle, {0, 0, 60, 20});
    EXPECT_EQ(circle.dessin.kind, kDessinEllipse);
    EXPECT_EQ(circle.dessin.radius, 10);

    TPlacedDessin line = MakeLine({0, 0}, {5, 5}, {}, 1);
    // A line stays a line when asked to become a circle.
    ChangeShape(line.dessin, ShapeChoice::Circle, line.box);
    EXPECT_EQ(line.dessin.kind, kDessinLine);
}

} // namespace
} // namespace tavorix
