/*
 * Checks the reading and writing of comma-separated SeqAid enzyme lists with LireListeSeqaid and
 * EcrireListeSeqaid. A data line holds a length, a name, a site and a cut offset, optionally
 * followed by a reverse site and its cut. Lines whose first comma is misplaced give no record. A
 * number that does not convert fails the result at its line, but reading goes on. Reading empties
 * the list first; writing emits the header, a dated signature line, the checked records and a
 * closing ";" line, so the written records read back equal.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/encoding.h"
#include "enzymes/seqaid_format.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Parses the text from a string stream, returns the list, and copies the result into outcome when
// it is given.
TListeEnz ReadSeqaid(const std::string& text, EnzymeFileResult* outcome = nullptr) {
    TListeEnz list;
    std::istringstream in(text);
    const EnzymeFileResult result = LireListeSeqaid(in, list, 1);
    if (outcome) *outcome = result;
    return list;
}

struct LineCase {
    const char* line;
    bool record;  // a record comes out
    bool failure; // the numbers did not convert
    int longueur, coupAval, decalAval;
    const char* nom;
    const char* site;
};

class SeqaidLine : public testing::TestWithParam<LineCase> {};

TEST_P(SeqaidLine, GivesTheCutsOfTheFormat) {
    const LineCase& c = GetParam();
    EnzymeFileResult result;
    const TListeEnz list = ReadSeqaid(std::string("; header\r\n") + c.line + "\r\n;\r\n", &result);
    EXPECT_EQ(result.Ok(), !c.failure);
    if (c.failure) {
        EXPECT_EQ(result.line, 2);
    }
    ASSERT_EQ(list.size(), c.record ? 1u : 0u);
    if (!c.record) return;
    EXPECT_EQ(list[0].Longueur, c.longueur);
    EXPECT_EQ(list[0].CoupAval, c.coupAval);
    EXPECT_EQ(list[0].DecalAval, c.decalAval);
    EXPECT_EQ(list[0].Nom, c.nom);
    EXPECT_EQ(list[0].Site, c.site);
    EXPECT_EQ(list[0].CoupAmont, kSansCoupure);
    EXPECT_EQ(list[0].Cochee, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SeqaidLine,
    testing::Values(LineCase{"6,XxxI,GAATTC,0", true, false, 6, -5, 4, "XxxI", "GAATTC"},
                    LineCase{"5,XxxI,GAGTC,+8,GACTC,-6", true, false, 5, 4, 1, "XxxI", "GAGTC"},
                    LineCase{"4,MboI,GATC,-1", true, false, 4, -4, 4, "MboI", "GATC"},
                    LineCase{"6,PstI,CTGCAG,+4", true, false, 6, -1, -4, "PstI", "CTGCAG"},
                    // Without RevSite's C2 the cut is the palindromic one.
                    LineCase{"5,XxxI,GAGTC,+8,GACTC", true, false, 5, 4, -13, "XxxI", "GAGTC"},
                    LineCase{"12,LongI,GAATTCGAATTC,5", true, false, 12, -6, 0, "LongI", "GAATTCGAATTC"},
                    LineCase{"6,AVeryLongEnzymeName,GAATTC,0", true, false, 6, -5, 4, "AVeryLongEnzyme", "GAATTC"},
                    // The first comma must be the second or third character.
                    LineCase{"123,XxxI,GAATTC,0", false, false, 0, 0, 0, "", ""},
                    LineCase{"6XxxI GAATTC 0", false, false, 0, 0, 0, "", ""},
                    LineCase{"6,XxxI,GAATTC,", false, false, 0, 0, 0, "", ""},
                    // Numbers that do not convert: no record, the result fails.
                    LineCase{"6,XxxI,GAATTC,zero", false, true, 0, 0, 0, "", ""},
                    LineCase{"6,XxxI", false, true, 0, 0, 0, "", ""},
                    LineCase{"6,XxxI,GAGTC,+8,GACTC,x", false, true, 0, 0, 0, "", ""},
                    LineCase{"6,XxxI,GAATTC,99999999999", false, true, 0, 0, 0, "", ""},
                    LineCase{"9x,XxxI,GAATTC,0", false, true, 0, 0, 0, "", ""}));

TEST(SeqaidFormat, ReadsTheRealListAndGoesOnAfterABadLine) {
    TListeEnz list;
    ASSERT_TRUE(LireListeSeqaid(test::TestDataDir() / "common.zym", list, 1).Ok());
    ASSERT_EQ(list.size(), 40u);
    EXPECT_EQ(list.front().Nom, "AatII");
    EXPECT_EQ(list.back().Nom, "XhoI");

    EnzymeFileResult result;
    list = ReadSeqaid("6,AaaI,GAATTC,0\n6,BbbI,GAATTC,x\n6,CccI,GAATTC,0\n", &result);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.line, 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Nom, "CccI");
}

// A lone CR ends a line, the control byte inside BbbI's site is dropped, the blank line is skipped
// and the last line needs no terminator.
TEST(SeqaidFormat, LineEndsControlBytesAndALastLineWithoutTerminator) {
    const TListeEnz list = ReadSeqaid("6,AaaI,GAATTC,0\r6,BbbI,GA\x01"
                                      "ATTC,0\n\n6,CccI,GAATTC,0");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].Site, "GAATTC");
    EXPECT_EQ(list[2].Nom, "CccI");
}

// The three default records are removed even though the text holds no record.
TEST(SeqaidFormat, ReadingEmptiesTheListFirst) {
    TListeEnz list(3);
    std::istringstream in("; nothing\n");
    EXPECT_TRUE(LireListeSeqaid(in, list, 0).Ok());
    EXPECT_TRUE(list.empty());
}

// The header's lone LF becomes CRLF. The signature line is ";" followed by the French signature
// and the given date, and the record whose last field is 0 is left out. EcoRI's CoupAval −5 on 6
// bases writes the offset −5 + 6 − 1 = 0 with no sign. PleI's 4 on 5 bases writes +8, and its
// non-palindromic site adds GACTC and −6.
TEST(SeqaidFormat, WritesCheckedRecordsOnlyAfterTheHeader) {
    TEnzymeRest ecoRI{6, "XxxI", "GAATTC", kSansCoupure, 0, -5, 4, 1, 1};
    TEnzymeRest pleI{5, "XxxI", "GAGTC", kSansCoupure, 0, 4, 1, 1, 1};
    TEnzymeRest unchecked{6, "NotMe", "GGATCC", kSansCoupure, 0, -5, 4, 1, 0};
    std::ostringstream out;
    EcrireListeSeqaid(out, "; en-tete\r\n; ligne 2\n", {ecoRI, unchecked, pleI}, "12/12/2026");
    EXPECT_EQ(out.str(), "; en-tete\r\n; ligne 2\r\n;" + Fr("Fichier édité par le logiciel Tavorix") +
                             " 12/12/2026\r\n;\r\n6,XxxI,GAATTC,0\r\n5,XxxI,GAGTC,+8,GACTC,-6\r\n;\r\n");
}

// Every record read has Cochee 1, so writing drops none, and reading the output back must give a
// list equal to the one read from the file.
TEST(SeqaidFormat, CheckedRecordsRoundTrip) {
    TListeEnz list;
    ASSERT_TRUE(LireListeSeqaid(test::TestDataDir() / "common.zym", list, 1).Ok());
    std::ostringstream out;
    EcrireListeSeqaid(out, "; header\r\n", list, "01/01/2026");
    EXPECT_EQ(ReadSeqaid(out.str()), list);
}

// TAVORIX_DATA points to an empty temporary folder and is unset right after the call because the
// setting is process-wide. The checks run only when the working folder has no EnTeteSequaid.TXT;
// the write must then fail and create no output file.
TEST(SeqaidFormat, WritingWithoutHeaderFileFailsAndLeavesNoFile) {
    test::TempDir dir;
    ::setenv("TAVORIX_DATA", dir.path().c_str(), 1);
    // The start folder of the test run has no header either.
    const EnzymeFileResult result = EcrireListeSeqaid(dir / "out.zym", {});
    ::unsetenv("TAVORIX_DATA");
    if (!std::filesystem::exists(std::filesystem::current_path() / "EnTeteSequaid.TXT")) {
        EXPECT_FALSE(result.Ok());
        EXPECT_FALSE(std::filesystem::exists(dir / "out.zym"));
    }
}

} // namespace
} // namespace tavorix
