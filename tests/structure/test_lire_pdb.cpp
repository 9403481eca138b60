/*
 * Exercises LirePDB, which turns PDB text into one protein sequence per chain. Most tests build
 * atom records with AtomLine and Lines and read them from a string stream through ReadPdbText.
 * They then check the chain name (the file stem plus the chain id), the one-letter residues, the
 * residue numbers and offset, and the description gathered from the header records. Damaged,
 * shifted or mixed-line-end text must still yield whatever can be read. Three tests read from
 * disk: a missing path and a folder must fail, and the example file must give four globin chains.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "pdb_reading.h"
#include "pdb_text.h"
#include "structure/lire_pdb.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::AtomLine;
using test::Lines;

// Two atoms per residue, as real entries have several atoms per residue.
std::string Residue(int& serial, const char* name, char chain, int number, char insertion = ' ',
                    const char* record = "ATOM") {
    // Each residue becomes two atom lines sharing residue, chain, number and insertion code, so
    // the reader has to merge atoms into one residue. The serial advances by two so the caller's
    // next residue continues the numbering.
    std::string text = AtomLine({serial, "N", name, chain, number, insertion, record}) + "\r\n";
    text += AtomLine({serial + 1, "CA", name, chain, number, insertion, record}) + "\r\n";
    serial += 2;
    return text;
}

// Only the HEADER, TITLE, COMPND, SOURCE and AUTHOR records reach the description, each followed
// by CRLF. REMARK and the empty TITLE continuation are dropped. TITLE is 10 + 10 + 52 = 72
// characters, so "AND MORE" fills columns 73-80 and is kept as text. COMPND is 10 + 18 + 44 = 72,
// so its code and line number in 73-80 are cut off along with the blanks before them.
TEST(LirePDB, TwoChainsBecomeTwoProteinsWithTheHeaderDescription) {
    int s = 1;
    // Columns 73-80 hold text in newer entries, the code and a line number in older ones.
    const std::string text = Lines({"HEADER    OXYGEN TRANSPORT                        07-MAR-84   2HHB",
                                    "TITLE     SOME TITLE" + std::string(52, ' ') + "AND MORE", "TITLE    ",
                                    "COMPND    HEMOGLOBIN (DEOXY)" + std::string(44, ' ') + "2HHB   4",
                                    "SOURCE    HUMAN", "AUTHOR    G.FERMI", "REMARK   1 NOT KEPT"}) +
                             Residue(s, "VAL", 'A', 1) + Residue(s, "LEU", 'A', 2) + Residue(s, "VAL", 'B', 1) +
                             Residue(s, "HIS", 'B', 2) + Residue(s, "LEU", 'B', 3);
    const PdbReadResult read = test::ReadPdbText(text, "/data/2hhb.pdb");
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.chains.size(), 2u);
    const TSequenceGen& a = read.chains[0].sequence;
    const TSequenceGen& b = read.chains[1].sequence;
    // The name is the file stem of the given path, an underscore and the chain id.
    EXPECT_EQ(a.name, "2hhb_A");
    EXPECT_EQ(b.name, "2hhb_B");
    EXPECT_EQ(a.chainId, "A");
    EXPECT_EQ(b.chainId, "B");
    EXPECT_EQ(a.residues, "VL");
    EXPECT_EQ(b.residues, "VHL");
    EXPECT_EQ(a.Type(), SequenceType::Protein);
    EXPECT_EQ(a.pdbFile, "/data/2hhb.pdb");
    // The 52 blanks stay inside the title because text follows them, while the blanks before the
    // cut COMPND code are gone.
    const std::string description = "OXYGEN TRANSPORT                        07-MAR-84   2HHB\r\nSOME TITLE" +
                                    std::string(52, ' ') +
                                    "AND MORE\r\nHEMOGLOBIN (DEOXY)\r\nHUMAN\r\n"
                                    "G.FERMI\r\n";
    EXPECT_EQ(a.description, description);
    EXPECT_EQ(b.description, description);
    // residueNumbers keep the numbers as written in the file, not positions counted from 1.
    EXPECT_EQ(read.chains[1].residueNumbers, (std::vector<std::int32_t>{1, 2, 3}));
}

// With a blank chain id there is no underscore suffix. A backslash path still gives the bare stem
// "lyso".
TEST(LirePDB, BlankChainGivesTheBareFileName) {
    int s = 1;
    const PdbReadResult read =
        test::ReadPdbText(Residue(s, "GLY", ' ', 1) + Residue(s, "TRP", ' ', 2), "C:\\pdb\\lyso.ent");
    ASSERT_EQ(read.chains.size(), 1u);
    EXPECT_EQ(read.chains[0].sequence.name, "lyso");
    EXPECT_EQ(read.chains[0].sequence.chainId, "");
    EXPECT_EQ(read.chains[0].sequence.residues, "GW");
}

struct NumberingCase {
    const char* what;
    int firstNumber;
    int expectedOffset;
};

class LirePDBOffset : public testing::TestWithParam<NumberingCase> {};

// The offset is the first residue number minus one when that number is positive: 1 gives 0 and 5
// gives 4. Zero and -3 both give 0, while residueNumbers still record 0 or -3.
TEST_P(LirePDBOffset, OffsetTurnsPositionOneIntoTheFirstResidueNumber) {
    int s = 1;
    const int n = GetParam().firstNumber;
    const PdbReadResult read = test::ReadPdbText(Residue(s, "MET", 'A', n) + Residue(s, "LYS", 'A', n + 1));
    ASSERT_EQ(read.chains.size(), 1u);
    EXPECT_EQ(read.chains[0].sequence.residueOffset, GetParam().expectedOffset);
    EXPECT_EQ(read.chains[0].residueNumbers, (std::vector<std::int32_t>{n, n + 1}));
}

INSTANTIATE_TEST_SUITE_P(Cases, LirePDBOffset,
                         testing::Values(NumberingCase{"one", 1, 0}, NumberingCase{"five", 5, 4},
                                         NumberingCase{"zero", 0, 0}, NumberingCase{"negative", -3, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// The offset is computed per chain from its own first number: 5 gives 4 and 20 gives 19.
TEST(LirePDB, EveryChainCarriesItsOwnOffset) {
    int s = 1;
    const PdbReadResult read = test::ReadPdbText(Residue(s, "MET", 'A', 5) + Residue(s, "LYS", 'B', 20));
    ASSERT_EQ(read.chains.size(), 2u);
    EXPECT_EQ(read.chains[0].sequence.residueOffset, 4);
    EXPECT_EQ(read.chains[1].sequence.residueOffset, 19);
}

// Chain B starts at number 2, the same as chain A's last residue. A new residue must begin when
// the chain changes, not only when the number does; otherwise CYS would be merged into A's GLY and
// B would read "D".
TEST(LirePDB, ChainStartingWithThePreviousChainsLastNumberKeepsItsFirstResidue) {
    int s = 1;
    const PdbReadResult read = test::ReadPdbText(Residue(s, "ALA", 'A', 1) + Residue(s, "GLY", 'A', 2) +
                                                 Residue(s, "CYS", 'B', 2) + Residue(s, "ASP", 'B', 3));
    ASSERT_EQ(read.chains.size(), 2u);
    EXPECT_EQ(read.chains[1].sequence.residues, "CD");
}

// The LF text drops every CR and the CR text drops every LF. All three variants must give the same
// residues and the same description.
TEST(LirePDB, LineEndsDoNotMatter) {
    int s = 1;
    std::string crlf = Lines({"HEADER    LINE ENDS"}) + Residue(s, "SER", 'A', 1) + Residue(s, "THR", 'A', 2);
    std::string lf, cr;
    for (char c : crlf) {
        if (c != '\r') lf += c;
        if (c != '\n') cr += c;
    }
    const PdbReadResult reference = test::ReadPdbText(crlf);
    ASSERT_EQ(reference.chains.size(), 1u);
    for (const std::string& text : {lf, cr}) {
        const PdbReadResult read = test::ReadPdbText(text);
        ASSERT_EQ(read.chains.size(), 1u);
        EXPECT_EQ(read.chains[0].sequence.residues, "ST");
        EXPECT_EQ(read.chains[0].sequence.description, reference.chains[0].sequence.description);
    }
}

// HEM, HOH and PO4 come as HETATM records and, like TER, CONECT and END, add no residues. The ASN
// after them still forms chain B, and the blank-chain PO4 creates no third chain.
TEST(LirePDB, HeteroGroupsAndTerminiBetweenAtomBlocksAreSkipped) {
    int s = 1;
    const std::string text = Residue(s, "ALA", 'A', 1) + Residue(s, "ARG", 'A', 2) +
                             Lines({"TER       5      ARG A   2"}) + Residue(s, "HEM", 'A', 3, ' ', "HETATM") +
                             Residue(s, "HOH", 'A', 4, ' ', "HETATM") + Residue(s, "ASN", 'B', 1) +
                             Lines({"TER      12      ASN B   1"}) + Residue(s, "HOH", 'B', 2, ' ', "HETATM") +
                             Residue(s, "PO4", ' ', 1, ' ', "HETATM") + Lines({"CONECT    1    2", "END"});
    const PdbReadResult read = test::ReadPdbText(text);
    ASSERT_EQ(read.chains.size(), 2u);
    EXPECT_EQ(read.chains[0].sequence.residues, "AR");
    EXPECT_EQ(read.chains[1].sequence.residues, "N");
}

// Starting at serial 1017 fills the whole serial field, yet the fields after it are still read in
// their standard columns. The name "entry_C" comes from ReadPdbText's default path.
TEST(LirePDB, FirstAtomNotNumberedOneStillReadsTheStandardColumns) {
    int s = 1017;
    const PdbReadResult read = test::ReadPdbText(Residue(s, "PHE", 'C', 11) + Residue(s, "TYR", 'C', 12));
    ASSERT_EQ(read.chains.size(), 1u);
    EXPECT_EQ(read.chains[0].sequence.residues, "FY");
    EXPECT_EQ(read.chains[0].sequence.name, "entry_C");
}

// The same number with insertion codes A and B yields three separate residues, all recorded as 52.
TEST(LirePDB, InsertionCodesMakeResiduesOfTheirOwn) {
    int s = 1;
    const PdbReadResult read = test::ReadPdbText(Residue(s, "GLY", 'H', 52) + Residue(s, "SER", 'H', 52, 'A') +
                                                 Residue(s, "THR", 'H', 52, 'B') + Residue(s, "ILE", 'H', 53));
    ASSERT_EQ(read.chains.size(), 1u);
    EXPECT_EQ(read.chains[0].sequence.residues, "GSTI");
    EXPECT_EQ(read.chains[0].residueNumbers, (std::vector<std::int32_t>{52, 52, 52, 53}));
}

// Both models repeat chain A, so reading past ENDMDL would give "KEKE" instead of "KE".
TEST(LirePDB, OnlyTheFirstModelIsRead) {
    int s = 1;
    const std::string model = Residue(s, "LYS", 'A', 1) + Residue(s, "GLU", 'A', 2);
    const PdbReadResult read = test::ReadPdbText(Lines({"MODEL        1"}) + model +
                                                 Lines({"ENDMDL", "MODEL        2"}) + model + Lines({"ENDMDL"}));
    ASSERT_EQ(read.chains.size(), 1u);
    EXPECT_EQ(read.chains[0].sequence.residues, "KE");
}

// The DA and DG residues form no chain, and the protein chain A read after them is still returned.
TEST(LirePDB, NucleicChainsGiveNothingAndDoNotHideTheProteinAfterThem) {
    int s = 1;
    const PdbReadResult read = test::ReadPdbText(Residue(s, " DA", 'X', 1) + Residue(s, " DG", 'X', 2) +
                                                 Residue(s, "PRO", 'A', 1) + Residue(s, "GLN", 'A', 2));
    ASSERT_EQ(read.chains.size(), 1u);
    EXPECT_EQ(read.chains[0].sequence.name, "entry_A");
    EXPECT_EQ(read.chains[0].sequence.residues, "PQ");
}

TEST(LirePDB, ShiftedRecordsAreReadThroughTheSerialNumber) {
    // A writer that put one blank less before the serial number: the whole
    // record stands one column to the left.
    const std::string text = Lines({"ATOM     1  N   MET A   1      1.000   2.000   3.000",
                                    "ATOM     2  CA  MET A   1      1.000   2.000   3.000",
                                    "ATOM     3  N   ALA A   2      1.000   2.000   3.000"});
    // The three atoms span residues 1 and 2, so the result is "MA" with chain id "A", as with
    // unshifted columns.
    const PdbReadResult read = test::ReadPdbText(text);
    ASSERT_EQ(read.chains.size(), 1u);
    EXPECT_EQ(read.chains[0].sequence.residues, "MA");
    EXPECT_EQ(read.chains[0].sequence.chainId, "A");
}

struct BadInputCase {
    const char* what;
    std::string text;
    std::string residues; // of the one chain expected, or empty for none
};

class LirePDBBadInput : public testing::TestWithParam<BadInputCase> {};

// Passes only if the read reports success and gives exactly one chain with the listed residues, or
// no chain when the list is empty.
TEST_P(LirePDBBadInput, GivesWhatCanBeReadWithoutFailing) {
    test::ExpectReadableResidues(test::ReadPdbText(GetParam().text), GetParam().residues);
}

// One CA line on chain A, with the insertion code and record left at their AtomSpec defaults.
std::string Atom(int serial, const char* residue, int number) { return AtomLine({serial, "CA", residue, 'A', number}); }

INSTANTIATE_TEST_SUITE_P(
    Cases, LirePDBBadInput,
    testing::Values(BadInputCase{"empty", "", ""},
                    BadInputCase{"no_atom", Lines({"HEADER    NOTHING", "HETATM    1 FE   HEM A   1"}), ""},
                    BadInputCase{"truncated_lines",
                                 Lines({Atom(1, "TRP", 1), "ATOM", "ATOM      2  CA  LY", "ATOM      3  CA  LYS A",
                                        Atom(4, "CYS", 2).substr(0, 26)}),
                                 "WC"},
                    BadInputCase{"non_numeric_numbers",
                                 Lines({Atom(1, "TRP", 1), "ATOM      2  CA  LYS A  x2       1.000",
                                        "ATOM      3  CA  LYS A ????       1.000", Atom(4, "CYS", 2)}),
                                 "WC"},
                    BadInputCase{"huge_line", Lines({Atom(1, "ALA", 1) + std::string(1 << 20, '9')}), "A"},
                    BadInputCase{"lower_case_records",
                                 Lines({"atom      1  CA  ALA A   1", "atom      2  CA  gly A   2"}), "AG"}),
    [](const auto& info) { return std::string(info.param.what); });

// A missing file reports CannotOpen with no chains. A folder given as the path must also fail,
// though its reason is not checked.
TEST(LirePDB, UnreadableFileIsAnError) {
    test::TempDir dir;
    const PdbReadResult missing = LirePDB((dir / "missing.pdb").string());
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.reason, PdbReadReason::CannotOpen);
    EXPECT_TRUE(missing.chains.empty());
    const PdbReadResult folder = LirePDB(dir.path().string());
    EXPECT_FALSE(folder.Ok());
}

// Chains A to D alternate the alpha and beta sequences. Each starts at number 1 (offset 0), and
// all share one description.
TEST(LirePDB, HumanDeoxyhaemoglobinGivesItsFourGlobinChains) {
    const std::string path = (test::ExamplesDir() / "hemoglobine.pdb").string();
    const PdbReadResult read = LirePDB(path);
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.chains.size(), 4u);
    const std::string alpha =
        "VLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHFDLSHGSAQVKGHGKKVADALTNAVAHVDDMPNALSALSDLHAHKLRVDPVNFKLLSHCLLVT"
        "LAAHLPAEFTPAVHASLDKFLASVSTVLTSKYR";
    const std::string beta =
        "VHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESFGDLSTPDAVMGNPKVKAHGKKVLGAFSDGLAHLDNLKGTFATLSELHCDKLHVDPENFRLLGNV"
        "LVCVLAHHFGKEFTPPVQAAYQKVVAGVANALAHKYH";
    const char* names[] = {"hemoglobine_A", "hemoglobine_B", "hemoglobine_C", "hemoglobine_D"};
    const std::string* sequences[] = {&alpha, &beta, &alpha, &beta};
    for (std::size_t i = 0; i < 4; ++i) {
        const TSequenceGen& chain = read.chains[i].sequence;
        EXPECT_EQ(chain.name, names[i]);
        EXPECT_EQ(chain.residues, *sequences[i]) << names[i];
        EXPECT_EQ(chain.residueOffset, 0);
        EXPECT_EQ(chain.description, "OXYGEN TRANSPORT                        07-MAR-84   2HHB\r\n"
                                     "HEMOGLOBIN (DEOXY)\r\nHUMAN (HOMO SAPIENS)\r\nG.FERMI,M.F.PERUTZ\r\n");
    }
    // Checks the expected strings themselves, so a typing slip in them cannot pass unnoticed.
    EXPECT_EQ(alpha.size(), 141u);
    EXPECT_EQ(beta.size(), 146u);
}

} // namespace
} // namespace tavorix
