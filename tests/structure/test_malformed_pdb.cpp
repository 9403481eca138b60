// Damaged PDB entries: the real entry cut at every line and rewritten with
// other line ends, short and non-numeric fields of the shifted layout,
// numbers that overflow, and lines of 100 MB. Reading never fails on them:
// it gives the chains the readable records describe.
#include <gtest/gtest.h>

#include <sstream>

#include "pdb_reading.h"
#include "pdb_text.h"
#include "structure/lire_pdb.h"
#include "support/damaged_text.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// The first 500 lines of the haemoglobin entry (its header and the start of
// chain A), to keep the cuts quick.
std::string EntryHead() {
    std::istringstream all(test::ReadFile(test::ExamplesDir() / "hemoglobine.pdb"));
    std::string head, line;
    for (int i = 0; i < 500 && std::getline(all, line); ++i)
        head += line + "\n";
    return head;
}

TEST(MalformedPdb, CutAtEveryLineGivesTheBeginningOfEachChain) {
    const std::string text = EntryHead();
    const PdbReadResult full = test::ReadPdbText(text);
    ASSERT_FALSE(full.chains.empty());
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        for (std::size_t cut : {at, at - 20}) {
            const PdbReadResult read = test::ReadPdbText(text.substr(0, cut));
            ASSERT_TRUE(read.Ok()) << cut;
            ASSERT_LE(read.chains.size(), full.chains.size()) << cut;
            for (std::size_t c = 0; c < read.chains.size(); ++c) {
                const std::string& got = read.chains[c].sequence.residues;
                EXPECT_EQ(full.chains[c].sequence.residues.compare(0, got.size(), got), 0) << cut;
            }
        }
    }
}

TEST(MalformedPdb, LineEndsOfEveryKindGiveTheSameChains) {
    const std::string text = EntryHead();
    const PdbReadResult original = test::ReadPdbText(text);
    for (const char* end : {"\r", "\r\n"}) {
        std::string rewritten;
        for (char c : text)
            rewritten += c == '\n' ? std::string(end) : std::string(1, c);
        const PdbReadResult read = test::ReadPdbText(rewritten);
        ASSERT_EQ(read.chains.size(), original.chains.size()) << end;
        for (std::size_t c = 0; c < read.chains.size(); ++c)
            EXPECT_EQ(read.chains[c].sequence.residues, original.chains[c].sequence.residues);
    }
}

struct BadFields {
    const char* what;
    std::string text;
    std::string residues; // of the one chain expected, empty for none
};

class MalformedPdbFields : public testing::TestWithParam<BadFields> {};

TEST_P(MalformedPdbFields, GiveTheReadableResiduesOnly) {
    test::ExpectReadableResidues(test::ReadPdbText(GetParam().text), GetParam().residues);
}

using test::AtomLine;
using test::Lines;

// A record shifted one column left of the standard layout, numbered as the
// first atom ("1" alone in the serial field) gives its columns.
std::string ShiftedAtom(const char* residue, const std::string& numberField) {
    std::string line = "ATOM     1  CA  " + std::string(residue) + " A";
    line += std::string(5 - std::min<std::size_t>(5, numberField.size()), ' ') + numberField;
    return line + "      1.000   2.000   3.000";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedPdbFields,
    testing::Values(
        // Shifted records (found from the serial number 1) cut before each field.
        BadFields{"shifted_short", Lines({"ATOM 1 CA", "ATOM 1 CA ALA", "ATOM 1 CA ALA A", "ATOM 1 CA ALA A  1"}), ""},
        BadFields{"shifted_non_numeric",
                  Lines({ShiftedAtom("TRP", "1"), ShiftedAtom("LYS", "x2"), ShiftedAtom("SER", "?"),
                         ShiftedAtom("CYS", "2"), ShiftedAtom("GLY", "2").substr(0, 22)}),
                  "WC"},
        BadFields{"overflowing_numbers",
                  Lines({AtomLine({1, "CA", "TRP", 'A', 1}), "ATOM  99999999999999  CA  LYS A99999999999",
                         AtomLine({3, "CA", "CYS", 'A', 2})}),
                  "WC"},
        BadFields{"negative_and_extreme",
                  Lines({AtomLine({1, "CA", "TRP", 'A', -999}), AtomLine({2, "CA", "CYS", 'A', 9999})}), "WC"},
        BadFields{"record_names_only", Lines({"ATOM", "ATOM  ", "HETATM", "MODEL", "ENDMDL", "TER"}), ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(MalformedPdb, HundredMegabyteLineBetweenAtoms) {
    test::RepeatedByteStream in(AtomLine({1, "CA", "TRP", 'A', 1}) + "\nREMARK ", '9', test::kHundredMegabytes,
                                "\n" + AtomLine({2, "CA", "CYS", 'A', 2}) + "\n");
    const PdbReadResult read = LirePDB(in, "/data/long.pdb");
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.chains.size(), 1u);
    EXPECT_EQ(read.chains[0].sequence.residues, "WC");
}

} // namespace
} // namespace tavorix

namespace tavorix {
namespace {

// An entry is text: a NUL byte anywhere refuses the file (a picture, a
// damaged copy), and an endless stream of them is refused at once.
TEST(MalformedPdb, NulBytesRefuseTheEntry) {
    const std::string inRecords =
        Lines({AtomLine({1, "CA", "TRP", 'A', 1}), std::string("ATOM  \0\0\0", 9), AtomLine({3, "CA", "CYS", 'A', 2})});
    const std::string picture("\0\x01\xFF\x89PNG\r\n\x1A\nATOM\0\0", 16);
    for (const std::string& text : {inRecords, picture}) {
        const PdbReadResult result = test::ReadPdbText(text);
        EXPECT_TRUE(result.chains.empty());
        EXPECT_NE(result.text.find("n'est pas un fichier PDB"), std::string::npos) << result.text;
    }
    test::RepeatedByteStream endless(AtomLine({1, "CA", "TRP", 'A', 1}) + "\n", '\0', std::size_t{1} << 60, "");
    const PdbReadResult result = LirePDB(endless, "zero.pdb");
    EXPECT_TRUE(result.chains.empty());
    EXPECT_NE(result.text.find("n'est pas un fichier PDB"), std::string::npos) << result.text;
}

} // namespace
} // namespace tavorix
