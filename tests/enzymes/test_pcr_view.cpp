/*
 * Checks the French text, products, gel lanes and site annotations of the PCR view. TmLines gives
 * a description line and a Tm line for each primer, followed by the conditions and formula lines.
 * Run sets the products, and Summary, Cells, Bases, GelLanes and SiteAnnotations then describe
 * them. The expected strings are UTF-8 literals, so every result from the view is converted from
 * CP1252 before it is compared.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "enzymes/pcr_view.h"
#include "files/sequence_reader.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Builds a template from the first record of the pMG103 test file, with the row chosen by the
// caller. If the read fails, the check is only recorded and records.at(0) then throws on the empty
// vector, which fails the test.
PcrTemplate Vector(int row) {
    std::vector<TSequenceGen> records;
    EXPECT_TRUE(ReadSequenceFile(test::TestDataDir() / "pcr" / "pMG103.embl", 0, records).Ok());
    return {row, "pMG103", records.at(0).Strand5to3(), true};
}

// Converts every line so that results can be compared with literals holding accented letters and
// the degree sign.
std::vector<std::string> Utf8(const std::vector<std::string>& lines) {
    std::vector<std::string> converted;
    for (const std::string& line : lines)
        converted.push_back(Cp1252ToUtf8(line));
    return converted;
}

// The forward primer has 9 G or C among 17 bases, so GC is 52.9 % and Wallace gives 2×8 + 4×9 =
// 52. Its nearest-neighbour Tm at 200 mM and 250 nM matches the 58.2511 reference in the Tm test
// table. The reverse primer is its own reverse complement, which adds the last word to its line.
TEST(PcrView, ShowsBothTmOfEachPrimerWithTheirFormulasAndConditions) {
    PcrView view;
    view.settings.forward = "GTAAAACGACGGCCAGT";
    view.settings.reverse = "GCGAATTCGC";
    view.conditions = {200, 250};
    const std::vector<std::string> lines = Utf8(view.TmLines());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Amorce sens : 17 bases, GC 52,9 %");
    EXPECT_EQ(lines[1], "    Tm plus proches voisins : 58,25 °C ; Tm Wallace : 52,00 °C");
    EXPECT_EQ(lines[2], "Amorce antisens : 10 bases, GC 60,0 %, autocomplémentaire");
    // The reverse primer's Tm line at index 3 is not checked. Index 4 must carry the conditions
    // and index 5 must start with the Wallace formula.
    EXPECT_NE(lines[4].find("Na+ 200 mM, brins C = 250 nM"), std::string::npos) << lines[4];
    EXPECT_EQ(lines[5].rfind("Wallace : Tm = 2 °C × (A+T)", 0), 0u) << lines[5];
}

// A refused forward primer and an empty reverse primer each show their reason in place of a
// description. Run then fails and leaves no products, and Summary repeats the first refusal
// starting in lower case.
TEST(PcrView, APrimerThatDoesNotReadSaysWhyInItsPlace) {
    PcrView view;
    view.settings.forward = "GTAAA";
    const std::vector<std::string> lines = Utf8(view.TmLines());
    EXPECT_EQ(lines[0], "Amorce sens : amorce « GTAAA » : 5 bases, il en faut au moins 8");
    EXPECT_EQ(lines[1], "Amorce antisens : amorce vide");
    EXPECT_FALSE(view.Run({Vector(0)}).Ok());
    EXPECT_TRUE(view.Products().empty());
    EXPECT_EQ(Cp1252ToUtf8(view.Summary()), "amorce sens : amorce « GTAAA » : 5 bases, il en faut au moins 8");
}

// The 12-base second template yields nothing, so the one product comes from pMG103 in row 2. It
// spans 4365 to 4467 inclusive: 4467 − 4365 + 1 = 103 bases, the size shown in the cells and in
// the gel lane. The two annotations carry the template's row and the product's bounds.
TEST(PcrView, ProductsOfTheMoleculesTheirLanesAndSites) {
    PcrView view;
    view.settings = {"GTAAAACGACGGCCAGT", "CAGGAAACAGCTATGAC", 0, 10000};
    ASSERT_TRUE(view.Run({Vector(2), {5, "court", "ACGTACGTACGT", false}}).Ok());
    ASSERT_EQ(view.Products().size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(view.Summary()), "1 produit");
    EXPECT_EQ(Utf8(view.Cells(0)),
              (std::vector<std::string>{"pMG103", "4365", "4467", "103", "amorce sens / amorce antisens"}));
    EXPECT_EQ(view.Bases(0).substr(0, 17), "GTAAAACGACGGCCAGT");
    const std::vector<RequestedLane> lanes = view.GelLanes();
    ASSERT_EQ(lanes.size(), 1u);
    EXPECT_EQ(lanes[0].nom, "PCR pMG103");
    EXPECT_EQ(lanes[0].fragments, (std::vector<std::int64_t>{103}));
    const auto annotations = view.SiteAnnotations();
    ASSERT_EQ(annotations.size(), 2u);
    EXPECT_EQ(annotations[0].row, 2);
    EXPECT_EQ(annotations[0].annotation.first, 4365);
    EXPECT_EQ(annotations[1].annotation.last, 4467);

    // With maxLength at 50 the same 103-base product is over the limit. Run still succeeds but
    // reports no product and gives no gel lane.
    view.settings.maxLength = 50;
    ASSERT_TRUE(view.Run({Vector(2)}).Ok());
    EXPECT_EQ(Cp1252ToUtf8(view.Summary()), "aucun produit");
    EXPECT_TRUE(view.GelLanes().empty());
}

} // namespace
} // namespace tavorix
