/*
 * Tests the binary enzyme list format, in which EcrireListeTvr writes an 11-byte signature, a
 * two-byte little-endian record count and fixed 75-byte records, and LireListeTvr reads them back
 * into a TListeEnz. Reading replaces the list only when records are present, keeps whole records
 * before any cut and fails with a position and text. FormatOfEnzymeFile picks the format from the
 * file extension for LireListeEnzymes and EcrireListeEnzymes, and each failure carries an
 * EnzymeFileReason.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/encoding.h"
#include "enzymes/enzyme_list_files.h"
#include "enzymes/enzyme_records_fixture.h"
#include "enzymes/own_format.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::EnzymeRecord;

// The third record also sets the upstream cut fields, NumSite and Cochee, so the round trip covers
// fields the first two leave at their defaults.
TListeEnz WorkedExamples() {
    TEnzymeRest upstream = EnzymeRecord("BplI", "GAGNNNNNCTC", 13, -5);
    upstream.CoupAmont = -8;
    upstream.DecalAmont = -5;
    upstream.NumSite = 2;
    upstream.Cochee = 1;
    return {EnzymeRecord("EcoRI", "GAATTC", -5, 4), EnzymeRecord("PleI", "GAGTC", 4, 1), upstream};
}

std::string Written(const TListeEnz& list) {
    std::ostringstream out;
    EXPECT_TRUE(EcrireListeTvr(out, list).Ok());
    return out.str();
}

TEST(OwnFormat, WritesSignatureCountAndFixedRecords) {
    const std::string bytes = Written(WorkedExamples());
    // 13 header bytes plus 3 records of 75 bytes gives 238.
    ASSERT_EQ(bytes.size(), 13u + 3 * 75);
    EXPECT_EQ(bytes.substr(0, 11), std::string("\x0B\x01Tavorix E", 11));
    // The count is stored low byte first: 3 becomes bytes 3 and 0.
    EXPECT_EQ(bytes[11], 3);
    EXPECT_EQ(bytes[12], 0);
    // First record: Longueur 6, "EcoRI" padded with zeros, site, cut bytes.
    EXPECT_EQ(bytes[13], 6);
    // Record offset 2 holds the name length, and the 15-byte name field runs from 3 to 17, zero
    // padded.
    EXPECT_EQ(bytes[15], 5);
    EXPECT_EQ(bytes.substr(16, 5), "EcoRI");
    EXPECT_EQ(bytes[21], '\0');
    // Record offset 18 holds the site length and the 50-byte site field follows, which puts
    // CoupAmont at record offset 69.
    EXPECT_EQ(bytes[31], 6);
    EXPECT_EQ(bytes.substr(32, 6), "GAATTC");
    EXPECT_EQ(static_cast<unsigned char>(bytes[13 + 69]), 127); // CoupAmont: none
    EXPECT_EQ(static_cast<signed char>(bytes[13 + 71]), -5);
    EXPECT_EQ(bytes[13 + 72], 4);
}

TEST(OwnFormat, RoundTripsEveryField) {
    TListeEnz read;
    std::istringstream in(Written(WorkedExamples()));
    ASSERT_TRUE(LireListeTvr(in, read).Ok());
    EXPECT_EQ(read, WorkedExamples());
}

// A count of zero reads no record, so the existing list is kept rather than cleared.
TEST(OwnFormat, CountZeroLeavesTheListAsItWas) {
    TListeEnz list = WorkedExamples();
    std::istringstream in(Written({}));
    EXPECT_TRUE(LireListeTvr(in, list).Ok());
    EXPECT_EQ(list, WorkedExamples());
}

TEST(OwnFormat, RecordsReplaceAPreviousLongerList) {
    TListeEnz list = WorkedExamples();
    std::istringstream in(Written({EnzymeRecord("XxxI", "ACGT", -2, 0)}));
    ASSERT_TRUE(LireListeTvr(in, list).Ok());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Nom, "XxxI");
}

TEST(OwnFormat, FileShorterThanItsCountKeepsTheRecordsPresentAndFails) {
    std::string bytes = Written(WorkedExamples());
    bytes[11] = 9; // announces nine records, holds three
    TListeEnz list;
    std::istringstream in(bytes);
    const EnzymeFileResult result = LireListeTvr(in, list);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.line, 4);
    EXPECT_EQ(list, WorkedExamples());
}

TEST(OwnFormat, RecordCutShortIsNotReadPastTheEnd) {
    const std::string bytes = Written(WorkedExamples());
    // The cuts fall inside the header, partway into the second record at byte 118 and one byte
    // before the end; whole records kept are (118-13)/75 = 1 and (237-13)/75 = 2.
    for (std::size_t cut : {std::size_t{5}, std::size_t{13 + 75 + 30}, bytes.size() - 1}) {
        TListeEnz list;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_FALSE(LireListeTvr(in, list).Ok()) << cut;
        EXPECT_EQ(list.size(), cut > 13 + 75 ? (cut - 13) / 75 : 0u) << cut;
    }
}

// Length bytes beyond a field's capacity are clamped to 15 and 50, the 0xE9 byte is kept as it is,
// and the fixed offsets keep CoupAval intact.
TEST(OwnFormat, CorruptLengthBytesAndHighBytesStayInsideTheirFields) {
    std::string bytes = Written({EnzymeRecord("EcoRI", "GAATTC", -5, 4)});
    bytes[15] = static_cast<char>(200); // name length beyond 15
    bytes[16] = static_cast<char>(0xE9);
    bytes[31] = static_cast<char>(255); // site length beyond 50
    TListeEnz list;
    std::istringstream in(bytes);
    ASSERT_TRUE(LireListeTvr(in, list).Ok());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Nom.size(), 15u);
    EXPECT_EQ(static_cast<unsigned char>(list[0].Nom[0]), 0xE9);
    EXPECT_EQ(list[0].Site.size(), 50u);
    EXPECT_EQ(list[0].CoupAval, -5);
}

// The name and site are cut to their fields while Longueur keeps the stated 60.
TEST(OwnFormat, LongNamesAndSitesAreCutToTheirFields) {
    TListeEnz list = {EnzymeRecord(std::string(20, 'N'), std::string(60, 'A'), 0, 0)};
    std::istringstream in(Written(list));
    TListeEnz read;
    ASSERT_TRUE(LireListeTvr(in, read).Ok());
    EXPECT_EQ(read[0].Nom, std::string(15, 'N'));
    EXPECT_EQ(read[0].Site, std::string(50, 'A'));
    EXPECT_EQ(read[0].Longueur, 60);
}

// 70000 records do not fit in the two-byte count, whose largest value is 65535.
TEST(OwnFormat, RefusesMoreRecordsThanTheCountCanHold) {
    std::ostringstream out;
    EXPECT_FALSE(EcrireListeTvr(out, TListeEnz(70000)).Ok());
}

// LireListeEnzymes picks the own format from the .tvr extension; a missing file makes reading
// fail.
TEST(OwnFormat, FileRoundTripAndMissingFile) {
    test::TempDir dir;
    ASSERT_TRUE(EcrireListeTvr(dir / "liste.tvr", WorkedExamples()).Ok());
    TListeEnz list;
    ASSERT_TRUE(LireListeEnzymes(dir / "liste.tvr", list, 1).Ok());
    EXPECT_EQ(list, WorkedExamples());
    EXPECT_FALSE(LireListeTvr(dir / "absent.tvr", list).Ok());
}

// The extension is matched whatever its case; a .txt list can be read but not written.
TEST(EnzymeListFiles, FormatFollowsTheExtensionWhateverItsCase) {
    EXPECT_EQ(FormatOfEnzymeFile("a/b.TVR"), EnzymeFileFormat::Own);
    EXPECT_EQ(FormatOfEnzymeFile("liste.Zym"), EnzymeFileFormat::Seqaid);
    EXPECT_EQ(FormatOfEnzymeFile("rebase.txt"), EnzymeFileFormat::Rebase);
    EXPECT_EQ(FormatOfEnzymeFile("liste.fasta"), EnzymeFileFormat::Unknown);
    TListeEnz list;
    EXPECT_FALSE(LireListeEnzymes("liste.fasta", list, 1).Ok());
    EXPECT_FALSE(EcrireListeEnzymes("rebase.txt", list).Ok());
}

// A two-byte .tvr file opens but is Malformed, and writing into a missing directory is
// WriteFailed; text is empty exactly when the result is Ok.
TEST(EnzymeListFiles, EachFailureSaysWhy) {
    test::TempDir dir;
    test::WriteFile(dir / "court.tvr", "TV");
    TListeEnz list;
    std::ostringstream out;
    const std::pair<EnzymeFileResult, EnzymeFileReason> cases[] = {
        {LireListeEnzymes(dir / "liste.fasta", list, 1), EnzymeFileReason::UnknownFormat},
        {EcrireListeEnzymes(dir / "rebase.txt", WorkedExamples()), EnzymeFileReason::UnknownFormat},
        {LireListeEnzymes(dir / "absent.tvr", list, 1), EnzymeFileReason::CannotOpen},
        {LireListeEnzymes(dir / "court.tvr", list, 1), EnzymeFileReason::Malformed},
        {EcrireListeTvr(out, TListeEnz(70000)), EnzymeFileReason::WriteFailed},
        {EcrireListeEnzymes(dir / "absent" / "liste.tvr", WorkedExamples()), EnzymeFileReason::WriteFailed},
        {EcrireListeEnzymes(dir / "liste.tvr", WorkedExamples()), EnzymeFileReason::Done},
    };
    for (const auto& [result, reason] : cases) {
        EXPECT_EQ(result.reason, reason) << result.text;
        EXPECT_EQ(result.text.empty(), result.Ok()) << result.text;
    }
}

TEST(DefaultList, ShippedListHoldsTheCommercialEnzymes) {
    TListeEnz list;
    // The list shipped in the source tree's data directory must read in the own format.
    ASSERT_TRUE(LireListeTvr(test::SourceDir() / "data" / "ER_defaut.tvr", list).Ok());
    EXPECT_GT(list.size(), 600u);
    const auto ecoRI = std::find_if(list.begin(), list.end(), [](const TEnzymeRest& r) { return r.Nom == "EcoRI"; });
    ASSERT_NE(ecoRI, list.end());
    EXPECT_EQ(ecoRI->Site, "GAATTC");
    EXPECT_EQ(ecoRI->CoupAval, -5);
    EXPECT_EQ(ecoRI->DecalAval, 4);
}

} // namespace
} // namespace tavorix
