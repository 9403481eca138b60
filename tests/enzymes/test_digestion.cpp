/*
 * Tests the single-enzyme digestion helpers. Fragments turns cut positions into fragments covering
 * the molecule. TexteInfos writes the report for one enzyme. FillTable and LignesTableau count
 * cuts for every sequence and enzyme and print them as tab-separated text. MarchesCoupure places
 * cut steps on the strip from a cut descriptor, and the outline functions give the visible arc of
 * a circular map or the box of a linear one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/encoding.h"
#include "enzymes/cut_descriptor.h"
#include "enzymes/digestion.h"
#include "enzymes/site_search.h"

namespace tavorix {
namespace {

using Cuts = TTableauEntiers;

struct FragmentCase {
    const char* what;
    Cuts cuts;
    std::int64_t length;
    bool circular;
    std::vector<Fragment> expected;
};

class Fragments : public testing::TestWithParam<FragmentCase> {};

// Beyond the exact list, every fragment must be positive and the lengths must add up to the
// molecule, whenever any fragment exists.
TEST_P(Fragments, CoverTheMoleculeOnceWithPositiveLengths) {
    const FragmentCase& c = GetParam();
    const std::vector<Fragment> fragments = tavorix::Fragments(c.cuts, c.length, c.circular);
    EXPECT_EQ(fragments, c.expected) << c.what;
    std::int64_t total = 0;
    for (const Fragment& f : fragments) {
        EXPECT_GT(f.longueur, 0) << c.what;
        total += f.longueur;
    }
    if (!fragments.empty()) {
        EXPECT_EQ(total, c.length) << c.what;
    }
}

// Circular worked cases: cuts 30 and 60 on 100 give a wrapping 61-30 of 40 + 30 = 70. Cuts -4 and
// 107 fold to 96 and 7, giving 97-7 (4 + 7 = 11), 8-50 and 51-96. On a linear molecule, positions
// at or below 0 and at or beyond the end give no fragment.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fragments,
    testing::Values(FragmentCase{"linear, two cuts", {30, 60}, 100, false, {{1, 30, 30}, {31, 60, 30}, {61, 100, 40}}},
                    FragmentCase{"circular, two cuts", {30, 60}, 100, true, {{61, 30, 70}, {31, 60, 30}}},
                    FragmentCase{"circular, one cut", {40}, 100, true, {{41, 40, 100}}},
                    FragmentCase{"circular, cut at the origin", {100, 40}, 100, true, {{1, 40, 40}, {41, 100, 60}}},
                    FragmentCase{"circular, one cut at the origin", {100}, 100, true, {{1, 100, 100}}},
                    FragmentCase{"no cut", {}, 100, false, {}},
                    // Cuts of enzymes cutting outside their site: out of order, repeated, beyond the ends.
                    FragmentCase{
                        "linear, out of order", {60, 30, 60}, 100, false, {{1, 30, 30}, {31, 60, 30}, {61, 100, 40}}},
                    FragmentCase{"linear, cuts outside the molecule dropped",
                                 {-4, 0, 50, 100, 107},
                                 100,
                                 false,
                                 {{1, 50, 50}, {51, 100, 50}}},
                    FragmentCase{"linear, only cuts outside", {-4, 100}, 100, false, {}},
                    FragmentCase{"circular, cuts beyond the ends folded",
                                 {-4, 50, 107},
                                 100,
                                 true,
                                 {{97, 7, 11}, {8, 50, 43}, {51, 96, 46}}}));

TSequenceGen Dna(std::string name, std::string residues, bool circular) {
    TSequenceGen sequence;
    sequence.name = std::move(name);
    sequence.residues = std::move(residues);
    sequence.circular = circular;
    return sequence;
}

TEST(Infos, LinearWithCutsGivesFragmentsAndTotal) {
    // Cuts are passed unsorted, and the fragment lines still come in ascending order.
    const std::vector<std::string> lines = TexteInfos(Dna("pTest", std::string(100, 'A'), false), "EcoRI", {60, 30});
    const std::vector<std::string> expected = {Fr("Séquence pTest coupée par l'enzyme EcoRI"),
                                               "2 coupures",
                                               Fr("(les positions de coupure sont données pour le brin 5'-3')"),
                                               "Fragments :",
                                               "1-30 longueur : 30",
                                               "31-60 longueur : 30",
                                               "61-100 longueur : 40",
                                               "total : 100"};
    EXPECT_EQ(lines, expected);
}

TEST(Infos, CircularOneCutAndNoCut) {
    const TSequenceGen plasmid = Dna("pUC", std::string(100, 'A'), true);
    EXPECT_EQ(TexteInfos(plasmid, "BamHI", {40}),
              (std::vector<std::string>{Fr("Séquence circulaire pUC coupée par l'enzyme BamHI"), "1 coupures",
                                        Fr("(les positions de coupure sont données pour le brin 5'-3')"),
                                        "Fragments :", "41-40 longueur : 100", "total : 100"}));
    // With no cut, the report stops after the count line, with no fragment or total lines.
    EXPECT_EQ(TexteInfos(plasmid, "BamHI", {}),
              (std::vector<std::string>{Fr("Séquence circulaire pUC coupée par l'enzyme BamHI"), "0 coupures"}));
}

TEST(CutTable, CountsEveryEnzymeOnEverySequence) {
    // In this brace order the upstream cut and offset (none here) come before the downstream ones.
    // -5, 4 matches EnzymeRecord's downstream values for EcoRI.
    TEnzymeRest ecoRI{6, "EcoRI", "GAATTC", kSansCoupure, 0, -5, 4, 1, 0};
    TEnzymeRest bamHI{6, "BamHI", "GGATCC", kSansCoupure, 0, -5, 4, 1, 0};
    TSequenceGen first = Dna("un", "GAATTCGGATCCGAATTC", false);
    TSequenceGen second = Dna("deux", "GAATTC", false);
    second.SetType(SequenceType::Dna3to5);
    // Rows are per sequence and columns per enzyme. The 3'-5' sequence holds GAATTC yet gets
    // zeros.
    const TableauCoupures table = FillTable({&first, &second}, {ecoRI, bamHI});
    EXPECT_EQ(table.nombres, (std::vector<std::vector<int>>{{2, 1}, {0, 0}}));
    // FillTable also adds the enzymes to each sequence, so the first one now carries two.
    EXPECT_EQ(first.EnzymeCount(), 2);
    // Lines: a title, a header row of enzyme names with a leading tab, then one row per sequence.
    EXPECT_EQ(LignesTableau(table),
              (std::vector<std::string>{Fr("Nombre de coupures des séquences par les différentes enzymes"),
                                        "\tEcoRI\tBamHI", "un\t2\t1", "deux\t0\t0"}));
}

TEST(StripSteps, TopAndBottomCutsOfBothStrands) {
    TEnzymeRest pleI{5, "PleI", "GAGTC", kSansCoupure, 0, 4, 1, 1, 0};
    const TCoupures cuts = DescripteurCoupures(pleI);
    EXPECT_EQ(MarchesCoupure(20, cuts), (std::vector<MarcheCoupure>{{28, 29}}));
    EXPECT_EQ(MarchesCoupure(-40, cuts), (std::vector<MarcheCoupure>{{34, 35}}));
    TEnzymeRest bplI{11, "BplI", "GAGNNNNNCTC", -8, -5, 13, -5, 1, 0};
    // An enzyme that also cuts upstream of its site gives two steps, the upstream one first.
    EXPECT_EQ(MarchesCoupure(20, DescripteurCoupures(bplI)), (std::vector<MarcheCoupure>{{11, 6}, {43, 38}}));
}

TEST(MapOutline, CircularArcsAndLinearRectangle) {
    // With these inputs the radii are 150 − 20 ± 10. The arc runs from 250/1000 of a turn (π/2) to
    // (250 + 50)/1000 of a turn (0.6π).
    const ContourCirculaire arc = ContourVisibleCirculaire(400, 300, 5, 250, 50, 1000);
    EXPECT_DOUBLE_EQ(arc.rayonInterieur, 150 - 20 - 10);
    EXPECT_DOUBLE_EQ(arc.rayonExterieur, 150 - 20 + 10);
    EXPECT_DOUBLE_EQ(arc.angleDebut, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(arc.angleFin, 2 * std::numbers::pi * 0.3);
    const ContourLineaire box = ContourVisibleLineaire(500, 100, 5, 250, 50, 1000);
    // On a 500-wide box for a length of 1000, position 250 maps to 125 and 300 maps to 150, each
    // shifted by 5.
    EXPECT_EQ(box.x1, 5 + 125);
    EXPECT_EQ(box.x2, 5 + 150);
    EXPECT_DOUBLE_EQ(box.yHaut, 90);
    EXPECT_DOUBLE_EQ(box.yBas, 110);
}

} // namespace
} // namespace tavorix
