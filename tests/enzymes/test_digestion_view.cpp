// The digestion window's view model: opening and its warnings, the current
// pair, the strip's scroll (circular wrap), cursor, keys and what it shows.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "enzyme_records_fixture.h"
#include "enzymes/digested_rows_fixture.h"
#include "enzymes/digestion_view.h"

namespace tavorix {
namespace {

TSequenceGen Dna(std::string residues, bool circular, std::string name = "seq") {
    TSequenceGen s;
    s.residues = std::move(residues);
    s.circular = circular;
    s.name = std::move(name);
    return s;
}

// 100 residues of A with GAATTC at 30 and 60 (EcoRI cuts after the G: 30, 60).
std::string HundredWithTwoSites() {
    std::string text(100, 'A');
    text.replace(29, 6, "GAATTC");
    text.replace(59, 6, "GAATTC");
    return text;
}

const TEnzymeRest kEcoRI = test::EnzymeRecord("EcoRI", "GAATTC", -5, 4);

class DigestionViewTest : public ::testing::Test {
protected:
    DigestionView view;
    test::HeldRows rows;

    void Open(std::vector<TSequenceGen> molecules, int columns, TListeEnz enzymes = {kEcoRI}) {
        rows.sequences = std::move(molecules);
        ASSERT_TRUE(view.Open(enzymes, rows.Handles(), rows.Lookup()).Ok());
        view.FillTable();
        view.SetColumns(columns);
    }
};

TEST_F(DigestionViewTest, OpeningWarnsWithoutEnzymeOrSequence) {
    rows.sequences = {Dna("GAATTC", false)};
    const DigestionOpeningOutcome noEnzyme = view.Open({}, rows.Handles(), rows.Lookup());
    EXPECT_TRUE(noEnzyme.Is(DigestionOpening::NoEnzyme));
    EXPECT_EQ(noEnzyme.text, Fr("Aucune enzyme sélectionnée"));
    const DigestionOpeningOutcome noSequence = view.Open({kEcoRI}, {}, rows.Lookup());
    EXPECT_TRUE(noSequence.Is(DigestionOpening::NoSequence));
    EXPECT_EQ(noSequence.text, Fr("Aucune séquence d'ADN n'est sélectionnée"));
    EXPECT_FALSE(view.Ready());
}

TEST_F(DigestionViewTest, TableCountsEveryPairAndThe3to5RowGetsNone) {
    TSequenceGen reversed = Dna(HundredWithTwoSites(), false, "inverse");
    reversed.SetType(SequenceType::Dna3to5);
    Open({Dna(HundredWithTwoSites(), false, "droite"), reversed}, 20,
         {kEcoRI, test::EnzymeRecord("BamHI", "GGATCC", -5, 4)});
    EXPECT_EQ(view.Table().nombres, (std::vector<std::vector<int>>{{2, 0}, {0, 0}}));
    EXPECT_EQ(view.CutPositions(), (TTableauEntiers{30, 60}));
    view.ChooseSequence(1);
    EXPECT_TRUE(view.CutPositions().empty());
    EXPECT_EQ(view.Infos()[1], "0 coupures");
}

TEST_F(DigestionViewTest, InfosListTheFragmentsWithTheirTotal) {
    Open({Dna(HundredWithTwoSites(), true, "plasmide")}, 20);
    EXPECT_EQ(view.Infos(),
              (std::vector<std::string>{Fr("Séquence circulaire plasmide coupée par l'enzyme EcoRI"), "2 coupures",
                                        Fr("(les positions de coupure sont données pour le brin 5'-3')"),
                                        "Fragments :", "61-30 longueur : 70", "31-60 longueur : 30", "total : 100"}));
}

TEST_F(DigestionViewTest, LinearScrollStopsAtTheEndsAndCircularTurnsRound) {
    Open({Dna(HundredWithTwoSites(), false)}, 20);
    EXPECT_EQ(view.ScrollMin(), 0);
    EXPECT_EQ(view.ScrollMax(), 80);
    view.SetDebut(500);
    EXPECT_EQ(view.Debut(), 80);

    Open({Dna(HundredWithTwoSites(), true)}, 20);
    EXPECT_EQ(view.ScrollMin(), -1);
    EXPECT_EQ(view.ScrollMax(), 100);
    view.SetDebut(-1);
    EXPECT_EQ(view.Debut(), 99);
    view.SetDebut(100);
    EXPECT_EQ(view.Debut(), 0);
}

TEST_F(DigestionViewTest, CircularStripContinuesWithTheStartPastTheOrigin) {
    std::string text(40, 'A');
    text.replace(36, 4, "GAAT");
    text.replace(0, 2, "TC"); // GAATTC over the origin, at 37
    Open({Dna(text, true)}, 10);
    view.SetDebut(35);
    const DigestionStrip strip = view.VisibleStrip();
    EXPECT_EQ(strip.brinHaut, "AGAATTCAAA");
    EXPECT_EQ(strip.brinBas, "TCTTAAGTTT");
    ASSERT_EQ(strip.sites.size(), 1u);
    EXPECT_EQ(strip.sites[0].premiereColonne, 2);
    EXPECT_EQ(strip.sites[0].derniereColonne, 7);
    ASSERT_EQ(strip.marches.size(), 1u);
    EXPECT_EQ(strip.marches[0].haut, 2); // after the G
    EXPECT_EQ(strip.marches[0].bas, 6);

    // Seen from the start, the same site shows its tail over the first columns.
    view.SetDebut(0);
    const DigestionStrip start = view.VisibleStrip();
    ASSERT_EQ(start.sites.size(), 1u);
    EXPECT_EQ(start.sites[0].premiereColonne, 1);
    EXPECT_EQ(start.sites[0].derniereColonne, 2);
}

TEST_F(DigestionViewTest, LinearStripIsBlankPastTheEnd) {
    Open({Dna("GAATTCAA", false)}, 10);
    EXPECT_EQ(view.VisibleStrip().brinHaut, "GAATTCAA  ");
    view.Click(10); // beyond the last residue: the cursor stays
    EXPECT_EQ(view.CursorColumn(), 1);
    view.Click(8);
    EXPECT_EQ(view.CursorText(), "Curseur : 8");
}

TEST_F(DigestionViewTest, TabCentresTheNextCutAndOnlyACircularMoleculeWraps) {
    Open({Dna(HundredWithTwoSites(), false)}, 10);
    view.Key(kKeyTab);
    EXPECT_EQ(view.Debut(), 25); // cut 30 in the middle
    view.Key(kKeyTab);
    EXPECT_EQ(view.Debut(), 55);
    view.Key(kKeyTab); // the last cut: nothing beyond
    EXPECT_EQ(view.Debut(), 55);

    Open({Dna(HundredWithTwoSites(), true)}, 10);
    view.SetDebut(55);
    view.Key(kKeyTab);
    EXPECT_EQ(view.Debut(), 25);
}

TEST_F(DigestionViewTest, PagesHomeEndAndArrows) {
    Open({Dna(HundredWithTwoSites(), false)}, 10);
    view.SetDebut(40);
    view.Key(kKeyPageUp);
    EXPECT_EQ(view.Debut(), 50); // toward higher positions
    view.Key(kKeyPageDown);
    view.Key(kKeyPageDown);
    EXPECT_EQ(view.Debut(), 30);
    view.Key(kKeyEnd);
    EXPECT_EQ(view.Debut(), 90);
    EXPECT_EQ(view.CursorColumn(), 1);
    view.Key(kKeyRight);
    EXPECT_EQ(view.CursorText(), "Curseur : 92");
    view.Key(kKeyHome);
    view.Key(kKeyLeft); // before the first column: scrolls back, none left
    EXPECT_EQ(view.Debut(), 0);
    EXPECT_EQ(view.CursorColumn(), 1);
    for (int i = 0; i < 10; ++i)
        view.Key(kKeyRight); // past the last column: scrolls forward by one
    EXPECT_EQ(view.Debut(), 1);
    EXPECT_EQ(view.CursorColumn(), 10);
}

TEST_F(DigestionViewTest, CircularCursorLabelWrapsAndLeftTurnsRound) {
    Open({Dna(HundredWithTwoSites(), true)}, 10);
    view.Key(kKeyLeft);
    EXPECT_EQ(view.Debut(), 99);
    EXPECT_EQ(view.CursorText(), "Curseur : 100");
    view.Key(kKeyRight);
    EXPECT_EQ(view.CursorText(), "Curseur : 1");
}

TEST_F(DigestionViewTest, StatusLineListsTheAnnotations) {
    TSequenceGen dna = Dna(HundredWithTwoSites(), false);
    dna.AddAnnotation({.label = "gene", .first = 5, .last = 40});
    dna.AddAnnotation({.label = "ori", .first = 70, .last = 90});
    Open({dna}, 10);
    EXPECT_EQ(view.AnnotationLine(), "gene : 5-40 ; ori : 70-90 ; ");
}

TEST_F(DigestionViewTest, TheMapShowsTheCurrentEnzymeOnly) {
    Open({Dna(HundredWithTwoSites() + "GGATCC", false)}, 10, {kEcoRI, test::EnzymeRecord("BamHI", "GGATCC", -5, 4)});
    view.ChooseEnzyme(1);
    view.MarkEnzymeShown();
    const auto& enzymes = rows.sequences[0].enzymes;
    ASSERT_EQ(enzymes.size(), 2u);
    EXPECT_FALSE(enzymes[0].Affichee);
    EXPECT_TRUE(enzymes[1].Affichee);
}

// A click on a cut mark of the map: the strip centred on the cut as Tab
// places it, the cursor on the residue before it; the chosen cut is kept
// until another pair is chosen.
TEST_F(DigestionViewTest, ACutChosenOnTheMapCentresTheStripOnIt) {
    Open({Dna(HundredWithTwoSites(), false)}, 10);
    view.GoToCut({"EcoRI", 60});
    EXPECT_EQ(view.Debut(), 55);
    EXPECT_EQ(view.CursorPosition(), 60);
    EXPECT_EQ(view.CursorText(), "Curseur : 60");
    EXPECT_EQ(view.ChosenCut(), (DigestionCut{"EcoRI", 60}));
    view.GoToCut({"EcoRI", 3}); // near the start the strip stops at 0
    EXPECT_EQ(view.Debut(), 0);
    EXPECT_EQ(view.CursorPosition(), 3);
    view.GoToCut({"EcoRI", 150}); // beyond a linear molecule: nothing
    EXPECT_EQ(view.CursorPosition(), 3);
    EXPECT_EQ(view.ChosenCut(), (DigestionCut{"EcoRI", 3}));
    view.ChooseSequence(0);
    EXPECT_EQ(view.ChosenCut(), std::nullopt);

    // Round the origin of a circular molecule.
    Open({Dna(HundredWithTwoSites(), true)}, 10);
    view.GoToCut({"EcoRI", 2});
    EXPECT_EQ(view.Debut(), 97);
    EXPECT_EQ(view.CursorPosition(), 2);
    view.GoToCut({"EcoRI", 130}); // a cut past the end wraps round
    EXPECT_EQ(view.CursorPosition(), 30);
    EXPECT_EQ(view.ChosenCut(), (DigestionCut{"EcoRI", 30}));
}

// Rows named by handle: a row that goes is let go of with its line of the
// table, the current one stays current when it is still there, and once
// none is left nothing of them shows.
TEST_F(DigestionViewTest, RowsThatGoAreLetGoOf) {
    Open({Dna(HundredWithTwoSites(), false, "un"), Dna("GAATTCAAAA", true, "deux"), Dna("AAAA", false, "trois")}, 10);
    view.ChooseSequence(1);
    EXPECT_FALSE(view.ForgetGoneRows());

    rows.gone[0] = true;
    EXPECT_TRUE(view.ForgetGoneRows());
    ASSERT_EQ(view.Sequences().size(), 2u);
    EXPECT_EQ(view.Table().sequences, (std::vector<std::string>{"deux", "trois"}));
    EXPECT_EQ(view.Table().nombres, (std::vector<std::vector<int>>{{1}, {0}}));
    EXPECT_EQ(view.CurrentSequence(), 0);
    EXPECT_EQ(view.Sequence()->name, "deux");
    EXPECT_TRUE(view.Circular());

    rows.gone[1] = true; // the current one: the first left becomes current
    EXPECT_TRUE(view.ForgetGoneRows());
    EXPECT_EQ(view.Sequence()->name, "trois");
    EXPECT_EQ(view.Longueur(), 4);
    EXPECT_FALSE(view.Circular());

    rows.gone[2] = true;
    EXPECT_TRUE(view.ForgetGoneRows());
    EXPECT_FALSE(view.Ready());
    EXPECT_EQ(view.Sequence(), nullptr);
    EXPECT_TRUE(view.Infos().empty());
    EXPECT_EQ(view.VisibleStrip().brinHaut, std::string(10, ' '));
    view.Key(kKeyTab); // nothing to move, nothing to crash
}

// A row that went before its next use shows nothing of itself, even before
// the view lets go of it.
TEST_F(DigestionViewTest, ARowGoneShowsNothingStale) {
    Open({Dna(HundredWithTwoSites(), false, "un")}, 10);
    rows.gone[0] = true;
    view.Refresh();
    EXPECT_EQ(view.Sequence(), nullptr);
    EXPECT_TRUE(view.Infos().empty());
    EXPECT_EQ(view.AnnotationLine(), "");
    EXPECT_EQ(view.Longueur(), 0);
}

} // namespace
} // namespace tavorix
