/*
 * Tests drive TSheetMouse's Press, Move and Release against a TFeuilleModele as a user would. They
 * check the previews, the frames made, moved or resized, and the tool and selection left behind.
 * Each test builds its own sheet and mouse. What a press starts depends on the tool chosen on the
 * sheet and on what lies under the point, and the moves and release carry it on. The SheetHandles
 * tests call HandlesOf, HandleAt and PopUpItemsFor on items directly, without the mouse.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "drawing/sheet_mouse.h"

namespace tavorix {
namespace {

// Each character of the first line measures 10 wide and every text is 15 high, so label sizes in
// these tests are known in advance; a text with no lines measures 0 wide.
TTextSize FixedMeasure(const TDessin& text) {
    return {10.0 * static_cast<double>(text.lines.empty() ? 0 : text.lines[0].size()), 15};
}

// A circular sequence of length 1000 named pTest, which the map tests place as a 300 by 300 map.
TInFoSequence Plasmid() {
    TInFoSequence info;
    info.name = "pTest";
    info.length = 1000;
    info.circular = true;
    return info;
}

// Press, a few moves, release: as a user drags.
int Drag(TSheetMouse& mouse, TFeuilleModele& sheet, TPointF from, TPointF to) {
    mouse.Press(sheet, from);
    // One move to the midpoint and one to the target, so the release comes after two moves, as in
    // a real drag; the result is the frame id Release returns.
    mouse.Move(sheet, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    mouse.Move(sheet, to);
    return mouse.Release(sheet, to);
}

TEST(SheetMouse, DrawingALineShowsAPreviewThenMakesTheLine) {
    TFeuilleModele sheet;
    TSheetMouse mouse;
    sheet.ChooseTool(SheetTool::Line);
    EXPECT_EQ(mouse.Press(sheet, {100, 100}), PressOutcome::DrawingStarted);
    mouse.Move(sheet, {60, 70});
    EXPECT_EQ(mouse.Preview().shape, TDrawPreview::Shape::Line);
    // The preview box is normalised: from (100,100) to (60,70) it takes the smaller coordinates,
    // so left 60 and top 70, with width 100-60=40 and height 100-70=30.
    EXPECT_EQ(mouse.Preview().Box(), (TRectF{60, 70, 40, 30}));
    // Moving only updates the preview; the sheet gains no item until the release.
    EXPECT_EQ(sheet.ItemCount(), 0);
    const int line = mouse.Release(sheet, {60, 70});
    EXPECT_EQ(mouse.Preview().shape, TDrawPreview::Shape::None);
    EXPECT_EQ(sheet.FrameRect(line), (TRectF{60, 70, 40, 30}));
    // The second point, where an arrowhead goes, is where the button was released.
    EXPECT_EQ(LineStart(*sheet.DessinAt(line), sheet.FrameRect(line)), (TPointF{100, 100}));
    EXPECT_EQ(LineEnd(*sheet.DessinAt(line), sheet.FrameRect(line)), (TPointF{60, 70}));
    // Once the line is made, the sheet returns to the Move tool with the new line selected.
    EXPECT_EQ(sheet.Tool(), SheetTool::Move);
    EXPECT_EQ(sheet.Selected(), line);
}

// A circle is dragged from a corner of its square, as a rectangle is, and
// the preview shows the circle the release makes.
TEST(SheetMouse, ACircleIsDraggedFromACornerLikeARectangle) {
    TFeuilleModele sheet;
    TSheetMouse mouse;
    sheet.ChooseTool(SheetTool::Shape);
    sheet.SetShape(ShapeChoice::Circle);
    mouse.Press(sheet, {200, 200});
    mouse.Move(sheet, {230, 240});
    // The travel is 30 across and 40 down; the larger, 40, sets the square's side from the press
    // corner, so the radius checked below is 20.
    EXPECT_EQ(mouse.Preview().Box(), (TRectF{200, 200, 40, 40}));
    const int circle = mouse.Release(sheet, {230, 240});
    EXPECT_EQ(sheet.DessinAt(circle)->kind, kDessinEllipse);
    EXPECT_EQ(sheet.DessinAt(circle)->radius, 20);
    EXPECT_EQ(sheet.FrameRect(circle), (TRectF{200, 200, 40, 40}));
    // Up and to the left, the press point is the square's bottom-right corner.
    sheet.ChooseTool(SheetTool::Shape);
    mouse.Press(sheet, {200, 200});
    // From (200,200) to (150,190) the travel is 50 and 10, so the side is 50 and the square runs
    // from 150 to 200 on both axes, ending at the press point.
    EXPECT_EQ(sheet.FrameRect(mouse.Release(sheet, {150, 190})), (TRectF{150, 150, 50, 50}));
}

// Near the edge a circle stops at the sheet instead of leaving it, and a
// click on it in "Déplacement" leaves it where it is.
TEST(SheetMouse, ACircleStaysOnTheSheetAndAClickDoesNotMoveIt) {
    // A 400 by 300 sheet, so the release below lies past its left and bottom edges.
    TFeuilleModele sheet(400, 300);
    TSheetMouse mouse;
    sheet.ChooseTool(SheetTool::Shape);
    sheet.SetShape(ShapeChoice::Circle);
    mouse.Press(sheet, {30, 250});
    // From (30,250) the square can only go 30 leftwards before x=0, and 50 down before the bottom
    // at 300, so the side is 30 and the box is (0,250,30,30).
    const int circle = mouse.Release(sheet, {-40, 320});
    EXPECT_EQ(sheet.FrameRect(circle), (TRectF{0, 250, 30, 30}));
    const TRectF before = sheet.FrameRect(circle);
    for (TPointF at : {TPointF{15, 265}, TPointF{1, 251}, TPointF{29, 279}}) { // inside, near two handles
        mouse.Press(sheet, at);
        mouse.Release(sheet, at);
        EXPECT_EQ(sheet.FrameRect(circle), before) << at.x << "," << at.y;
        // The radius stays half the 30 side.
        EXPECT_EQ(sheet.DessinAt(circle)->radius, 15);
    }
    EXPECT_EQ(sheet.UndoQuestion(), Fr("Voulez-vous effacer le dernier tracé (Cercle_1) ?")); // clicks are no actions
    // Dragged towards the bottom-right corner, it stops at the edge.
    Drag(mouse, sheet, {15, 265}, {500, 500});
    // The drag travels (+485,+235), but the box stops against the right and bottom edges:
    // 400-30=370 and 300-30=270.
    EXPECT_EQ(sheet.FrameRect(circle), (TRectF{370, 270, 30, 30}));
}

// On a 200 by 100 surface, (250,10) is outside, so the press is ignored and the release after it
// makes nothing and returns -1; with Text a press only reports WriteText and keeps its point for
// the caller.
TEST(SheetMouse, PressesOutsideTheSurfaceAndTextPressesMakeNothing) {
    TFeuilleModele sheet(200, 100);
    TSheetMouse mouse;
    sheet.ChooseTool(SheetTool::Line);
    EXPECT_EQ(mouse.Press(sheet, {250, 10}), PressOutcome::Ignored);
    EXPECT_EQ(mouse.Release(sheet, {10, 10}), -1);
    sheet.ChooseTool(SheetTool::Text);
    EXPECT_EQ(mouse.Press(sheet, {20, 30}), PressOutcome::WriteText);
    EXPECT_EQ(mouse.PressPoint(), (TPointF{20, 30}));
    EXPECT_EQ(mouse.Release(sheet, {20, 30}), -1);
    EXPECT_EQ(sheet.ItemCount(), 0);
}

TEST(SheetMouse, MoveToolSelectsMovesAndDeselects) {
    TFeuilleModele sheet;
    TSheetMouse mouse;
    // No tool is chosen here: the sheet starts on Move, so the first press selects.
    const int rect = sheet.AddShape({100, 100}, {150, 130});
    const int line = sheet.AddLine({300, 300}, {350, 320});
    EXPECT_EQ(mouse.Press(sheet, {120, 110}), PressOutcome::Selected);
    EXPECT_EQ(sheet.SelectedFrames(), std::vector<int>{rect});
    const std::uint64_t revision = sheet.Item(rect).revision;
    mouse.Move(sheet, {140, 150});
    mouse.Release(sheet, {145, 160});
    // The body follows the travel from press to release, (120,110) to (145,160), which is
    // (+25,+50), taking left 100 to 125 and top 100 to 150 at the same 50 by 30.
    EXPECT_EQ(sheet.FrameRect(rect), (TRectF{125, 150, 50, 30}));
    EXPECT_EQ(sheet.Item(rect).revision, revision); // a move keeps the rendered picture
    // Shift adds to the selection; the empty sheet clears it.
    mouse.Press(sheet, {310, 305}, true);
    mouse.Release(sheet, {310, 305});
    EXPECT_EQ(sheet.SelectedFrames(), (std::vector<int>{rect, line}));
    // (600,500) hits no item, so the press clears the whole selection.
    EXPECT_EQ(mouse.Press(sheet, {600, 500}), PressOutcome::Deselected);
    EXPECT_TRUE(sheet.SelectedFrames().empty());
    EXPECT_EQ(sheet.StatusText(), "");
}

TEST(SheetMouse, CornerAndSideHandlesResizeAShape) {
    TFeuilleModele sheet;
    TSheetMouse mouse;
    const int rect = sheet.AddShape({100, 100}, {200, 150});
    // The handle follows the pointer's travel, wherever on the handle it was pressed.
    EXPECT_EQ(mouse.Press(sheet, {201, 151}), PressOutcome::ResizeStarted);
    mouse.Move(sheet, {251, 181});
    mouse.Release(sheet, {261, 191});
    // The press one off the corner at (201,151) and the release at (261,191) give a travel of
    // (+60,+40), taking the corner from (200,150) to (260,190): 160 by 90, which endX and endY
    // repeat.
    EXPECT_EQ(sheet.FrameRect(rect), (TRectF{100, 100, 160, 90}));
    EXPECT_EQ(sheet.DessinAt(rect)->endX, 160);
    EXPECT_EQ(sheet.DessinAt(rect)->endY, 90);
    // The left side dragged past the right one: the box turns over.
    Drag(mouse, sheet, {100, 145}, {300, 145});
    // The left side at x=100 moved by +200 lands at 300, past the right side at 260, so the box
    // runs from 260 to 300, 40 wide.
    EXPECT_EQ(sheet.FrameRect(rect), (TRectF{260, 100, 40, 90}));
    // A circle resized becomes an ellipse filling its box.
    sheet.SetShape(ShapeChoice::Circle);
    // The bottom handle at y=190 dragged to 300 gives a 40 by 200 box, so the ellipse has radii 20
    // and 100.
    Drag(mouse, sheet, {280, 190}, {280, 300});
    EXPECT_EQ(sheet.DessinAt(rect)->kind, kDessinEllipse);
    EXPECT_EQ(sheet.DessinAt(rect)->radiusX, 20);
    EXPECT_EQ(sheet.DessinAt(rect)->radiusY, 100);
}

TEST(SheetMouse, ALineEndSwitchesDiagonalWhenItCrossesTheOtherEnd) {
    TFeuilleModele sheet;
    TSheetMouse mouse;
    const int line = sheet.AddLine({100, 100}, {200, 150});
    Drag(mouse, sheet, {200, 150}, {50, 180});
    // The end at (200,150) dragged to (50,180) with the start at (100,100) spans x 50 to 100 and y
    // 100 to 180; the line now runs along the box's other diagonal.
    EXPECT_EQ(sheet.FrameRect(line), (TRectF{50, 100, 50, 80}));
    EXPECT_EQ(LineStart(*sheet.DessinAt(line), sheet.FrameRect(line)), (TPointF{100, 100}));
    EXPECT_EQ(LineEnd(*sheet.DessinAt(line), sheet.FrameRect(line)), (TPointF{50, 180}));
}

TEST(SheetMouse, DraggingAMapTakesItsLabelsAlong) {
    TFeuilleModele sheet;
    TSheetMouse mouse;
    const int map = sheet.AddSequenceMap(Plasmid(), 300, 300);
    TInFoSequence options = sheet.MapAt(map)->info;
    options.showName = true;
    // Showing the name gives the map an attached title frame, measured with FixedMeasure.
    sheet.ApplyMapOptions(map, options, FixedMeasure);
    const int title = sheet.AttachedFrames(map).at(0);
    Drag(mouse, sheet, {150, 150}, {180, 170});
    // The drag's travel is (+30,+20), so the map ends at (30,20), and the title ends at the same
    // corner with it.
    EXPECT_EQ(sheet.FrameRect(map), (TRectF{30, 20, 300, 300}));
    EXPECT_EQ(sheet.FrameRect(title).left, 30);
    EXPECT_EQ(sheet.FrameRect(title).top, 20);
}

TEST(SheetHandles, LinesShowTheirEndsOthersEightHandles) {
    TFeuilleModele sheet;
    const int line = sheet.AddLine({10, 50}, {60, 20});
    const int rect = sheet.AddShape({100, 100}, {140, 120});
    ASSERT_EQ(HandlesOf(sheet.Item(line)).size(), 2u);
    EXPECT_EQ(HandlesOf(sheet.Item(rect)).size(), 8u);
    // (13,47) is near enough to the start at (10,50) to count as its handle.
    EXPECT_EQ(HandleAt(sheet.Item(line), {13, 47}), DragHandle::LineStart);
    EXPECT_EQ(HandleAt(sheet.Item(line), {60, 20}), DragHandle::LineEnd);
    EXPECT_EQ(HandleAt(sheet.Item(line), {10, 20}), std::nullopt); // a corner the line does not join
    // The rectangle spans 100 to 140 and 100 to 120, so (120,121) is just below its bottom middle;
    // (135,110) is inside but far from any handle.
    EXPECT_EQ(HandleAt(sheet.Item(rect), {120, 121}), DragHandle::Bottom);
    EXPECT_EQ(HandleAt(sheet.Item(rect), {135, 110}), std::nullopt);
}

TEST(SheetHandles, PopUpMenusFollowTheKindOfItem) {
    TFeuilleModele sheet;
    const int line = sheet.AddLine({10, 10}, {60, 20});
    // With no map on the sheet yet, a line offers only deletion.
    EXPECT_EQ(PopUpItemsFor(sheet, line), (TPopUpItems{.deleteItem = true}));
    const int text = sheet.AddText({"m<sup>2</sup>"}, {5, 200}, FixedMeasure);
    const int map = sheet.AddSequenceMap(Plasmid(), 300, 300);
    const int picture = sheet.AddPicture(TPixelBuffer(50, 50), "EcoRI");
    // Once a map exists, the same line also offers to be attached.
    EXPECT_EQ(PopUpItemsFor(sheet, line), (TPopUpItems{.deleteItem = true, .attach = true}));
    EXPECT_EQ(PopUpItemsFor(sheet, text), (TPopUpItems{.edit = true, .deleteItem = true, .attach = true}));
    EXPECT_EQ(PopUpItemsFor(sheet, map), (TPopUpItems{.deleteItem = true, .displayChoice = true}));
    EXPECT_EQ(PopUpItemsFor(sheet, picture), (TPopUpItems{.deleteItem = true}));
    EXPECT_EQ(PopUpItemsFor(sheet, -1), TPopUpItems{});
    TSheetMouse mouse;
    const TRectF placed = sheet.FrameRect(picture);
    // PopUpAt both returns the item under the point and selects it; on bare sheet it returns -1.
    EXPECT_EQ(mouse.PopUpAt(sheet, {placed.left + 5, placed.top + 5}), picture);
    EXPECT_EQ(sheet.Selected(), picture);
    EXPECT_EQ(mouse.PopUpAt(sheet, {700, 500}), -1);
}

} // namespace
} // namespace tavorix
