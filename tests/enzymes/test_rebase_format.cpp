/*
 * Checks the reading of REBASE-style enzyme lists with LireListeRebase, from a stream or from a
 * file path. Reading starts after a "Type II ENZYMES" line and stops at the next "Type" line. Each
 * name-and-site line gives one record per comma-separated site, with cut values taken from a caret
 * or from bracketed numbers. A bad number stops the reading and reports its line while keeping the
 * records already read; input without the heading or without any enzyme fails with an empty list.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "enzymes/rebase_format.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

const std::string kHeading = "REBASE test list\r\n\r\nType II ENZYMES\r\n\r\n";

// Parses the text from a string stream and returns whatever list results, copying the result into
// outcome when it is given, so callers can check the records even when reading fails.
TListeEnz ReadRebase(const std::string& text, EnzymeFileResult* outcome = nullptr) {
    TListeEnz list;
    std::istringstream in(text);
    const EnzymeFileResult result = LireListeRebase(in, list, 1);
    if (outcome) *outcome = result;
    return list;
}

struct RebaseCase {
    const char* line;
    const char* site;
    int longueur, coupAmont, decalAmont, coupAval, decalAval;
};

class RebaseLine : public testing::TestWithParam<RebaseCase> {};

// Every one-site line gives NumSite 1 and Cochee 1 besides the cut values of its case.
TEST_P(RebaseLine, GivesTheRecordOfTheFormat) {
    const RebaseCase& c = GetParam();
    const TListeEnz list = ReadRebase(kHeading + c.line + "\r\n");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Nom, "XxxI");
    EXPECT_EQ(list[0].Site, c.site);
    EXPECT_EQ(list[0].Longueur, c.longueur);
    EXPECT_EQ(list[0].CoupAmont, c.coupAmont);
    EXPECT_EQ(list[0].DecalAmont, c.decalAmont);
    EXPECT_EQ(list[0].CoupAval, c.coupAval);
    EXPECT_EQ(list[0].DecalAval, c.decalAval);
    EXPECT_EQ(list[0].NumSite, 1);
    EXPECT_EQ(list[0].Cochee, 1);
}

// A caret after k of L bases gives CoupAval k − L and DecalAval L − 2k: for G^AATTC, k=1 and L=6
// give −5 and 4, and CTGCA^G with k=5 gives −1 and −4. Without an upstream cut, CoupAmont is 127.
// A trailing (a/b) gives CoupAval a and DecalAval b − a (4 and 1 for GAGTC(4/5)). A leading (a/b)
// gives CoupAmont −a and DecalAmont a − b (−8 and −5 for (8/13)). Extra spaces are ignored.
INSTANTIATE_TEST_SUITE_P(
    Lines, RebaseLine,
    testing::Values(RebaseCase{"XxxI        G^AATTC", "GAATTC", 6, 127, 0, -5, 4},
                    RebaseCase{"XxxI GAGTC(4/5)", "GAGTC", 5, 127, 0, 4, 1},
                    RebaseCase{"XxxI  (8/13)GAGNNNNNCTC(13/8)", "GAGNNNNNCTC", 11, -8, -5, 13, -5},
                    RebaseCase{"XxxI ^GATC", "GATC", 4, 127, 0, -4, 4},
                    RebaseCase{"XxxI CTGCA^G  ", "CTGCAG", 6, 127, 0, -1, -4},
                    // Caret form in lower case is stored in upper case; bracket form keeps its case.
                    RebaseCase{"XxxI g^aattc", "GAATTC", 6, 127, 0, -5, 4},
                    RebaseCase{"XxxI gagtc (4/5)", "gagtc", 5, 127, 0, 4, 1}));

// Only DddI gives a record: the leading bracket alone, the line without a space and the bare site
// give none, and none of them stops the reading.
TEST(RebaseFormat, LinesWithoutACutOrWithoutASpaceGiveNoRecord) {
    const TListeEnz list = ReadRebase(kHeading + "AaaI (8/13)GAGNNNNNCTC\r\n"
                                                 "BbbINOSPACE\r\n"
                                                 "CccI GAATTC\r\n"
                                                 "DddI G^AATTC\r\n");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Nom, "DddI");
}

// Both records share the name; the second site gets NumSite 2 and its own cut values.
TEST(RebaseFormat, ACommaGivesTheSecondSiteOfTheSameEnzyme) {
    const TListeEnz list = ReadRebase(kHeading + "XxxI G^AATTC, (8/13)GAGNNNNNCTC(13/8)\r\n");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Site, "GAATTC");
    EXPECT_EQ(list[0].NumSite, 1);
    EXPECT_EQ(list[1].Nom, "XxxI");
    EXPECT_EQ(list[1].Site, "GAGNNNNNCTC");
    EXPECT_EQ(list[1].NumSite, 2);
    EXPECT_EQ(list[1].CoupAmont, -8);
}

// Reading ends at the blank line followed by "Type I ENZYMES", so BbbI is not read.
TEST(RebaseFormat, TheNextTypeLineEndsTheList) {
    const TListeEnz list = ReadRebase(kHeading + "AaaI G^AATTC\r\n\r\nType I ENZYMES\r\nBbbI G^GATCC\r\n");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Nom, "AaaI");
}

// A bare LF ends a line just as CRLF does, and the final unterminated line still gives a record.
TEST(RebaseFormat, ALastLineWithoutTerminatorIsRead) {
    const TListeEnz list = ReadRebase(kHeading + "AaaI G^AATTC\nBbbI G^GATCC");
    EXPECT_EQ(list.size(), 2u);
}

TEST(RebaseFormat, ABadNumberStopsTheReadingKeepingWhatWasRead) {
    EnzymeFileResult result;
    const TListeEnz list = ReadRebase(kHeading + "AaaI G^AATTC\r\nBbbI GAGTC(4/x)\r\nCccI G^GATCC\r\n", &result);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.line, 6);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Nom, "AaaI");
    EXPECT_FALSE(ReadRebase(kHeading + "AaaI (8-13)GAGNNNNNCTC(13/8)\r\n", &result).size());
    EXPECT_FALSE(result.Ok());
}

// Empty text, an enzyme line without a heading, the heading with no enzyme, the type line alone
// and a string of arbitrary bytes all fail with no record.
TEST(RebaseFormat, FilesWithoutHeadingOrEnzymesFailWithAnEmptyList) {
    for (const std::string& text : {std::string(), std::string("AaaI G^AATTC\r\n"), kHeading,
                                    std::string("Type II ENZYMES"), std::string("\x00\xFF\x80garbage", 10)}) {
        EnzymeFileResult result;
        EXPECT_TRUE(ReadRebase(text, &result).empty());
        EXPECT_FALSE(result.Ok());
    }
}

// The list already holds one default record, yet it comes back with 618 entries and the file's
// first name in front.
TEST(RebaseFormat, ReadsTheCommercialList) {
    TListeEnz list = {TEnzymeRest{}};
    ASSERT_TRUE(LireListeRebase(test::SourceDir() / "data" / "sources" / "rebase_commercial.txt", list, 1).Ok());
    EXPECT_EQ(list.size(), 618u);
    EXPECT_EQ(list.front().Nom, "AanI");
    EXPECT_EQ(list.back().Nom, "Zsp2I");
}

} // namespace
} // namespace tavorix
