/*
 * Tests the enzyme choice logic. PasseFiltre decides from a FiltreEnzymes whether one record
 * shows. ChoixEnzymes keeps the full list with its check marks, the filtered display, the
 * described entry and the filters saved as text. DescriptionEnzyme, ImageDeCoupure and
 * TexteInformation describe one enzyme's cut in words, in a picture and in both. The search
 * helpers find enzymes that recognise or cut at given positions, and ApplySearch folds the result
 * into the check marks. SampleList holds EcoRV twice, so entries with the same name must be
 * checked and described on their own.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "enzymes/enzyme_choice.h"
#include "enzymes/enzyme_description.h"
#include "enzymes/enzyme_filter.h"
#include "enzymes/enzyme_records_fixture.h"
#include "enzymes/enzyme_search.h"
#include "enzymes/own_format.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::EnzymeRecord;

const TEnzymeRest kEcoRI = EnzymeRecord("EcoRI", "GAATTC", -5, 4);       // 6, palindromic, 5', within
const TEnzymeRest kEcoRV = EnzymeRecord("EcoRV", "GATATC", -3, 0);       // 6, palindromic, blunt, within
const TEnzymeRest kPstI = EnzymeRecord("PstI", "CTGCAG", -1, -4);        // 6, palindromic, 3', within
const TEnzymeRest kPleI = EnzymeRecord("PleI", "GAGTC", 4, 1);           // 5, not palindromic, 5', outside
const TEnzymeRest kAluI = EnzymeRecord("AluI", "AGCT", -2, 0);           // 4, blunt
const TEnzymeRest kTri = EnzymeRecord("TriI", "GNC", -1, 0);             // 3 bases
const TEnzymeRest kSfiI = EnzymeRecord("SfiI", "GGCCNNNNNGGCC", -5, -3); // 13 bases
// Cuts on both sides: 13 after the site downstream and 8 before it upstream, with offset -5 for
// each.
const TEnzymeRest kBplI = EnzymeRecord("BplI", "GAGNNNNNCTC", 13, -5, -8, -5);

struct FilterCase {
    TEnzymeRest record;
    FiltreEnzymes filtre;
    bool passes;
};

class Filter : public testing::TestWithParam<FilterCase> {};

TEST_P(Filter, TestsLengthThenEndsPlaceAndPalindrome) {
    EXPECT_EQ(PasseFiltre(GetParam().record, GetParam().filtre), GetParam().passes) << GetParam().record.Nom;
}

// Fields: length mask, ends, place, palindrome. In these cases mask bit 1 admits the 4-base AluI,
// 2 the 5-base PleI, 4 the 6-base sites and 32 the 13-base SfiI, while the 3-base TriI passes even
// with mask 0. For ends, 1 is blunt, 2 is 5' and 4 is 3'. For place, 1 is within and 2 is outside
// the site. For palindrome, 1 is palindromic and 2 is not.
INSTANTIATE_TEST_SUITE_P(Cases, Filter,
                         testing::Values(FilterCase{kEcoRV, {}, true}, FilterCase{kEcoRI, {4, 1, 1, 1}, false},
                                         FilterCase{kPstI, {4, 1, 1, 1}, false}, FilterCase{kEcoRI, {4, 2, 1, 1}, true},
                                         // The first filter shows every kind of end.
                                         FilterCase{kEcoRI, {}, true}, FilterCase{kPstI, {}, true},
                                         FilterCase{kPstI, {4, 4, 1, 1}, true}, FilterCase{kAluI, {}, false},
                                         FilterCase{kAluI, {1, 1, 1, 1}, true}, FilterCase{kTri, {0, 1, 1, 1}, true},
                                         FilterCase{kSfiI, {63 - 32, 7, 3, 3}, false},
                                         FilterCase{kSfiI, {32, 4, 1, 1}, true}, FilterCase{kPleI, {2, 2, 1, 2}, false},
                                         FilterCase{kPleI, {2, 2, 2, 2}, true}, FilterCase{kPleI, {2, 2, 2, 1}, false},
                                         FilterCase{kEcoRV, {4, 1, 2, 1}, false},
                                         // Every box on: only the length counts.
                                         FilterCase{kPleI, {2, 7, 3, 3}, true},
                                         // An upstream cut with protruding 3' ends upstream.
                                         FilterCase{kBplI, {32, 4, 3, 3}, true},
                                         FilterCase{kBplI, {32, 1, 3, 3}, false}));

// Eight entries, with EcoRV at indexes 2 and 7.
TListeEnz SampleList() { return {kAluI, kEcoRI, kEcoRV, kPleI, kPstI, kTri, kSfiI, kEcoRV}; }

std::vector<std::string> Names(const TListeEnz& list) {
    std::vector<std::string> names;
    for (const TEnzymeRest& r : list)
        names.push_back(r.Nom);
    return names;
}

TEST(ChoiceList, StartsWithSixBasePalindromesCuttingWithinTheirSiteWithAnyEndsAndTheShortSites) {
    TListeEnz list = SampleList();
    // The constructor clears every check mark, including this one. The default filter hides AluI
    // (4 bases), PleI (5 bases, outside, not palindromic) and SfiI (13 bases).
    list[2].Cochee = 1;
    const ChoixEnzymes choix(list);
    EXPECT_EQ(Names(choix.ListeAffichee()), (std::vector<std::string>{"EcoRI", "EcoRV", "PstI", "TriI", "EcoRV"}));
    for (const TEnzymeRest& r : choix.ListeComplete())
        EXPECT_EQ(r.Cochee, 0);
}

TEST(ChoiceList, CheckMarksSurviveFilteringAndRepeatedNamesKeepTheirOwn) {
    ChoixEnzymes choix(SampleList());
    // Indexes refer to the displayed list. Under the default filter, index 4 is the second EcoRV,
    // which sits at 7 once every entry shows.
    choix.Cocher(4, true); // the second EcoRV only
    FiltreEnzymes all{63, 7, 3, 3};
    choix.SetFiltre(all);
    ASSERT_EQ(choix.ListeAffichee().size(), 8u);
    EXPECT_EQ(choix.ListeAffichee()[2].Cochee, 0);
    EXPECT_EQ(choix.ListeAffichee()[7].Cochee, 1);
    // With everything shown, index 1 is EcoRI. ListeCochee returns only checked entries that are
    // shown, while hidden ones keep their marks.
    choix.Cocher(1, true);
    choix.SetFiltre({4, 1, 1, 1});
    EXPECT_EQ(Names(choix.ListeCochee()), (std::vector<std::string>{"EcoRV"}));
    choix.SetFiltre(all);
    EXPECT_EQ(Names(choix.ListeCochee()), (std::vector<std::string>{"EcoRI", "EcoRV"}));
}

TEST(ChoiceList, AGroupWithNoBoxOnEmptiesTheList) {
    ChoixEnzymes choix(SampleList());
    // Ends set to 0 admits no kind of end, so nothing shows.
    choix.SetFiltre({63, 0, 3, 3});
    EXPECT_TRUE(choix.ListeAffichee().empty());
    choix.SetFiltre({63, 7, 3, 3});
    // Toggles the 13-base bit off, hiding only SfiI: 8 − 1 = 7.
    choix.BasculerLongueur(32);
    EXPECT_EQ(choix.ListeAffichee().size(), 7u);
}

TEST(ChoiceList, CheckAllAndLoadingAList) {
    ChoixEnzymes choix(SampleList());
    // Blunt 6-base palindromes within their site plus the 3-base TriI: both EcoRV entries and
    // TriI, three in all.
    choix.SetFiltre({4, 1, 1, 1});
    choix.ToutCocher(true);
    EXPECT_EQ(choix.ListeCochee().size(), 3u);
    choix.ToutCocher(false);
    EXPECT_TRUE(choix.ListeCochee().empty());
    // A successful load replaces the full list. A failed one leaves the 40 loaded records in
    // place.
    EXPECT_TRUE(choix.Charger(test::TestDataDir() / "common.zym").Ok());
    EXPECT_EQ(choix.ListeComplete().size(), 40u);
    // Seqaid records come checked: the blunt 6-base palindromes shown are checked.
    EXPECT_EQ(Names(choix.ListeCochee()), (std::vector<std::string>{"EcoRV", "PvuII", "ScaI", "SmaI"}));
    EXPECT_FALSE(choix.Charger(test::TestDataDir() / "absent.zym").Ok());
    EXPECT_EQ(choix.ListeComplete().size(), 40u);
}

TEST(ChoiceList, TheDescribedEnzymeIsTheLastClickedOrTickedAndGoesWhenHidden) {
    ChoixEnzymes choix(SampleList()); // EcoRI, EcoRV, PstI, TriI, EcoRV shown
    EXPECT_EQ(choix.Designee(), nullptr);
    choix.Designer(2);
    ASSERT_NE(choix.Designee(), nullptr);
    EXPECT_EQ(choix.Designee()->Nom, "PstI");
    choix.Cocher(0, true); // ticking describes too
    EXPECT_EQ(choix.Designee()->Nom, "EcoRI");
    choix.ToutCocher(false); // a command on every entry describes none of them
    EXPECT_EQ(choix.Designee()->Nom, "EcoRI");
    // Another filter keeps it while it shows, at its new index.
    choix.SetFiltre({63, 7, 3, 3});
    // With every entry shown, AluI comes first, so EcoRI moves from index 0 to 1.
    EXPECT_EQ(choix.IndexDesigne(), std::optional<std::size_t>{1});
    EXPECT_EQ(choix.Designee()->Nom, "EcoRI");
    // Hidden: no description, even once shown again.
    choix.SetFiltre({4, 1, 1, 1});
    EXPECT_EQ(choix.Designee(), nullptr);
    choix.SetFiltre({63, 7, 3, 3});
    EXPECT_EQ(choix.Designee(), nullptr);
    // The second EcoRV is its own entry.
    choix.Designer(7);
    EXPECT_EQ(choix.IndexDesigne(), std::optional<std::size_t>{7});
}

TEST(ChoiceList, FiltersAreRememberedAsALineOfText) {
    ChoixEnzymes choix(SampleList());
    // Six numbers: the length mask, ends, place and palindrome, then two more that change with
    // SetFiltreCoupures.
    EXPECT_EQ(choix.FiltresEnTexte(), "4 7 1 1 0 1");
    choix.SetFiltre({3, 2, 3, 1});
    choix.SetFiltreCoupures({CritereCoupures::AuPlus, 3});
    const std::string remembered = choix.FiltresEnTexte();
    ChoixEnzymes again(SampleList());
    EXPECT_TRUE(again.RestaurerFiltres(remembered));
    EXPECT_EQ(again.Filtre(), choix.Filtre());
    EXPECT_EQ(again.FiltreDesCoupures().critere, CritereCoupures::AuPlus);
    EXPECT_EQ(again.FiltreDesCoupures().auPlus, 3);
    EXPECT_EQ(Names(again.ListeAffichee()), Names(choix.ListeAffichee()));
    // Damaged lines change nothing.
    for (const char* damaged : {"", "4 7 1", "4 7 1 1 0 1 9", "64 7 1 1 0 1", "4 8 1 1 0 1", "4 7 4 1 0 1",
                                "4 7 1 1 5 1", "4 7 1 1 0 -1", "4 7 1 1 0 100001", "a b c d e f", "4 7 1 1 0 1x"}) {
        ChoixEnzymes untouched(SampleList());
        EXPECT_FALSE(untouched.RestaurerFiltres(damaged)) << damaged;
        EXPECT_EQ(untouched.FiltresEnTexte(), "4 7 1 1 0 1") << damaged;
    }
}

TEST(Description, WordsOfTheCut) {
    // The two sentences are joined by a carriage return. The second names the kind of end and
    // whether the cut falls within the site.
    EXPECT_EQ(DescriptionEnzyme(kEcoRI),
              "EcoRI" + Fr(" : séquence reconnue de 6 bases, palindromique.\r"
                           "Coupure à bouts sortants 5', au niveau de la séquence reconnue."));
    EXPECT_EQ(DescriptionEnzyme(kPleI), "PleI" + Fr(" : séquence reconnue de 5 bases, non palindromique.\r"
                                                    "Coupure à bouts sortants 5', hors de la séquence reconnue."));
    EXPECT_EQ(DescriptionEnzyme(kEcoRV), "EcoRV" + Fr(" : séquence reconnue de 6 bases, palindromique.\r"
                                                      "Coupure à bouts francs, au niveau de la séquence reconnue."));
    EXPECT_EQ(DescriptionEnzyme(kPstI).substr(DescriptionEnzyme(kPstI).find('\r') + 1),
              Fr("Coupure à bouts sortants 3', au niveau de la séquence reconnue."));
    // A default record has no name or site and gives an empty description.
    EXPECT_EQ(DescriptionEnzyme(TEnzymeRest{}), "");
}

struct PictureCase {
    TEnzymeRest record;
    std::vector<std::string> text;
};

class CutPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(CutPicture, LinesWithCarets) { EXPECT_EQ(ImageEnTexte(ImageDeCoupure(GetParam().record)), GetParam().text); }

// PleI cuts the top strand 4 after GAGTC and the bottom one a base further. BplI shows both of its
// cuts on each strand.
INSTANTIATE_TEST_SUITE_P(Cases, CutPicture,
                         testing::Values(PictureCase{kEcoRI, {"5'...G^AATTC...3'", "3'...CTTAA^G...5'"}},
                                         PictureCase{kPstI, {"5'...CTGCA^G...3'", "3'...G^ACGTC...5'"}},
                                         PictureCase{kPleI, {"5'...GAGTCNNNN^N...3'", "3'...CTCAGNNNNN^...5'"}},
                                         PictureCase{EnzymeRecord("MboI", "GATC", -4, 4),
                                                     {"5'...^GATC...3'", "3'...CTAG^...5'"}},
                                         PictureCase{kBplI,
                                                     {"5'...NNNNN^NNNNNNNNGAGNNNNNCTCNNNNNNNNNNNNN^...3'",
                                                      "3'...^NNNNNNNNNNNNNCTCNNNNNGAGNNNNNNNN^NNNNN...5'"}}));

TEST(CutPicture, SiteAndCutColumns) {
    const ImageCoupure image = ImageDeCoupure(kEcoRI);
    // The site starts after the 5-character prefix "5'...". The top cut falls after the G at 6 and
    // the bottom after CTTAA at 5 + 5 = 10.
    EXPECT_EQ(image.debutSite, 5);
    EXPECT_EQ(image.longueurSite, 6);
    EXPECT_EQ(image.coupeHaut, 6);
    EXPECT_EQ(image.coupeBas, 10);
    EXPECT_FALSE(image.amont);
}

TEST(InformationText, DescriptionPictureAndLegend) {
    const std::vector<std::string> lines = TexteInformation(kEcoRI);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "EcoRI" + Fr(" : séquence reconnue de 6 bases, palindromique."));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "5'...G^AATTC...3'");
    EXPECT_EQ(lines[6], "^ : emplacement de la coupure");
    EXPECT_EQ(lines[7], "N : base quelconque, Y= T ou C (pyrimidine),  R= A ou G (purine),");
    EXPECT_EQ(lines[9], "H = A, C ou T, B = G, T ou C,  V = G, C ou A, D = G, A ou T");
}

TEST(SearchCriteria, RecognisingAPosition) {
    //                 1234567890123456
    const std::string text = "TTGAATTCTTGAGTCT";
    const TListeEnz list = {kEcoRI, kPleI, kAluI};
    // Positions count from 1. EcoRI's GAATTC covers 3 to 8, so 9 is outside it. PleI's GAGTC ends
    // at 15 and AluI has no site.
    EXPECT_EQ(RecogniseAtPosition(list, text, false, 3), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(RecogniseAtPosition(list, text, false, 8), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(RecogniseAtPosition(list, text, false, 9), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(RecogniseAtPosition(list, text, false, 15), (std::vector<bool>{false, true, false}));
    // A site over the origin of a circular molecule covers its first residues.
    EXPECT_EQ(RecogniseAtPosition({kEcoRI}, "ATTCTTTTGA", true, 2), std::vector<bool>{true});
    EXPECT_EQ(RecogniseAtPosition({kEcoRI}, "ATTCTTTTGA", false, 2), std::vector<bool>{false});
}

TEST(SearchCriteria, CuttingBetweenTwoPositions) {
    const std::string text = "TTGAATTCTTTTTTTTTTGACTCTTTTTTT";
    // EcoRI cuts the top strand at 3 and the bottom strand at 7; GACTC at 19 is
    // PleI on the complementary strand, cutting the stored strand at 19 + 5 - 10 - 1 = 13
    // and the complementary strand at 14.
    const TListeEnz list = {kEcoRI, kPleI};
    // Both bounds count: a cut at c lies between residues c and c + 1.
    const std::vector<std::pair<std::pair<int, int>, std::vector<bool>>> cases = {
        {{1, 2}, {false, false}},
        {{1, 3}, {true, false}},
        {{3, 3}, {true, false}},
        {{4, 6}, {false, false}},
        {{7, 7}, {true, false}},
        {{8, 12}, {false, false}},
        {{13, 13}, {false, true}},
        // PleI's bottom-strand cut, at 14, counts too.
        {{14, 14}, {false, true}},
        {{15, 30}, {false, false}}};
    for (const auto& [range, expected] : cases)
        EXPECT_EQ(CutBetween(list, text, false, range.first, range.second), expected)
            << range.first << "-" << range.second;
    // The digestion window says EcoRI cuts at 546: from 546 to 546 finds it.
    const std::string plasmid = std::string(545, 'T') + "GAATTC" + std::string(20, 'T');
    // The top cut falls after G at 546 and the bottom cut 4 further at 550. Residues 547 to 549
    // hold neither cut.
    EXPECT_EQ(CutBetween({kEcoRI}, plasmid, false, 546, 546), std::vector<bool>{true});
    EXPECT_EQ(CutBetween({kEcoRI}, plasmid, false, 545, 545), std::vector<bool>{false});
    EXPECT_EQ(CutBetween({kEcoRI}, plasmid, false, 547, 549), std::vector<bool>{false});
    EXPECT_EQ(CutBetween({kEcoRI}, plasmid, false, 550, 550), std::vector<bool>{true});
    // Cuts beyond the end of a circular molecule come back at its start.
    EXPECT_EQ(CutBetween({kPleI}, "TTTTTTTTTTTTTTTTTTTTTTGAGTCT", true, 1, 28), std::vector<bool>{true});
}

TEST(SearchModes, ReplaceAddChooseAmongRemove) {
    const std::vector<bool> checked{true, true, false, false};
    const std::vector<bool> qualifies{true, false, true, false};
    // Against checked TTFF and qualifying TFTF, Replace takes the qualifying states, Add ORs them,
    // ChooseAmong ANDs them and Remove unchecks the qualifying ones.
    const std::vector<std::pair<EnzymeSearchMode, std::vector<bool>>> cases = {
        {EnzymeSearchMode::Replace, {true, false, true, false}},
        {EnzymeSearchMode::Add, {true, true, true, false}},
        {EnzymeSearchMode::ChooseAmong, {true, false, false, false}},
        {EnzymeSearchMode::Remove, {false, true, false, false}}};
    for (const auto& [mode, expected] : cases) {
        std::vector<bool> states = checked;
        ApplySearch(states, qualifies, mode);
        EXPECT_EQ(states, expected) << static_cast<int>(mode);
    }
    ChoixEnzymes choix({kEcoRV, kEcoRI, kAluI});
    choix.SetFiltre({63, 7, 3, 3});
    // GATATCAGCT has EcoRV at 1-6 and AGCT at 7-10, so only AluI covers position 8.
    choix.ApplySearch(RecogniseAtPosition(choix.ListeAffichee(), "GATATCAGCT", false, 8), EnzymeSearchMode::Replace);
    EXPECT_EQ(Names(choix.ListeCochee()), (std::vector<std::string>{"AluI"}));
}

TEST(SearchFields, BFollowsAAndTheSequenceLengthLimitsAll) {
    EnzymeSearchFields fields;
    fields.SetB(20);
    fields.SetA(50);
    // Raising A above B lifts B with it.
    EXPECT_EQ(fields.B(), 50);
    // b is typed digit by digit: 5, then 54 on its way to 547.
    fields.SetB(5);
    EXPECT_EQ(fields.B(), 5);
    fields.SetB(30);
    fields.FinishEditing();
    // Finishing the edit lifts B to A, so a low value is held only while it is being typed.
    EXPECT_EQ(fields.B(), 50);
    EXPECT_EQ(fields.MinimumB(), 50);
    fields.SetP(100);
    // A sequence of 30 residues clamps P, A, B and the maximum to its length.
    fields.ChooseSequence(30);
    EXPECT_EQ(fields.P(), 30);
    EXPECT_EQ(fields.A(), 30);
    EXPECT_EQ(fields.B(), 30);
    EXPECT_EQ(fields.Maximum(), 30);
    fields.SetP(2'000'000);
    EXPECT_EQ(fields.P(), 30);
    fields.SetA(-5);
    // Positions start at 1, so a negative A is raised to 1.
    EXPECT_EQ(fields.A(), 1);
}

} // namespace
} // namespace tavorix
