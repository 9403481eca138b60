// Cut counts computed in the background: the digestion table matches the
// one computed in place, cancelling gives nothing, and the enzyme choice's
// filter on the number of cuts.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/encoding.h"
#include "enzyme_records_fixture.h"
#include "enzymes/cut_count_filter.h"
#include "enzymes/cut_counts.h"
#include "enzymes/enzyme_choice.h"
#include "enzymes/site_search.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Polls every millisecond with no timeout, so a search that never finishes hangs the test.
void Wait(const BackgroundSiteSearch& search) {
    while (!search.Finished())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Order matters, since count rows follow it. BaeI gets an upstream cut as well, so it cuts on both
// sides of its site. MlyI cuts 5 after its site.
TListeEnz Enzymes() {
    return {test::EnzymeRecord("EcoRI", "GAATTC", -5, 4), test::EnzymeRecord("MlyI", "GAGTC", 5, 0),
            test::EnzymeRecord("BaeI", "ACNNNNGTAYC", 12, -5, -10, -5), test::EnzymeRecord("AluI", "AGCT", -2, 0)};
}

TEST(BackgroundTable, GivesWhatTheTableInPlaceGives) {
    std::vector<TSequenceGen> inPlace(3), background(3);
    for (int i = 0; i < 3; ++i) {
        // Seeds 7, 8 and 9 give three different 20,000-residue molecules. The second is circular
        // and the third is marked 3'-5' below.
        inPlace[i].residues = test::RandomDna(20'000, 7 + i);
        inPlace[i].circular = i == 1;
        inPlace[i].name = "s" + std::to_string(i);
    }
    inPlace[2].SetType(SequenceType::Dna3to5);
    // Copied after setup and before any enzyme is applied, so both sets start identical.
    background = inPlace;
    // An enzyme applied before keeps its results, as AddEnzyme keeps them.
    AddEnzyme(inPlace[0], Enzymes()[1]);
    AddEnzyme(background[0], Enzymes()[1]);

    std::vector<TSequenceGen*> a, b;
    for (int i = 0; i < 3; ++i) {
        a.push_back(&inPlace[i]);
        b.push_back(&background[i]);
    }
    const TableauCoupures expected = FillTable(a, Enzymes());
    PreparationTableau preparation = PreparerTableau(b, Enzymes());
    // MlyI is already on the first molecule, so only the other three of the four enzymes remain to
    // search there.
    EXPECT_EQ(preparation.aChercher[0].size(), 3u);
    // Only the molecules are moved into the search. The rest of the preparation is still passed to
    // TerminerTableau.
    BackgroundSiteSearch search(std::move(preparation.molecules));
    Wait(search);
    // Merges the background results into the sequences of b and builds the table from them.
    const TableauCoupures table = TerminerTableau(b, Enzymes(), preparation, search.Results());
    EXPECT_EQ(table.nombres, expected.nombres);
    EXPECT_EQ(table.sequences, expected.sequences);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(background[i].enzymes.size(), inPlace[i].enzymes.size());
        for (std::size_t e = 0; e < inPlace[i].enzymes.size(); ++e)
            EXPECT_EQ(background[i].enzymes[e].PosCoupures, inPlace[i].enzymes[e].PosCoupures);
    }
    // Progress is expected to reach exactly 1.0 once the search is finished.
    EXPECT_DOUBLE_EQ(search.Progress(), 1.0);
}

TEST(BackgroundTable, CancellingGivesNoResult) {
    // Two copies of 2,000,000 residues with 400 site patterns each, so Cancel usually arrives
    // before the work is done.
    MoleculeToSearch big{test::RandomDna(2'000'000, 3), false, {}};
    for (int i = 0; i < 400; ++i)
        big.sites.push_back(i % 2 ? "GAATTC" : "ACNNGT");
    BackgroundSiteSearch search({big, big});
    search.Cancel();
    Wait(search);
    // The search may finish before the cancel takes effect. Only a search that reports itself
    // cancelled must give no results.
    if (search.Cancelled()) {
        EXPECT_TRUE(search.Results().empty());
    }
}

TEST(CutCounts, CountTwoCutsPerSiteOfAnEnzymeCuttingOnBothSides) {
    TSequenceGen dna, protein;
    // Holds GAATTC twice, ACTTTTGTACC once for BaeI's ACNNNNGTAYC, AGCT once and no GAGTC. BaeI's
    // one site counts as two cuts.
    dna.residues = "GGAATTCCAAACTTTTGTACCAAGAATTCAAAGCTTT";
    protein.residues = dna.residues;
    protein.SetType(SequenceType::Protein);
    BackgroundSiteSearch search(MoleculesAComptabiliser({&dna, &protein}, Enzymes()));
    Wait(search);
    const auto counts = NombresDeCoupures(Enzymes(), search.Results());
    // One row per enzyme in list order, one column per sequence. The protein gets zero everywhere.
    EXPECT_EQ(counts, (std::vector<std::vector<int>>{{2, 0}, {0, 0}, {2, 0}, {1, 0}}));
}

// auPlus is the bound read by the AuPlus criterion. counts holds one number per sequence, and the
// filter must pass on every one of them.
struct FilterCase {
    CritereCoupures critere;
    int auPlus;
    std::vector<int> counts;
    bool passes;
};

class CutCountFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CutCountFilter, AppliesToEverySequence) {
    const FilterCase& c = GetParam();
    EXPECT_EQ((FiltreCoupures{c.critere, c.auPlus}.Passe(c.counts)), c.passes);
}

// UneFois needs exactly one cut in each sequence, AuPlus 3 needs at most three in each, Jamais
// needs zero everywhere, and Indifferent passes any counts.
INSTANTIATE_TEST_SUITE_P(Cases, CutCountFilter,
                         ::testing::Values(FilterCase{CritereCoupures::Indifferent, 1, {7, 0}, true},
                                           FilterCase{CritereCoupures::UneFois, 1, {1, 1}, true},
                                           FilterCase{CritereCoupures::UneFois, 1, {1, 2}, false},
                                           FilterCase{CritereCoupures::DeuxFois, 1, {2}, true},
                                           FilterCase{CritereCoupures::AuPlus, 3, {0, 3}, true},
                                           FilterCase{CritereCoupures::AuPlus, 3, {4, 0}, false},
                                           FilterCase{CritereCoupures::Jamais, 1, {0, 0}, true},
                                           FilterCase{CritereCoupures::Jamais, 1, {0, 1}, false}));

TEST(ChoiceCutCounts, FilterOnlyOnceCountedAndHiddenCount) {
    ChoixEnzymes choice(Enzymes());
    // All length, end, place and palindrome boxes are on, so all four enzymes show before any
    // count filter.
    choice.SetFiltre({.masqueLongueur = 63, .bouts = 7, .emplacement = 3, .palindrome = 3});
    EXPECT_EQ(choice.ListeAffichee().size(), 4u);
    choice.SetFiltreCoupures({CritereCoupures::UneFois, 1});
    EXPECT_EQ(choice.ListeAffichee().size(), 4u); // not counted yet: nothing hidden
    // One count row per enzyme. Only EcoRI and AluI cut exactly once, so MlyI and BaeI are hidden
    // and counted as masked.
    choice.SetNombresDeCoupures({{1}, {0}, {2}, {1}});
    ASSERT_EQ(choice.ListeAffichee().size(), 2u);
    EXPECT_EQ(choice.ListeAffichee()[1].Nom, "AluI");
    EXPECT_EQ(choice.Masquees(), 2u);
    EXPECT_EQ(TexteEnzymesMasquees(2), Fr("2 enzymes masquées par les filtres"));
    EXPECT_EQ(TexteEnzymesMasquees(1), Fr("1 enzyme masquée par les filtres"));
}

} // namespace
} // namespace tavorix
