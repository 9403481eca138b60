/*
 * Checks the RSM viewer script built for a molecule, every line ending in CR LF. For each chain
 * and each comparison class with runs, WriteRsmCommands writes a Select line, a colour, style
 * lines and a Define. Optional hetero and water blocks follow, then a closing Select all and exit.
 * EcrireScriptRsm writes a file holding the entry's own lines, then the header file found through
 * TAVORIX_DATA, then those commands. Unreadable inputs come back as warnings, while a failed write
 * and a molecule with no sequence or file each have a reason of their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/data_files.h"
#include "core/encoding.h"
#include "structure/script_rsm.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// A chain with its kept comparison, as "Conserver comme annotation" leaves it.
TSequenceGen Chain(const std::string& id, std::int32_t length = 200) {
    // Only the type, chain id and length matter: every residue is A and no run is set, so each
    // test adds its own.
    TSequenceGen sequence;
    sequence.SetType(SequenceType::Protein);
    sequence.chainId = id;
    sequence.residues = std::string(static_cast<std::size_t>(length), 'A');
    return sequence;
}

// hideAll defaults to true and hides both hetero and water, so their blocks drop out of the
// expected text.
TRefMoleculePDB Molecule(TSequenceGen& sequence, bool hideAll = true) {
    TRefMoleculePDB molecule;
    molecule.pdbFile = "entry.pdb";
    molecule.hideHetero = hideAll;
    molecule.hideWater = hideAll;
    molecule.AddSequence(&sequence);
    return molecule;
}

std::string Commands(const TRefMoleculePDB& molecule) {
    std::ostringstream out;
    WriteRsmCommands(out, molecule);
    return out.str();
}

// Every script ends with this block, even when nothing else is written.
const std::string kEnd = "Select all\r\n\r\nexit\r\n";

TEST(ScriptRsm, ChainRunsInOneClassGiveSelectionColourStyleAndDefinition) {
    TSequenceGen chain = Chain("A");
    chain.comparison.runs[ComparisonClass::Identical] = {{3, 10}, {20, 25}};
    // The colour is ARGB: the alpha byte is dropped, and 0x00, 0xFF, 0x00 give [0,255,0].
    chain.comparison.colours[ComparisonClass::Identical] = 0xFF00FF00;
    chain.comparison.styles[ComparisonClass::Identical] = ViewerStyle::Ribbons;
    // The Define name is the chain id, an underscore and the class word.
    EXPECT_EQ(Commands(Molecule(chain)), "Select (*A and (3-10,20-25))\r\n"
                                         "Colour [0,255,0]\r\n"
                                         "ribbon on\r\n"
                                         "Define A_identiques Selected\r\n"
                                         "\r\n" +
                                             kEnd);
}

TEST(ScriptRsm, BlankChainSelectsWithoutChainPrefix) {
    TSequenceGen chain = Chain("");
    chain.comparison.runs[ComparisonClass::Identical] = {{3, 10}, {20, 25}};
    // A blank chain id drops the chain filter and the space after Select; the class's default
    // green and the default spacefill style apply.
    EXPECT_EQ(Commands(Molecule(chain)), "Select(3-10,20-25)\r\n"
                                         "Colour [0,255,0]\r\n"
                                         "spacefill on\r\n"
                                         "Define identiques Selected\r\n"
                                         "\r\n" +
                                             kEnd);
}

// Twelve runs of six residues, from 110-115 up to 220-225; each range is written as seven
// characters.
std::vector<TRun> TwelveRuns() {
    std::vector<TRun> runs;
    for (int i = 1; i <= 12; ++i)
        runs.push_back({100 + 10 * i, 105 + 10 * i});
    return runs;
}

TEST(ScriptRsm, LongSelectionsAreSplitPastEightyCharacters) {
    TSequenceGen chain = Chain("B", 300);
    chain.comparison.runs[ComparisonClass::Different] = TwelveRuns();
    const std::string text = Commands(Molecule(chain));
    // For chain B the prefix "Select (*B and (" is 16 characters: eight ranges with commas bring
    // it to 79, and the ninth to 87, past eighty. The line closes there, and the rest go on a
    // Select Selected or line with the same prefix.
    EXPECT_EQ(text.substr(0, text.find("Colour")),
              "Select (*B and (110-115,120-125,130-135,140-145,150-155,160-165,170-175,180-185,190-195))\r\n"
              "Select Selected or(*B and (200-205,210-215,220-225))\r\n");

    TSequenceGen blank = Chain("", 300);
    blank.comparison.runs[ComparisonClass::Different] = TwelveRuns();
    const std::string blankText = Commands(Molecule(blank));
    // Without a chain the prefix "Select(" is 7 characters, so nine ranges reach 78 and the tenth
    // 86, which puts ten ranges on the first line.
    EXPECT_EQ(blankText.substr(0, blankText.find("Colour")),
              "Select(110-115,120-125,130-135,140-145,150-155,160-165,170-175,180-185,190-195,200-205)\r\n"
              "Select Selected or(210-215,220-225)\r\n");
}

TEST(ScriptRsm, DefaultColoursStylesHeteroAndWater) {
    TSequenceGen chain = Chain("A");
    for (ComparisonClass k : kComparisonClasses) {
        // Class index plus one gives each class its own residue, so the output shows the class
        // order: different, identical, equivalent, related.
        const int position = static_cast<int>(k) + 1;
        chain.comparison.runs[k] = {{position, position}};
    }
    const std::string text = Commands(Molecule(chain, false));
    // Identical defaults to green and the other three classes to red, all in spacefill; hetero
    // takes the molecule's default purple and water its white, and these two blocks write the
    // style before the colour.
    const std::string expected =
        "Select (*A and (1-1))\r\nColour [255,0,0]\r\nspacefill on\r\n" + Fr("Define A_différentes Selected\r\n\r\n") +
        "Select (*A and (2-2))\r\nColour [0,255,0]\r\nspacefill on\r\n"
        "Define A_identiques Selected\r\n\r\n"
        "Select (*A and (3-3))\r\nColour [255,0,0]\r\nspacefill on\r\n" +
        Fr("Define A_équivalentes Selected\r\n\r\n") + "Select (*A and (4-4))\r\nColour [255,0,0]\r\nspacefill on\r\n" +
        Fr("Define A_apparentées Selected\r\n\r\n") +
        "Select(hetero) and (not water)\r\nspacefill on\r\nColour [128,0,128]\r\n\r\n"
        "Select water\r\nspacefill on\r\nColour [255,255,255]\r\n\r\n" +
        kEnd;
    EXPECT_EQ(text, expected);
}

struct StyleCase {
    ViewerStyle style;
    std::string lines;
};

class ScriptRsmStyle : public testing::TestWithParam<StyleCase> {};

TEST_P(ScriptRsmStyle, EachRepresentationWritesItsCommands) {
    EXPECT_EQ(RsmStyleLines(GetParam().style), GetParam().lines);
}

// Wireframe, and any value outside the enumeration, write only a blank line.
INSTANTIATE_TEST_SUITE_P(Codes, ScriptRsmStyle,
                         testing::Values(StyleCase{ViewerStyle::Spheres, "spacefill on\r\n"},
                                         StyleCase{ViewerStyle::Ribbons, "ribbon on\r\n"},
                                         StyleCase{ViewerStyle::Backbone, "backbone 0.4\r\n"},
                                         StyleCase{ViewerStyle::Strands, "strands on\r\n"},
                                         StyleCase{ViewerStyle::BallAndStick, "wireframe 0.1\r\nspacefill 0.4\r\n"},
                                         StyleCase{ViewerStyle::Wireframe, "\r\n"},
                                         StyleCase{static_cast<ViewerStyle>(200), "\r\n"}));

TEST(ScriptRsm, HeteroStyleAndColoursFollowTheMolecule) {
    TSequenceGen chain = Chain("A");
    chain.comparison.runs[ComparisonClass::Identical] = {{1, 2}};
    TRefMoleculePDB molecule = Molecule(chain, false);
    molecule.heteroStyle = HeteroStyle::BallAndStick;
    // 0x10, 0x20 and 0x30 become [16,32,48], and BallAndStick writes the same two lines as the
    // chain style of that name.
    molecule.heteroColour = 0xFF102030;
    molecule.hideWater = true;
    const std::string text = Commands(molecule);
    EXPECT_NE(text.find("Select(hetero) and (not water)\r\nwireframe 0.1\r\nspacefill 0.4\r\nColour [16,32,48]\r\n\r\n"
                        "Select all"),
              std::string::npos);
    // hideWater drops the water block, so the hetero block leads straight into Select all.
    EXPECT_EQ(text.find("Select water"), std::string::npos);
}

TEST(ScriptRsm, ResidueNumbersOfTheEntryNameTheResidues) {
    // Residues 1-3 of the chain are 5, 6, 7 in the entry, 4-5 are 10, 11:
    // the entry skips two numbers.
    TSequenceGen chain = Chain("A", 5);
    chain.residueOffset = 4;
    chain.comparison.runs[ComparisonClass::Identical] = {{1, 3}, {4, 5}};
    TRefMoleculePDB molecule;
    molecule.pdbFile = "entry.pdb";
    // The second argument gives the entry's number for each residue, position by position.
    molecule.AddSequence(&chain, {5, 6, 7, 10, 11});
    // 16 for the prefix, 9 for "5-7,10-11", 2 for the closing brackets and 2 for CR LF make
    // exactly the 29 characters of the first line.
    EXPECT_EQ(Commands(molecule).substr(0, 29), "Select (*A and (5-7,10-11))\r\n");

    // Numbers that no longer match the residues: the offset alone.
    TRefMoleculePDB stale;
    stale.pdbFile = "entry.pdb";
    // Three numbers for five residues do not match, so only the offset 4 is added: 1-3 give 5-7
    // and 4-5 give 8-9.
    stale.AddSequence(&chain, {5, 6, 7});
    // The 26 characters stop just before the LF.
    EXPECT_EQ(Commands(stale).substr(0, 26), "Select (*A and (5-7,8-9))\r");
}

TEST(ScriptRsm, ClassesWithoutRunsAndEmptySlotsWriteNothing) {
    TSequenceGen first = Chain("A");
    TSequenceGen gone = Chain("B");
    gone.comparison.runs[ComparisonClass::Identical] = {{1, 1}};
    TRefMoleculePDB molecule = Molecule(first);
    molecule.AddSequence(&gone);
    // first has no runs, gone's slot is emptied, and both hide flags are on, so only the closing
    // block is written.
    molecule.ForgetSequence(&gone);
    EXPECT_EQ(Commands(molecule), kEnd);
}

// Every script test reads its header from a folder of its own.
class EcrireScriptRsmTest : public testing::Test {
protected:
    // dataDir_ is kept apart from dir_, and its header exists only after WriteHeader, so a case
    // that skips that call sees a missing header.
    void SetUp() override {
        ::setenv("TAVORIX_DATA", dataDir_.path().c_str(), 1);
        test::WriteFile(dir_ / "entry.pdb", "HEADER    TEST\nATOM      1  CA  ALA A   1\n");
        chain_.comparison.runs[ComparisonClass::Identical] = {{1, 1}};
        molecule_.pdbFile = (dir_ / "entry.pdb").string();
        molecule_.AddSequence(&chain_);
    }
    void TearDown() override { ::unsetenv("TAVORIX_DATA"); }
    void WriteHeader() { test::WriteFile(dataDir_ / kRsmHeaderFile, "background black\r\nwireframe off\r\n"); }

    test::TempDir dir_;
    test::TempDir dataDir_;
    TSequenceGen chain_ = Chain("A");
    TRefMoleculePDB molecule_;
};

TEST_F(EcrireScriptRsmTest, ScriptHoldsCoordinatesHeaderAndCommands) {
    WriteHeader();
    const std::string script = (dir_ / "out.rsm").string();
    const Outcome<RsmScriptReason> written = EcrireScriptRsm(molecule_, script);
    ASSERT_TRUE(written.Ok());
    EXPECT_TRUE(written.warnings.empty());
    EXPECT_EQ(written.text, "");
    // The entry's LF line ends come out as CR LF, followed by the header lines and then the same
    // text WriteRsmCommands gives.
    EXPECT_EQ(test::ReadFile(script), "HEADER    TEST\r\nATOM      1  CA  ALA A   1\r\n"
                                      "background black\r\nwireframe off\r\n" +
                                          Commands(molecule_));
}

TEST_F(EcrireScriptRsmTest, UnreadableEntryAndHeaderAreReportedAndSkipped) {
    molecule_.pdbFile = (dir_ / "gone.pdb").string();
    const std::string script = (dir_ / "out.rsm").string();
    const Outcome<RsmScriptReason> written = EcrireScriptRsm(molecule_, script);
    ASSERT_TRUE(written.Ok());
    // Missing inputs give warnings, not a failure; the header warning names the path under
    // StartFolder(), and the script holds the commands only.
    EXPECT_EQ(written.warnings, (std::vector<std::string>{Fr("problème fichier pdb : ") + molecule_.pdbFile,
                                                          Fr("problème fichier en-tête : ") +
                                                              (StartFolder() / "EnTeteRsm.txt").string()}));
    EXPECT_EQ(test::ReadFile(script), Commands(molecule_));
}

TEST_F(EcrireScriptRsmTest, WriteFailureWarnsAndLeavesWhatWasThere) {
    WriteHeader();
    // A missing folder fails the write with no warnings, since the entry and header were both
    // readable.
    const Outcome<RsmScriptReason> failed = EcrireScriptRsm(molecule_, (dir_ / "no_folder" / "out.rsm").string());
    EXPECT_EQ(failed.reason, RsmScriptReason::WriteFailed);
    EXPECT_EQ(failed.text, Fr("Problème d'enregistrement RSM"));
    EXPECT_TRUE(failed.warnings.empty());

    // A folder in the script's place cannot be replaced; nothing is left beside it.
    std::filesystem::create_directory(dir_ / "taken.rsm");
    test::WriteFile(dir_ / "taken.rsm" / "inside.txt", "kept");
    // A folder already at the script path makes the write fail without touching its contents.
    EXPECT_EQ(EcrireScriptRsm(molecule_, (dir_ / "taken.rsm").string()).reason, RsmScriptReason::WriteFailed);
    EXPECT_EQ(test::ReadFile(dir_ / "taken.rsm" / "inside.txt"), "kept");
    // Counting the folder's entries shows that nothing is left beside the two that were already
    // there.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        ++files;
    EXPECT_EQ(files, 2); // entry.pdb and taken.rsm
}

TEST_F(EcrireScriptRsmTest, MoleculeWithoutSequenceOrFileWritesNothing) {
    const std::string script = (dir_ / "out.rsm").string();
    TRefMoleculePDB empty;
    empty.pdbFile = molecule_.pdbFile;
    // A molecule with no sequence writes nothing and gives no message.
    const Outcome<RsmScriptReason> noSequence = EcrireScriptRsm(empty, script);
    EXPECT_EQ(noSequence.reason, RsmScriptReason::NothingToWrite);
    EXPECT_EQ(noSequence.text, "");
    molecule_.pdbFile.clear();
    // An empty file name also gives NothingToWrite, and neither call created the script.
    EXPECT_EQ(EcrireScriptRsm(molecule_, script).reason, RsmScriptReason::NothingToWrite);
    EXPECT_FALSE(std::filesystem::exists(script));
}

} // namespace
} // namespace tavorix
