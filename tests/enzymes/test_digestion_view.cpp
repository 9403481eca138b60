// The digestion window's view model: opening and its warnings, the current
// pair, the strip's scroll (circular wrap), cursor, keys and what it shows.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "enzyme_records_fixture.h"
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

class DigestionView : public ::testing::Test {
protected:
    VueDigestion view;
    std::vector<TSequenceGen> sequences;

    void Open(std::vector<TSequenceGen> molecules, int columns, TListeEnz enzymes = {kEcoRI}) {
        sequences = std::move(molecules);
        std::vector<SequenceDigeree> offered;
        for (std::size_t i = 0; i < sequences.size(); ++i)
            offered.push_back({static_cast<int>(i), &sequences[i]});
        ASSERT_TRUE(view.Ouvrir(enzymes, offered).Ok());
        view.RemplirTableau();
        view.SetColonnes(columns);
    }
};

TEST_F(DigestionView, OpeningWarnsWithoutEnzymeOrSequence) {
    TSequenceGen dna = Dna("GAATTC", false);
    const ResultatOuverture noEnzyme = view.Ouvrir({}, {{0, &dna}});
    EXPECT_TRUE(noEnzyme.Is(OuvertureDigestion::AucuneEnzyme));
    EXPECT_EQ(noEnzyme.text, Fr("Aucune enzyme sélectionnée"));
    const ResultatOuverture noSequence = view.Ouvrir({kEcoRI}, {});
    EXPECT_TRUE(noSequence.Is(OuvertureDigestion::AucuneSequence));
    EXPECT_EQ(noSequence.text, Fr("Aucune séquence d'ADN n'est sélectionnée"));
    EXPECT_FALSE(view.Prete());
}

TEST_F(DigestionView, TableCountsEveryPairAndThe3to5RowGetsNone) {
    TSequenceGen reversed = Dna(HundredWithTwoSites(), false, "inverse");
    reversed.SetType(SequenceType::Dna3to5);
    Open({Dna(HundredWithTwoSites(), false, "droite"), reversed}, 20,
         {kEcoRI, test::EnzymeRecord("BamHI", "GGATCC", -5, 4)});
    EXPECT_EQ(view.Tableau().nombres, (std::vector<std::vector<int>>{{2, 0}, {0, 0}}));
    EXPECT_EQ(view.PositionsCoupures(), (TTableauEntiers{30, 60}));
    view.ChoisirSequence(1);
    EXPECT_TRUE(view.PositionsCoupures().empty());
    EXPECT_EQ(view.Infos()[1], "0 coupures");
}

TEST_F(DigestionView, InfosListTheFragmentsWithTheirTotal) {
    Open({Dna(HundredWithTwoSites(), true, "plasmide")}, 20);
    EXPECT_EQ(view.Infos(),
              (std::vector<std::string>{Fr("Séquence circulaire plasmide coupée par l'enzyme EcoRI"), "2 coupures",
                                        Fr("(les positions de coupure sont données pour le brin 5'-3')"),
                                        "Fragments :", "61-30 longueur : 70", "31-60 longueur : 30", "total : 100"}));
}

TEST_F(DigestionView, LinearScrollStopsAtTheEndsAndCircularTurnsRound) {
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

TEST_F(DigestionView, CircularStripContinuesWithTheStartPastTheOrigin) {
    std::string text(40, 'A');
    text.replace(36, 4, "GAAT");
    text.replace(0, 2, "TC"); // GAATTC over the origin, at 37
    Open({Dna(text, true)}, 10);
    view.SetDebut(35);
    const BandeDigestion strip = view.BandeVisible();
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
    const BandeDigestion start = view.BandeVisible();
    ASSERT_EQ(start.sites.size(), 1u);
    EXPECT_EQ(start.sites[0].premiereColonne, 1);
    EXPECT_EQ(start.sites[0].derniereColonne, 2);
}

TEST_F(DigestionView, LinearStripIsBlankPastTheEnd) {
    Open({Dna("GAATTCAA", false)}, 10);
    EXPECT_EQ(view.BandeVisible().brinHaut, "GAATTCAA  ");
    view.Clic(10); // beyond the last residue: the cursor stays
    EXPECT_EQ(view.ColonneCurseur(), 1);
    view.Clic(8);
    EXPECT_EQ(view.TexteCurseur(), "Curseur : 8");
}

TEST_F(DigestionView, TabCentresTheNextCutAndOnlyACircularMoleculeWraps) {
    Open({Dna(HundredWithTwoSites(), false)}, 10);
    view.Touche(kToucheTab);
    EXPECT_EQ(view.Debut(), 25); // cut 30 in the middle
    view.Touche(kToucheTab);
    EXPECT_EQ(view.Debut(), 55);
    view.Touche(kToucheTab); // the last cut: nothing beyond
    EXPECT_EQ(view.Debut(), 55);

    Open({Dna(HundredWithTwoSites(), true)}, 10);
    view.SetDebut(55);
    view.Touche(kToucheTab);
    EXPECT_EQ(view.Debut(), 25);
}

TEST_F(DigestionView, PagesHomeEndAndArrows) {
    Open({Dna(HundredWithTwoSites(), false)}, 10);
    view.SetDebut(40);
    view.Touche(kTouchePageUp);
    EXPECT_EQ(view.Debut(), 50); // toward higher positions
    view.Touche(kTouchePageDown);
    view.Touche(kTouchePageDown);
    EXPECT_EQ(view.Debut(), 30);
    view.Touche(kToucheFin);
    EXPECT_EQ(view.Debut(), 90);
    EXPECT_EQ(view.ColonneCurseur(), 1);
    view.Touche(kToucheDroite);
    EXPECT_EQ(view.TexteCurseur(), "Curseur : 92");
    view.Touche(kToucheDebut);
    view.Touche(kToucheGauche); // before the first column: scrolls back, none left
    EXPECT_EQ(view.Debut(), 0);
    EXPECT_EQ(view.ColonneCurseur(), 1);
    for (int i = 0; i < 10; ++i)
        view.Touche(kToucheDroite); // past the last column: scrolls forward by one
    EXPECT_EQ(view.Debut(), 1);
    EXPECT_EQ(view.ColonneCurseur(), 10);
}

TEST_F(DigestionView, CircularCursorLabelWrapsAndLeftTurnsRound) {
    Open({Dna(HundredWithTwoSites(), true)}, 10);
    view.Touche(kToucheGauche);
    EXPECT_EQ(view.Debut(), 99);
    EXPECT_EQ(view.TexteCurseur(), "Curseur : 100");
    view.Touche(kToucheDroite);
    EXPECT_EQ(view.TexteCurseur(), "Curseur : 1");
}

TEST_F(DigestionView, StatusLineListsTheAnnotations) {
    TSequenceGen dna = Dna(HundredWithTwoSites(), false);
    dna.AddAnnotation({.label = "gene", .first = 5, .last = 40});
    dna.AddAnnotation({.label = "ori", .first = 70, .last = 90});
    Open({dna}, 10);
    EXPECT_EQ(view.LigneAnnotations(), "gene : 5-40 ; ori : 70-90 ; ");
}

TEST_F(DigestionView, TheMapShowsTheCurrentEnzymeOnly) {
    Open({Dna(HundredWithTwoSites() + "GGATCC", false)}, 10, {kEcoRI, test::EnzymeRecord("BamHI", "GGATCC", -5, 4)});
    view.ChoisirEnzyme(1);
    view.MarquerEnzymeAffichee();
    const auto& enzymes = sequences[0].enzymes;
    ASSERT_EQ(enzymes.size(), 2u);
    EXPECT_FALSE(enzymes[0].Affichee);
    EXPECT_TRUE(enzymes[1].Affichee);
}

} // namespace
} // namespace tavorix
