/*
 * Checks the restriction-site search and the cut positions built on it. ChercherSites and
 * SiteScanner return 1-based starts, positive for matches on the stored strand and negative for
 * matches of the reverse complement, and they report a palindrome once. Results are compared with
 * ScanPatternLetterByLetter on fixed cases and random text. DescripteurCoupures turns a record
 * into cut offsets and CalculerCoupures applies them to every site sorted by absolute position.
 * AddEnzyme and AddEnzymes keep on a sequence only the enzymes that cut it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/alphabet.h"
#include "enzymes/cut_descriptor.h"
#include "enzymes/enzyme_records_fixture.h"
#include "enzymes/own_format.h"
#include "enzymes/site_scanner.h"
#include "enzymes/site_search.h"
#include "enzymes/text_lines.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using Positions = TTableauEntiers;

using test::EnzymeRecord;

// The two numbers of these records match the downstream values that the REBASE reader gives for
// G^AATTC, GAGTC(4/5) and (8/13)GAGNNNNNCTC(13/8).
TEnzymeRest EcoRI() { return EnzymeRecord("EcoRI", "GAATTC", -5, 4); }
TEnzymeRest PleI() { return EnzymeRecord("PleI", "GAGTC", 4, 1); }
// BplI also gets its upstream pair, which makes it an enzyme with two cuts per site.
TEnzymeRest BplI() {
    TEnzymeRest r = EnzymeRecord("BplI", "GAGNNNNNCTC", 13, -5);
    r.CoupAmont = -8;
    r.DecalAmont = -5;
    return r;
}

// The top cut is Longueur plus the record's first number, and the bottom cut adds the second:
// EcoRI gives 6 − 5 = 1 and 1 + 4 = 5, and PleI gives 9 and 10. BplI's first cut is CoupAmont −8
// with −8 − 5 = −13; its second is 11 + 13 = 24 with 24 − 5 = 19. With 100 and 100, the bottom sum
// of 206 wraps to −50.
TEST(CutDescriptor, WorkedExamples) {
    const TCoupures eco = DescripteurCoupures(EcoRI());
    EXPECT_FALSE(eco.DeuxCoupures);
    EXPECT_EQ(eco.Coupe1Haut, 1);
    EXPECT_EQ(eco.Coupe1Bas, 5);
    const TCoupures ple = DescripteurCoupures(PleI());
    EXPECT_EQ(ple.Coupe1Haut, 9);
    EXPECT_EQ(ple.Coupe1Bas, 10);
    const TCoupures bpl = DescripteurCoupures(BplI());
    EXPECT_TRUE(bpl.DeuxCoupures);
    EXPECT_EQ(bpl.Coupe1Haut, -8);
    EXPECT_EQ(bpl.Coupe1Bas, -13);
    EXPECT_EQ(bpl.Coupe2Haut, 24);
    EXPECT_EQ(bpl.Coupe2Bas, 19);
    EXPECT_EQ(bpl.Longueur, 11);
    // Sums of two byte fields wrap in 8 bits, as in the stored lists.
    const TCoupures wrapped = DescripteurCoupures(EnzymeRecord("XxxI", "GAATTC", 100, 100));
    EXPECT_EQ(wrapped.Coupe1Haut, 106);
    EXPECT_EQ(wrapped.Coupe1Bas, 6 + 200 - 256);
}

struct SearchCase {
    const char* what;
    std::string text;
    std::string site;
    bool bothStrands, circular;
    Positions expected;
};

class SiteSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(SiteSearch, FindsWhatTheLetterByLetterScanFinds) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(ChercherSites(c.text, c.site, c.bothStrands, c.circular), c.expected) << c.what;
}

// Worked cases: TTTTGAATTC matches at 5. In AGAGTCAAGACTCA, the reverse complement GACTC at 9
// gives −9, listed after the stored-strand 2. Across the origin of ATTCTTTTGA the match starts at
// 9. An N in the text matches only an N in the site, and an ambiguity code in the text matches
// only the same code. 66 A's within 70 A's and a C give starts 1 to 5 (70 − 66 + 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, SiteSearch,
    testing::Values(SearchCase{"site ending on the last residue", "TTTTGAATTC", "GAATTC", true, false, {5}},
                    SearchCase{"palindrome: positive positions only", "GAATTCAGAATTC", "GAATTC", true, false, {1, 8}},
                    SearchCase{"circular: over the origin, once", "ATTCTTTTGA", "GAATTC", true, true, {9}},
                    SearchCase{"linear: not across the junction", "ATTCTTTTGA", "GAATTC", true, false, {}},
                    SearchCase{"stored strand then complementary", "AGAGTCAAGACTCA", "GAGTC", true, false, {2, -9}},
                    SearchCase{"one strand only", "AGAGTCAAGACTCA", "GAGTC", false, false, {2}},
                    SearchCase{"lower case text and site", "agagtcaa", "gagtc", true, false, {2}},
                    SearchCase{"N in the site matches any base", "CCTAAGCxCCTGAGC", "CCTNAGC", true, false, {1, 9}},
                    SearchCase{"N in the site on the complementary strand", "GCTTAGG", "CCTNAGC", true, false, {-1}},
                    SearchCase{"text N matches only a site N", "GANTCGAATC", "GAATC", false, false, {6}},
                    SearchCase{"text N under a site N", "GANTCGAATC", "GANTC", false, false, {1, 6}},
                    SearchCase{"text code matches only the same code", "GRCGYCGACGTC", "GRCGYC", false, false, {1, 7}},
                    SearchCase{"empty site occurs nowhere", "ACGT", "", true, true, {}},
                    SearchCase{"site longer than the text", "GAA", "GAATTC", true, true, {}},
                    SearchCase{"circular text shorter than the site", "AG", "AGAG", true, true, {1}},
                    SearchCase{"long site beyond one machine word",
                               std::string(70, 'A') + "C",
                               std::string(66, 'A'),
                               true,
                               false,
                               {1, 2, 3, 4, 5}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return "Case" + std::to_string(info.index); });

// The sites are those of the shipped list plus a degenerate site and a mixed-case site. The text
// has 3000 letters, mostly A, C, G and T with some N and ambiguity codes, from two seeds, read
// linear and circular. The expected result for each site is its upper-cased forward hits followed,
// for non-palindromes, by the reverse complement's hits negated, so Scan must list stored-strand
// matches before complementary ones.
TEST(SiteSearch, AgreesWithTheLetterByLetterScanOnEveryShippedSite) {
    TListeEnz list;
    ASSERT_TRUE(LireListeTvr(test::SourceDir() / "data" / "ER_defaut.tvr", list).Ok());
    std::vector<std::string> sites;
    for (const TEnzymeRest& r : list)
        sites.push_back(r.Site);
    sites.push_back("GAGNNNNNCTC");
    sites.push_back("gaatTC");
    for (unsigned seed : {1u, 2u}) {
        const std::string text = test::RandomDna(3000, seed, "ACGTACGTACGTACGTNRYSW");
        for (bool circular : {false, true}) {
            const auto found = SiteScanner(sites, true).Scan(text, circular);
            for (std::size_t s = 0; s < sites.size(); ++s) {
                Positions expected = ScanPatternLetterByLetter(text, ToUpper(sites[s]), sites[s].size() - 1, circular);
                if (!IsPalindrome(sites[s]))
                    for (std::int32_t k :
                         ScanPatternLetterByLetter(text, ReverseComplement(sites[s]), sites[s].size() - 1, circular))
                        expected.push_back(-k);
                ASSERT_EQ(found[s], expected) << sites[s] << " circular " << circular;
            }
        }
    }
}

// The scan cut into ranges of starts (as the background table cuts it), on
// clean DNA, DNA with ambiguity codes and N, and lower case: the pieces put
// together give each site's positions in the order of PosSites.
TEST(SiteSearch, RangesOfStartsGiveWhatOneScanGives) {
    const std::vector<std::string> sites{"GAATTC",      "GAGTC",           "CC", "GCCNNNNNGGC",
                                         "ACNNNNGTAYC", "CCANNNNNNNNNTGG", "AN"};
    const SiteScanner scanner(sites, true);
    for (const char* alphabet : {"ACGT", "ACGTACGTACGTNRY", "acgtACGT"})
        for (bool circular : {false, true}) {
            const std::string text = test::RandomDna(5000, 11, alphabet);
            const std::vector<Positions> whole = scanner.ScanSorted(text, circular);
            for (std::size_t step : {1u, 7u, 613u}) {
                std::vector<std::vector<Positions>> pieces;
                const std::size_t starts = scanner.StartCount(text.size(), circular);
                for (std::size_t first = 0; first < starts; first += step)
                    pieces.push_back(scanner.FindSites(text, circular, first, std::min(starts, first + step)));
                EXPECT_EQ(SiteScanner::Sites(std::move(pieces)), whole) << alphabet << " step " << step;
            }
            const std::vector<Positions> unsorted = scanner.Scan(text, circular);
            for (std::size_t s = 0; s < sites.size(); ++s) {
                Positions expected = unsorted[s];
                std::stable_sort(expected.begin(), expected.end(), [](std::int32_t a, std::int32_t b) {
                    return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a > b;
                });
                EXPECT_EQ(whole[s], expected) << sites[s];
            }
        }
}

// A site and its reverse complement on the same residues: the stored strand first.
TEST(SiteSearch, BothStrandsAtOneStartGiveThePositiveFirst) {
    // In CATG, the A at 2 and the T at 3 match AN and also its reverse complement NT, so both
    // signs share start 2 and the positive one comes first.
    EXPECT_EQ(SiteScanner({"AN"}, true).ScanSorted("CATG", false).front(), (Positions{2, -2}));
    EXPECT_EQ(ChercherSites("CATG", "AN", true, false), (Positions{2, -2}));
}

// Lengths 1 to 7 over A and G, with sites of up to five letters, make many sites longer than the
// circular text; each result must still equal the reference scan.
TEST(SiteSearch, ShortCircularMoleculesWrapOnlyOnce) {
    for (std::size_t length = 1; length < 8; ++length) {
        const std::string text = test::RandomDna(length, 7, "AG");
        for (const char* site : {"AG", "GAG", "AGAG", "AGAGA", "RR"})
            EXPECT_EQ(ChercherSites(text, site, true, true),
                      ScanPatternLetterByLetter(text, site, std::string_view(site).size() - 1, true))
                << text << " " << site;
    }
}

// For a positive site p the top cut is p + Coupe1Haut − 1, so AC at 5 with Coupe1Haut 2 gives 6.
// For a negative site the bottom cut is mirrored as |p| + Longueur − Coupe1Bas − 1, so GT at 3
// gives 3 + 2 − 3 − 1 = 1. CalculerCoupures returns the number of cuts and orders the sites by
// absolute value.
TEST(CutPositions, SitesSortedByAbsoluteValueAndCutsFromTheRightStrand) {
    // Stored-strand sites AC at 5 and 20, complementary-strand sites (GT) at 3 and 12.
    std::string text(24, 'T');
    text.replace(2, 4, "GTAC");
    text.replace(11, 2, "GT");
    text.replace(19, 2, "AC");
    EXPECT_EQ(ChercherSites(text, "AC", true, false), (Positions{5, 20, -3, -12}));
    TCoupEnzR enzyme;
    EXPECT_EQ(CalculerCoupures(enzyme, EnzymeRecord("XxxI", "AC", 0, 1), text, true, false), 4);
    EXPECT_EQ(enzyme.PosSites, (Positions{-3, 5, -12, 20}));
    // Top cut after the site (2), bottom cut one further (3).
    EXPECT_EQ(enzyme.PosCoupures, (Positions{3 + 2 - 3 - 1, 6, 12 + 2 - 3 - 1, 21}));
    EXPECT_EQ(enzyme.Nom, "XxxI");
    EXPECT_EQ(enzyme.Site, "AC");
    EXPECT_EQ(enzyme.NbCoupures, 4);
}

// In TGCC the G at 2 matches GN, and the reverse complement NC matches at 2 and at 3, so 2 comes
// before −2 at equal absolute value.
TEST(CutPositions, AtEqualPositionsTheStoredStrandSiteComesFirst) {
    TCoupEnzR enzyme;
    CalculerCoupures(enzyme, EnzymeRecord("XxxI", "GN", 0, 0), "TGCC", true, false);
    EXPECT_EQ(enzyme.PosSites, (Positions{2, -2, -3}));
}

// EcoRI at 10 cuts at 10 + 1 − 1 = 10. PleI at 20 cuts at 20 + 9 − 1 = 28, and its reverse
// complement GACTC at 40 cuts at 40 + 5 − 10 − 1 = 34.
TEST(CutPositions, WorkedExamplesOfThePositions) {
    TCoupEnzR enzyme;
    std::string text(60, 'T');
    text.replace(9, 6, "GAATTC");
    CalculerCoupures(enzyme, EcoRI(), text, true, false);
    EXPECT_EQ(enzyme.PosCoupures, (Positions{10}));

    text = std::string(60, 'T');
    text.replace(19, 5, "GAGTC");
    text.replace(39, 5, "GACTC");
    CalculerCoupures(enzyme, PleI(), text, true, false);
    EXPECT_EQ(enzyme.PosSites, (Positions{20, -40}));
    EXPECT_EQ(enzyme.PosCoupures, (Positions{28, 34}));
}

// BplI's site is palindromic, so the single match at 20 gives both cuts, 20 − 8 − 1 = 11 and 20 +
// 24 − 1 = 43, and a count of 2.
TEST(CutPositions, TwoCutEnzymesGiveBothCutsPerSite) {
    std::string text(60, 'T');
    text.replace(19, 11, "GAGACGTACTC");
    TCoupEnzR enzyme;
    EXPECT_EQ(CalculerCoupures(enzyme, BplI(), text, true, false), 2);
    EXPECT_EQ(enzyme.PosSites, (Positions{20}));
    EXPECT_EQ(enzyme.PosCoupures, (Positions{20 - 8 - 1, 20 + 24 - 1}));
}

// Builds a sequence with the given residues, circularity and type, which defaults to 5'→3' DNA.
TSequenceGen Dna(std::string residues, bool circular = false, SequenceType type = SequenceType::Dna5to3) {
    TSequenceGen sequence;
    sequence.residues = std::move(residues);
    sequence.circular = circular;
    sequence.SetType(type);
    return sequence;
}

// AddEnzyme returns the enzyme's index in sequence.enzymes, or −1 when the enzyme does not cut
// (there is no GAGTC or GACTC here), in which case nothing is kept. The name lookup is
// case-sensitive. BamHI's site at 11 gives a cut at 11.
TEST(AddEnzyme, KeepsOnlyEnzymesThatCutAndFindsThemByName) {
    TSequenceGen sequence = Dna("TTGAATTCTTGGATCCTT");
    EXPECT_EQ(AddEnzyme(sequence, EcoRI()), 0);
    EXPECT_EQ(AddEnzyme(sequence, PleI()), -1);
    EXPECT_EQ(sequence.EnzymeCount(), 1);
    EXPECT_EQ(AddEnzyme(sequence, EnzymeRecord("BamHI", "GGATCC", -5, 4)), 1);
    EXPECT_EQ(sequence.FindEnzyme("BamHI"), 1);
    EXPECT_EQ(sequence.FindEnzyme("bamhi"), -1);
    EXPECT_EQ(sequence.enzymes[1].PosCoupures, (Positions{11}));
}

// An enzyme that is already kept returns its index without a new scan, so the cuts still come from
// the old residues (3) even though the new residues hold two sites.
TEST(AddEnzyme, AnEnzymeAlreadyKeptIsNotSearchedAgain) {
    TSequenceGen sequence = Dna("TTGAATTCTT");
    ASSERT_EQ(AddEnzyme(sequence, EcoRI()), 0);
    sequence.residues = "GAATTCGAATTC";
    EXPECT_EQ(AddEnzyme(sequence, EcoRI()), 0);
    EXPECT_EQ(sequence.enzymes[0].PosCoupures, (Positions{3}));
}

// Reverse DNA, RNA and protein take no enzyme: each single call returns −1 and the batch call
// returns −1 for every record.
TEST(AddEnzyme, OnlyDnaReadFiveToThreeGetsEnzymes) {
    for (SequenceType type : {SequenceType::Dna3to5, SequenceType::Rna, SequenceType::Protein}) {
        TSequenceGen sequence = Dna("GAATTC", false, type);
        EXPECT_EQ(AddEnzyme(sequence, EcoRI()), -1);
        EXPECT_EQ(sequence.FindEnzyme("EcoRI"), -1);
        EXPECT_EQ(AddEnzymes(sequence, {EcoRI(), PleI()}), (std::vector<int>{-1, -1}));
        EXPECT_TRUE(sequence.enzymes.empty());
    }
}

// The search uses the sequence's own circular flag, so EcoRI across the origin at 9 cuts at 9 + 1
// − 1 = 9.
TEST(AddEnzyme, SearchesTheCurrentResiduesAndTheCircularity) {
    TSequenceGen sequence = Dna("ATTCTTTTGA", true);
    ASSERT_EQ(AddEnzyme(sequence, EcoRI()), 0);
    EXPECT_EQ(sequence.enzymes[0].PosCoupures, (Positions{9}));
}

// The first PleI does not cut (−1), so the second PleI, with GAATTC, is kept at 1. BamHI follows
// at 2, and the final EcoRI returns the kept index 0. The batch call must give the same indexes,
// sites and cuts as one call per record.
TEST(AddEnzymes, MatchesOneCallAtATimeWithRepeatedNames) {
    const TListeEnz list = {EcoRI(), PleI(), EnzymeRecord("PleI", "GAATTC", -5, 4),
                            EnzymeRecord("BamHI", "GGATCC", -5, 4), EcoRI()};
    TSequenceGen batch = Dna("TTGAATTCTTGGATCCTTGAATTC");
    TSequenceGen single = batch;
    std::vector<int> expected;
    for (const TEnzymeRest& record : list)
        expected.push_back(AddEnzyme(single, record));
    EXPECT_EQ(AddEnzymes(batch, list), expected);
    EXPECT_EQ(expected, (std::vector<int>{0, -1, 1, 2, 0}));
    ASSERT_EQ(batch.EnzymeCount(), single.EnzymeCount());
    for (int i = 0; i < batch.EnzymeCount(); ++i) {
        EXPECT_EQ(batch.enzymes[i].PosSites, single.enzymes[i].PosSites);
        EXPECT_EQ(batch.enzymes[i].PosCoupures, single.enzymes[i].PosCoupures);
    }
}

} // namespace
} // namespace tavorix

namespace tavorix {
namespace {

// No type is set and the record's last field is 0, yet AddEnzyme keeps it. Assign must carry both
// the site positions and the cuts into the copy, and GAATTC at 3 gives a cut at 3.
TEST(AddEnzyme, ACopiedSequenceKeepsSitesWithItsCuts) {
    TSequenceGen sequence;
    sequence.residues = "TTGAATTCTT";
    ASSERT_EQ(AddEnzyme(sequence, TEnzymeRest{6, "EcoRI", "GAATTC", kSansCoupure, 0, -5, 4, 1, 0}), 0);
    TSequenceGen copy;
    copy.Assign(sequence);
    ASSERT_EQ(copy.EnzymeCount(), 1);
    EXPECT_EQ(copy.enzymes[0].PosCoupures, (TTableauEntiers{3}));
    EXPECT_EQ(copy.enzymes[0].PosSites, (TTableauEntiers{3}));
}

} // namespace
} // namespace tavorix
