#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/text_contrast.h"
#include "drawing/sheet_model.h"

namespace tavorix {
namespace {

// Answers every question with a fixed answer and keeps what was asked.
class ScriptedMessages : public UserMessages {
public:
    explicit ScriptedMessages(bool answer) : answer_(answer) {}
    void Show(const std::string& text, MessageIcon) override { shown.push_back(text); }
    bool Ask(const std::string& text) override {
        asked.push_back(text);
        return answer_;
    }
    std::vector<std::string> shown, asked;

private:
    bool answer_;
};

TTextSize FixedMeasure(const TDessin& text) {
    return {10.0 * static_cast<double>(text.lines.empty() ? 0 : text.lines[0].size()), 15};
}

TInFoSequence Plasmid() {
    TInFoSequence info;
    info.name = "pTest";
    info.length = 1000;
    info.circular = true;
    return info;
}

TEST(SheetModel, EveryItemIsTwoLayersAddressedByItsFrame) {
    TFeuilleModele sheet;
    const int line = sheet.AddLine({10, 10}, {50, 50});
    const int rect = sheet.AddShape({100, 100}, {150, 120});
    EXPECT_EQ(line, 1);
    EXPECT_EQ(rect, 3);
    EXPECT_EQ(sheet.LayerCount(), 4);
    EXPECT_EQ(sheet.Selected(), rect);
    EXPECT_EQ(sheet.StatusText(), "Rectangle_2");
    EXPECT_EQ(sheet.Tool(), SheetTool::Move);
    EXPECT_EQ(sheet.Item(line).frame.handles, HandleSet::LineEnds);
    EXPECT_EQ(sheet.Item(rect).frame.handles, HandleSet::All);
    EXPECT_THROW(sheet.Item(2), std::out_of_range);
}

TEST(SheetModel, APressOutsideTheSurfaceIsIgnored) {
    TFeuilleModele sheet(200, 100);
    EXPECT_EQ(sheet.AddLine({250, 10}, {10, 10}), -1);
    EXPECT_EQ(sheet.AddShape({-1, 10}, {10, 10}), -1);
    EXPECT_EQ(sheet.ItemCount(), 0);
}

TEST(SheetModel, FramesStayWithinTheSurfaceAndLegendsAreAtLeast40) {
    TFeuilleModele sheet(300, 200);
    const int map = sheet.AddSequenceMap(Plasmid(), 1000, 10);
    EXPECT_EQ(sheet.FrameRect(map), (TRectF{0, 0, 290, 40}));
    const int picture = sheet.AddPicture(TPixelBuffer(3, 3), "coupure");
    EXPECT_EQ(sheet.FrameRect(picture), (TRectF{0, 40, 40, 40})); // below the map, in free space
    EXPECT_EQ(sheet.LayerOf(picture).Name(), "coupure");
    sheet.SetFrameRect(map, {0, 0, 20, 20});
    EXPECT_EQ(sheet.FrameRect(map).width, 40);
    const int rect = sheet.AddShape({5, 5}, {299, 199});
    EXPECT_EQ(sheet.FrameRect(rect).width, 290);
    EXPECT_EQ(sheet.DessinAt(rect)->endX, 290);
}

TEST(SheetModel, AMapIsNamedAfterItsSequenceAndSelected) {
    TFeuilleModele sheet;
    sheet.ChooseTool(SheetTool::Line);
    const int map = sheet.AddSequenceMap(Plasmid(), 300, 300);
    EXPECT_EQ(sheet.LayerOf(map).Name(), "pTest");
    EXPECT_EQ(sheet.MapAt(map)->info.length, 1000);
    EXPECT_EQ(sheet.Tool(), SheetTool::Move);
    EXPECT_EQ(sheet.SelectedFrames(), std::vector<int>{map});
}

TEST(SheetModel, ChoicesApplyToTheSelectedItemAndPenWidthIsLimited) {
    TFeuilleModele sheet;
    const int line = sheet.AddLine({10, 10}, {50, 50});
    sheet.SetPenWidth(15);
    EXPECT_EQ(sheet.Choices().penWidth, 11);
    EXPECT_EQ(sheet.DessinAt(line)->penWidth, 11);
    sheet.SetPenWidth(-3);
    EXPECT_EQ(sheet.DessinAt(line)->penWidth, 0);
    sheet.SetArrow(kArrowEnd);
    sheet.SetFill(kFillGrid); // not for lines
    EXPECT_EQ(sheet.DessinAt(line)->arrow, kArrowEnd);
    EXPECT_EQ(sheet.DessinAt(line)->fill, kFillNone);
    EXPECT_EQ(sheet.Choices().fill, kFillGrid);

    const int rect = sheet.AddShape({100, 100}, {160, 120});
    sheet.SetShape(ShapeChoice::Circle);
    EXPECT_EQ(sheet.DessinAt(rect)->kind, kDessinEllipse);
    EXPECT_EQ(sheet.DessinAt(rect)->radiusX, 30);
    EXPECT_EQ(sheet.DessinAt(rect)->radius, 10);
}

TEST(SheetModel, ChoosingAToolDeselectsAndShowsItsButtons) {
    TFeuilleModele sheet;
    sheet.AddLine({10, 10}, {50, 50});
    sheet.ChooseTool(SheetTool::Shape);
    EXPECT_EQ(sheet.Selected(), -1);
    EXPECT_EQ(PropertiesForTool(SheetTool::Shape), (TPropertyButtons{true, false, true, true, false}));
    EXPECT_EQ(PropertiesForTool(SheetTool::Line), (TPropertyButtons{true, true, false, false, false}));
    EXPECT_EQ(PropertiesForKind(kDessinText), (TPropertyButtons{false, false, false, false, true}));
}

TEST(SheetModel, MovingAMapMovesItsAttachedDrawingsNeverLeftOfZero) {
    TFeuilleModele sheet;
    const int map = sheet.AddSequenceMap(Plasmid(), 300, 300);
    const int arrow = sheet.AddLine({20, 30}, {60, 70});
    const int free = sheet.AddLine({200, 200}, {220, 220});
    ASSERT_TRUE(sheet.Attach(arrow, map));
    EXPECT_EQ(sheet.LegendFrames(), std::vector<int>{map});
    EXPECT_EQ(sheet.LegendOf(arrow), map);
    sheet.MoveBy(map, 50, 10);
    EXPECT_EQ(sheet.FrameRect(map).left, 50);
    EXPECT_EQ(sheet.FrameRect(arrow), (TRectF{70, 40, 40, 40}));
    EXPECT_EQ(sheet.FrameRect(free).left, 200);
    sheet.MoveBy(map, -100, 0);
    EXPECT_EQ(sheet.FrameRect(map).left, 0);
    EXPECT_EQ(sheet.FrameRect(arrow).left, 20); // the same shift as the map's
    sheet.MoveBy(arrow, -50, -50);
    EXPECT_EQ(sheet.FrameRect(arrow), (TRectF{0, 0, 40, 40}));
    EXPECT_EQ(sheet.FrameRect(map).left, 0); // moving a drawing leaves its map alone
    EXPECT_FALSE(sheet.Attach(arrow, free)); // only legends take drawings
}

TEST(SheetModel, DeletingAMapDeletesTheArrowsAttachedToIt) {
    TFeuilleModele sheet;
    const int map = sheet.AddSequenceMap(Plasmid(), 300, 300);
    const int arrow = sheet.AddLine({20, 30}, {60, 70});
    sheet.AddShape({200, 200}, {220, 220});
    ASSERT_TRUE(sheet.Attach(arrow, map));
    ScriptedMessages yes(true);
    ASSERT_TRUE(sheet.DeleteItemAsked(map, yes));
    // The question names the map and the arrow that goes with it.
    EXPECT_EQ(yes.asked, std::vector<std::string>{Fr("Supprimer la séquence pTest et le tracé Ligne_1 ?")});
    ASSERT_EQ(sheet.ItemCount(), 1);
    EXPECT_EQ(sheet.LayerOf(1).Name(), "Rectangle_2");
}

TEST(SheetModel, DeletingAnAttachedDrawingDropsItFromTheMapsList) {
    TFeuilleModele sheet;
    const int map = sheet.AddSequenceMap(Plasmid(), 300, 300);
    const int first = sheet.AddLine({20, 30}, {60, 70});
    const int second = sheet.AddLine({30, 30}, {60, 70});
    sheet.Attach(first, map);
    sheet.Attach(second, map);
    sheet.DeleteItem(first);
    EXPECT_EQ(sheet.AttachedFrames(map), std::vector<int>{3}); // the second line moved down to frame 3
    EXPECT_EQ(sheet.LayerOf(3).Name(), "Ligne_2");
}

TEST(SheetModel, RefusedQuestionsDeleteNothing) {
    TFeuilleModele sheet;
    sheet.AddLine({20, 30}, {60, 70});
    sheet.AddLine({20, 30}, {60, 70});
    ScriptedMessages no(false);
    EXPECT_FALSE(sheet.DeleteItemAsked(1, no));
    EXPECT_FALSE(sheet.DeleteSelectedAsked(no));
    EXPECT_FALSE(sheet.UndoAsked(no));
    EXPECT_FALSE(sheet.ClearAllAsked(no));
    EXPECT_EQ(sheet.ItemCount(), 2);
    // Each question names what it would delete; no sequence is named when none is on the sheet.
    EXPECT_EQ(no.asked,
              (std::vector<std::string>{Fr("Supprimer le tracé Ligne_1 ?"), Fr("Effacer le tracé Ligne_2 ?"),
                                        Fr("Voulez-vous effacer le dernier tracé (Ligne_2) ?"), Fr("Tout Effacer ?")}));
}

TEST(SheetModel, TheDeleteKeysQuestionNamesEverySelectedItem) {
    TFeuilleModele sheet;
    const int map = sheet.AddSequenceMap(Plasmid(), 300, 300);
    const int arrow = sheet.AddLine({20, 30}, {60, 70});
    const int box = sheet.AddShape({320, 30}, {360, 70});
    sheet.AddShape({400, 30}, {460, 70});
    sheet.Attach(arrow, map);
    sheet.Select(box);
    sheet.AddToSelection(TFeuilleModele::FrameIndexOf(sheet.ItemCount() - 1));
    EXPECT_EQ(sheet.DeleteSelectedQuestion(), Fr("Effacer les tracés Rectangle_2, Rectangle_3 ?"));
    sheet.AddToSelection(map);
    EXPECT_EQ(sheet.DeleteSelectedQuestion(),
              Fr("Effacer la séquence pTest et les tracés Rectangle_2, Rectangle_3, Ligne_1 ?"));
}

// "Annulation" brings back what the last action changed, whatever it was,
// and can act while the sheet holds one item or none.
TEST(SheetModel, AnnulationRestoresWhatTheLastActionChanged) {
    TFeuilleModele sheet;
    ScriptedMessages yes(true);
    EXPECT_FALSE(sheet.CanUndo());
    EXPECT_FALSE(sheet.UndoAsked(yes));
    EXPECT_TRUE(yes.asked.empty());
    const int text = sheet.AddText({"pBR322"}, {10, 10}, FixedMeasure);
    const int arrow = sheet.AddLine({20, 30}, {60, 70});
    // Deleting the arrow, then undoing, brings the arrow back and leaves the text.
    ASSERT_TRUE(sheet.DeleteItemAsked(arrow, yes));
    ASSERT_EQ(sheet.ItemCount(), 1);
    EXPECT_TRUE(sheet.CanUndo());
    EXPECT_TRUE(sheet.UndoAsked(yes));
    EXPECT_EQ(yes.asked.back(), Fr("Voulez-vous rétablir le tracé Ligne_2 ?"));
    ASSERT_EQ(sheet.ItemCount(), 2);
    EXPECT_EQ(sheet.LayerOf(text).Name(), "pBR322_1");
    EXPECT_EQ(sheet.LayerOf(arrow).Name(), "Ligne_2");
    // A colour given to the selected arrow, a move and a resize: each undone in turn.
    sheet.Select(arrow);
    sheet.SetColour(0xFFFF0000);
    sheet.RememberForUndo("move");
    sheet.MoveBy(arrow, 100, 0);
    EXPECT_TRUE(sheet.UndoAsked(yes));
    EXPECT_EQ(yes.asked.back(), "move");
    EXPECT_EQ(sheet.FrameRect(arrow).left, 20);
    EXPECT_EQ(sheet.DessinAt(arrow)->colour, 0xFFFF0000u);
    EXPECT_TRUE(sheet.UndoAsked(yes));
    EXPECT_EQ(yes.asked.back(), Fr("Voulez-vous annuler la modification de Ligne_2 ?"));
    EXPECT_EQ(sheet.DessinAt(arrow)->colour, 0xFF000000u);
    // "Tout effacer" undone brings every item back; the first item added can be undone too.
    ASSERT_TRUE(sheet.ClearAllAsked(yes));
    EXPECT_TRUE(sheet.UndoAsked(yes));
    EXPECT_EQ(sheet.ItemCount(), 2);
    EXPECT_TRUE(sheet.UndoAsked(yes)); // the line's addition
    EXPECT_TRUE(sheet.UndoAsked(yes)); // the text's
    EXPECT_TRUE(sheet.Empty());
    EXPECT_FALSE(sheet.CanUndo());
}

// Drawings sent by another window (a tree): objects of their own, named by
// the sheet, all selected so that one drag moves them together, and taken
// back by one "Annulation".
TEST(SheetModel, DrawingsSentTogetherMoveTogetherAndUndoAsOne) {
    TFeuilleModele sheet;
    ScriptedMessages yes(true);
    const int before = sheet.AddLine({300, 300}, {320, 320});
    const TDrawingChoices black;
    std::vector<TPlacedDessin> tree{MakeLine({10, 20}, {110, 20}, black, 0), MakeLine({10, 20}, {10, 60}, black, 0)};
    tree.push_back(MakeText({"HBA_HUMAN"}, {115, 12}, 70, 16, black, 0));
    const std::vector<int> frames = sheet.AddDrawings(tree, Fr("l'arbre"));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(sheet.LayerOf(frames[0]).Name(), "Ligne_2");
    EXPECT_EQ(sheet.LayerOf(frames[2]).Name(), "HBA_HUMAN_4");
    EXPECT_EQ(sheet.SelectedFrames(), frames);
    sheet.MoveBy(frames[1], 5, 7);
    EXPECT_EQ(sheet.FrameRect(frames[0]), (TRectF{15, 27, 100, 0}));
    EXPECT_EQ(sheet.FrameRect(frames[2]).left, 120);
    EXPECT_EQ(sheet.FrameRect(before).left, 300); // not selected: left alone
    EXPECT_TRUE(sheet.UndoAsked(yes));
    EXPECT_EQ(yes.asked.back(), Fr("Voulez-vous effacer le dernier tracé (l'arbre) ?"));
    EXPECT_EQ(sheet.ItemCount(), 1);
}

TEST(SheetModel, DeleteKeyRemovesEverySelectedItemAndClearAllEverything) {
    TFeuilleModele sheet;
    ScriptedMessages yes(true);
    const int a = sheet.AddLine({20, 30}, {60, 70});
    sheet.AddLine({20, 30}, {60, 70});
    const int c = sheet.AddLine({20, 30}, {60, 70});
    sheet.Select(a);
    sheet.AddToSelection(c);
    EXPECT_TRUE(sheet.DeleteSelectedAsked(yes));
    ASSERT_EQ(sheet.ItemCount(), 1);
    EXPECT_EQ(sheet.LayerOf(1).Name(), "Ligne_2");
    EXPECT_EQ(sheet.Selected(), -1);
    EXPECT_TRUE(sheet.ClearAllAsked(yes));
    EXPECT_TRUE(sheet.Empty());
}

TEST(SheetModel, TheTopmostItemUnderThePointIsFound) {
    TFeuilleModele sheet;
    sheet.AddShape({0, 0}, {100, 100});
    sheet.AddShape({50, 50}, {150, 150});
    EXPECT_EQ(sheet.FrameAt({60, 60}), 3);
    EXPECT_EQ(sheet.FrameAt({10, 10}), 1);
    EXPECT_EQ(sheet.FrameAt({200, 10}), -1);
}

TEST(SheetModel, TextBoxStartsAtThePressPointWithItsMeasuredSize) {
    TFeuilleModele sheet;
    const int text = sheet.AddText({"Bonjour"}, {30, 40}, FixedMeasure);
    EXPECT_EQ(sheet.FrameRect(text), (TRectF{30, 40, 70, 15}));
    EXPECT_EQ(sheet.LayerOf(text).Name(), "Bonjour_1");
    sheet.EditText(text, {"Au revoir"}, {}, kAlignCentre, FixedMeasure);
    EXPECT_EQ(sheet.FrameRect(text).width, 90);
    EXPECT_EQ(sheet.DessinAt(text)->alignment, kAlignCentre);
}

TEST(SheetModel, MapOptionsAddLabelsInACascadeOnceEach) {
    TFeuilleModele sheet;
    sheet.SetColour(0xFF0000AA);
    const int map = sheet.AddSequenceMap(Plasmid(), 300, 300);
    sheet.MoveBy(map, 10.4, 20.6);
    TInFoSequence options = sheet.MapAt(map)->info;
    options.showName = true;
    TCoupEnzR enzyme;
    enzyme.Nom = "EcoRI";
    enzyme.NomAffiche = true;
    enzyme.Couleur = 0xFF00AA00;
    options.enzymes.push_back(enzyme);
    TAnnotation gene;
    gene.label = "pla";
    gene.showName = 1;
    gene.colour = 0xFFAA0000;
    options.annotations.push_back(gene);

    EXPECT_EQ(sheet.ApplyMapOptions(map, options, FixedMeasure), 3);
    EXPECT_TRUE(sheet.MapAt(map)->info.showName);
    const std::vector<int> labels = sheet.AttachedFrames(map);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(sheet.LayerOf(labels[0]).Name(), "Titre_pTest");
    EXPECT_EQ(sheet.FrameRect(labels[0]).left, 10);
    EXPECT_EQ(sheet.FrameRect(labels[0]).top, 21);
    EXPECT_EQ(sheet.DessinAt(labels[0])->colour, 0xFF0000AAu);
    EXPECT_EQ(sheet.LayerOf(labels[1]).Name(), "E_EcoRI"); // no cut drawn: in the cascade
    EXPECT_EQ(sheet.FrameRect(labels[1]).left, 30);
    EXPECT_EQ(sheet.FrameRect(labels[1]).top, 41);
    // The enzyme's green reads at 3.1:1 only on the white sheet: its label is a darker green.
    EXPECT_EQ(sheet.DessinAt(labels[1])->colour, MapLabelColour(0xFF00AA00u));
    EXPECT_NE(sheet.DessinAt(labels[1])->colour, 0xFF00AA00u);
    EXPECT_EQ(sheet.LayerOf(labels[2]).Name(), "A_pla");
    EXPECT_EQ(sheet.DessinAt(labels[2])->colour, 0xFFAA0000u);
    EXPECT_EQ(sheet.Choices().colour, 0xFF0000AAu);

    EXPECT_EQ(sheet.ApplyMapOptions(map, options, FixedMeasure), 0);
    EXPECT_EQ(sheet.ItemCount(), 4);
    // Recoloured, the enzyme's label that is already there follows.
    options.enzymes[0].Couleur = 0xFF0000FF;
    EXPECT_EQ(sheet.ApplyMapOptions(map, options, FixedMeasure), 0);
    EXPECT_EQ(sheet.DessinAt(labels[1])->colour, 0xFF0000FFu);
}

// "Dessiner la séquence": the names of annotations with "Afficher le nom"
// come with the map, beside their arcs, in a colour that reads on white,
// and go with the map when its drawing is undone.
TEST(SheetModel, AnnotationNamesComeWithTheMap) {
    TInFoSequence plasmid = Plasmid();
    plasmid.length = 1000;
    plasmid.circular = true;
    TAnnotation gene;
    gene.label = "bla";
    gene.first = 100;
    gene.last = 400;
    gene.showName = 1;
    gene.colour = 0xFFFFFF80; // pale yellow
    TAnnotation quiet = gene;
    quiet.label = "ori";
    quiet.showName = 0;
    plasmid.annotations = {gene, quiet};
    TFeuilleModele sheet;
    const int map = sheet.AddSequenceMap(plasmid, 300, 300);
    sheet.MoveBy(map, 200, 100);
    EXPECT_EQ(sheet.AddAnnotationNames(map, FixedMeasure), 1);
    const std::vector<int> labels = sheet.AttachedFrames(map);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(sheet.LayerOf(labels[0]).Name(), "A_bla");
    EXPECT_GE(ContrastRatio(sheet.DessinAt(labels[0])->colour, 0xFFFFFFFFu), kReadableContrast);
    // Beside the arc's middle (a quarter of the way round: right of the circle), outside it.
    const TRectF box = sheet.FrameRect(labels[0]);
    const TRectF circle = sheet.FrameRect(map);
    EXPECT_GT(box.left, circle.left + circle.width / 2 + CircularMapRadius(RoundRect(circle)) * 0.8);
    // The arc itself is drawn in a shade that stands out from white.
    for (const TMapPrimitive& p : BuildMapPrimitives(sheet.MapAt(map)->info, RoundRect(circle)))
        if (p.role == MapRole::Annotation) {
            EXPECT_GE(ContrastRatio(p.colour, 0xFFFFFFFFu), 3.0);
        }
}

TInFoSequence CutPlasmid() {
    TInFoSequence info = Plasmid();
    info.length = 1000;
    info.circular = true;
    auto enzyme = [](const char* name, std::vector<int> cuts) {
        TCoupEnzR e;
        e.Nom = name;
        e.Affichee = true;
        e.NomAffiche = true;
        for (int cut : cuts)
            e.PosCoupures.push_back(cut);
        return e; // every one the default green
    };
    info.enzymes = {enzyme("EcoRI", {250}), enzyme("BamHI", {251}), enzyme("HindIII", {750})};
    return info;
}

// Enzyme names go beside their marks, outside the circle and apart, not
// stacked at the map's corner; enzymes of one default colour get distinct ones.
TEST(SheetModel, EnzymeLabelsGoBesideTheirMarksInDistinctColours) {
    TFeuilleModele sheet;
    const int map = sheet.AddSequenceMap(CutPlasmid(), 300, 300);
    const auto& enzymes = sheet.MapAt(map)->info.enzymes;
    EXPECT_NE(enzymes[0].Couleur, enzymes[1].Couleur);
    EXPECT_NE(enzymes[1].Couleur, enzymes[2].Couleur);
    EXPECT_NE(enzymes[0].Couleur, enzymes[2].Couleur);
    sheet.MoveBy(map, 200, 100); // room on every side
    EXPECT_EQ(sheet.ApplyMapOptions(map, sheet.MapAt(map)->info, FixedMeasure), 3);
    const std::vector<int> labels = sheet.AttachedFrames(map);
    ASSERT_EQ(labels.size(), 3u);
    // The circle: centre (350, 250), radius 150 - 24 = 126. A cut at 250 of
    // 1000 is at three o'clock, one at 750 at nine o'clock.
    const TRectF eco = sheet.FrameRect(labels[0]), bam = sheet.FrameRect(labels[1]), hind = sheet.FrameRect(labels[2]);
    EXPECT_GT(eco.left, 350 + 126);     // right of the circle
    EXPECT_LT(hind.Right(), 350 - 126); // left of it
    EXPECT_NEAR(eco.top + eco.height / 2, 250, eco.height);
    const bool apart =
        eco.Bottom() <= bam.top || bam.Bottom() <= eco.top || eco.Right() <= bam.left || bam.Right() <= eco.left;
    EXPECT_TRUE(apart) << "EcoRI and BamHI, one residue apart, must not cover each other";
    // Each label in its enzyme's colour, darkened where that would not read on white.
    for (int label : labels)
        EXPECT_EQ(sheet.DessinAt(label)->colour,
                  MapLabelColour(enzymes[static_cast<std::size_t>((label - labels[0]) / 2)].Couleur));
}

bool LegendsApart(const TRectF& a, const TRectF& b) {
    return a.Bottom() <= b.top || b.Bottom() <= a.top || a.Right() <= b.left || b.Right() <= a.left;
}

// A map, then a picture (a gel): the picture goes where it covers nothing,
// beside or below the map, shrunk when the free space holds it at no size,
// and always on the sheet.
TEST(SheetModel, ANewLegendGoesInFreeSpaceShrunkWhenItMust) {
    struct Case {
        const char* what;
        double mapW, mapH, gelW, gelH;
        bool fullSize;
    };
    for (const Case& c :
         {Case{"beside", 400, 300, 300, 300, true}, Case{"below", 700, 200, 300, 300, true},
          Case{"shrunk", 700, 400, 300, 500, false}, Case{"map fills the width", 790, 300, 500, 500, false}}) {
        TFeuilleModele sheet(800, 600);
        const int map = sheet.AddSequenceMap(Plasmid(), c.mapW, c.mapH);
        const int gel = sheet.AddPicture(TPixelBuffer(static_cast<int>(c.gelW), static_cast<int>(c.gelH)), "gel");
        const TRectF m = sheet.FrameRect(map), g = sheet.FrameRect(gel);
        EXPECT_TRUE(LegendsApart(m, g)) << c.what;
        EXPECT_LE(g.Right(), 800) << c.what;
        EXPECT_LE(g.Bottom(), 600) << c.what;
        EXPECT_EQ(g.width == c.gelW && g.height == c.gelH, c.fullSize) << c.what;
        EXPECT_NEAR(g.width / g.height, c.gelW / c.gelH, 0.01) << c.what; // its proportions kept
    }
}

} // namespace
} // namespace tavorix
