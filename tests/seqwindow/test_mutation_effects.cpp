/*
 * Tests the mutation-effect code. LireModification parses a g. edit against a reference DNA and
 * returns either a modification or a reason with a message. EffetDe compares the reference and
 * mutant translations and gives the class and protein change. NomHgvs renames an edit by the 3'
 * rule. EffetsDeLHistorique and ConstruireRapport apply the same steps to a list of window edits
 * or to a sequence's own history. Reference files are read from the effects folder of the test
 * data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/encoding.h"
#include "files/sequence_reader.h"
#include "seqwindow/mutation_effects.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Returns the residues of the first record after its edits; a file with no record makes
// records.at(0) throw.
std::string Residues(const std::string& file) {
    std::vector<TSequenceGen> records;
    EXPECT_TRUE(ReadSequenceFile(test::TestDataDir() / "effects" / file, 0, records).Ok());
    return records.at(0).CurrentResidues();
}

// Splits on tabs; empty cells between tabs are kept, but a tab at the very end adds no empty cell.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');)
        cells.push_back(cell);
    return cells;
}

// Classes and protein changes computed apart from our translation, with
// Biopython's universal and vertebrate mitochondrial tables
// (make_effects_cases.py), on beta-globin's coding sequence and a small gene
// whose ATA, TGA and AGA codons read differently under the two codes.
TEST(MutationEffects, AgreeWithATableComputedWithAnotherTranslation) {
    // Each row holds eight cells: the file, the number given to EffetDe as its third argument, the
    // code name, the edit text, the class name, the protein change, and the original and mutant
    // proteins. The loop header counts every line read.
    std::ifstream table(test::TestDataDir() / "effects" / "effects_cases.tsv");
    int cases = 0;
    for (std::string line; std::getline(table, line); ++cases) {
        const std::vector<std::string> c = Split(line);
        ASSERT_EQ(c.size(), 8u) << line;
        const std::string dna = Residues(c[0]);
        // Any code name other than "mitochondrial" is read as the universal code.
        const GeneticCode code = c[2] == "mitochondrial" ? GeneticCode::Mitochondrial : GeneticCode::Universal;
        const LectureModification read = LireModification(c[3], dna);
        ASSERT_TRUE(read.Ok()) << c[3] << " " << read.text;
        const EffetMutation effect = EffetDe(dna, read.modification, std::stoll(c[1]), code);
        const std::string what = c[0] + " " + c[2] + " " + c[3];
        EXPECT_EQ(Cp1252ToUtf8(EffectClassName(effect.classe)), c[4]) << what;
        EXPECT_EQ(effect.proteine, c[5]) << what;
        EXPECT_EQ(effect.proteineOriginale, c[6]) << what;
        EXPECT_EQ(effect.proteineMutante, c[7]) << what;
    }
    // A stream that failed to open reads no lines, so this count keeps an empty run from passing.
    EXPECT_GE(cases, 30);
}

// Base 20 is the second base of codon 7 (bases 19-21), turning GAG into GTG, that is Glu into Val.
// The 444 bases are 148 codons, and premiereDifference counts amino acids from 0, so 6 is the
// seventh.
TEST(MutationEffects, SickleCellMutationOnBetaGlobin) {
    const std::string hbb = Residues("hbb_cds.fasta");
    ASSERT_EQ(hbb.size(), 444u);
    const LectureModification read = LireModification("g.20A>T", hbb);
    ASSERT_TRUE(read.Ok());
    const EffetMutation effect = EffetDe(hbb, read.modification, 1, GeneticCode::Universal);
    EXPECT_EQ(effect.classe, EffectClass::Missense);
    EXPECT_EQ(effect.proteine, "p.Glu7Val");
    EXPECT_EQ(effect.premiereDifference, 6);
    EXPECT_EQ(effect.proteineOriginale.substr(0, 9), "MVHLTPEEK");
    EXPECT_EQ(effect.proteineMutante.substr(0, 9), "MVHLTPVEK");
}

struct BadEdit {
    const char* text;
    ModificationReason reason;
    const char* says; // UTF-8, part of the message
};

// The reference is ATGGAGTAA, 9 bases. A given base must match the reference, and deleted text
// must match it (4-6 is GAG). No position may pass 9, and insertion positions must be adjacent. An
// end before its start is refused. Position 0, an overflowing number, the c. prefix, a missing or
// doubled new base, a one-position insertion, an insertion with no bases and empty text are all
// unreadable.
TEST(MutationEffects, EditsThatDoNotFitTheReferenceAreRefused) {
    const std::string dna = "ATGGAGTAA";
    const BadEdit cases[] = {
        {"g.2C>T", ModificationReason::OtherBase, "position 2"},
        {"g.4_6delGAT", ModificationReason::OtherBase, "GAG"},
        {"g.10A>T", ModificationReason::OutsideSequence, "10"},
        {"g.8_10del", ModificationReason::OutsideSequence, "10"},
        {"g.9_10insA", ModificationReason::OutsideSequence, "10"},
        {"g.3_5insA", ModificationReason::PositionsNotAdjacent, "voisines"},
        {"g.5_3del", ModificationReason::Unreadable, "fin"},
        {"g.0A>T", ModificationReason::Unreadable, "illisible"},
        {"g.99999999999999999999A>T", ModificationReason::Unreadable, "illisible"},
        {"c.2T>A", ModificationReason::Unreadable, "illisible"},
        {"g.2T>", ModificationReason::Unreadable, "illisible"},
        {"g.2T>AA", ModificationReason::Unreadable, "illisible"},
        {"g.2insA", ModificationReason::Unreadable, "illisible"},
        {"g.2_3ins", ModificationReason::Unreadable, "illisible"},
        {"", ModificationReason::Unreadable, "illisible"},
    };
    for (const BadEdit& c : cases) {
        const LectureModification read = LireModification(c.text, dna);
        EXPECT_EQ(read.reason, c.reason) << c.text;
        // The message needs only contain the fragment once converted to UTF-8.
        EXPECT_NE(Cp1252ToUtf8(read.text).find(c.says), std::string::npos) << c.text << ": " << read.text;
    }
    // Accepted forms include lower-case bases, deletions with or without their text, and
    // insertions at both ends of the reference.
    for (const char* good : {"g.2T>A", "g.2t>a", "g.4_6del", "g.4_6delGAG", "g.9del", "g.8_9insCC", "g.1_2insA"})
        EXPECT_TRUE(LireModification(good, dna).Ok()) << good;
}

struct NameCase {
    const char* reference;
    const char* written; // as read by LireModification
    const char* name;    // as HGVS names it
};

class HgvsNames : public ::testing::TestWithParam<NameCase> {};

// Deletions and duplications inside a repeat are named at their most 3'
// position; elsewhere the name is the one written.
TEST_P(HgvsNames, ThreePrimeRule) {
    const NameCase& c = GetParam();
    const LectureModification read = LireModification(c.written, c.reference);
    ASSERT_TRUE(read.Ok()) << read.text;
    EXPECT_EQ(NomHgvs(c.reference, read.modification), c.name) << c.written;
}

// In ACGACGCAGTTTCAGC, deleting any T of the run at 10-12 is named g.12del. Inserting one T beside
// the run is named g.12dup, two Ts give g.11_12dup, and an A is not part of the run and keeps its
// name. In GGCACACATT, deleting CA at 3-4 moves to 7_8. A one-base run such as AAAA shifts to
// position 4.
INSTANTIATE_TEST_SUITE_P(Cases, HgvsNames,
                         ::testing::Values(NameCase{"ACGACGCAGTTTCAGC", "g.10del", "g.12del"}, // TTT at 10-12
                                           NameCase{"ACGACGCAGTTTCAGC", "g.11del", "g.12del"},
                                           NameCase{"ACGACGCAGTTTCAGC", "g.12del", "g.12del"},
                                           NameCase{"ACGACGCAGTTTCAGC", "g.9_10insT", "g.12dup"},
                                           NameCase{"ACGACGCAGTTTCAGC", "g.12_13insT", "g.12dup"},
                                           NameCase{"ACGACGCAGTTTCAGC", "g.10_11insTT", "g.11_12dup"},
                                           NameCase{"ACGACGCAGTTTCAGC", "g.10_11insA", "g.10_11insA"},
                                           NameCase{"GGCACACATT", "g.3_4del", "g.7_8del"}, // CA of CACACA at 3-8
                                           NameCase{"GGCACACATT", "g.2_3insCA", "g.7_8dup"},
                                           NameCase{"GGCACACATT", "g.1_2del", "g.1_2del"},
                                           NameCase{"ACGT", "g.4del", "g.4del"}, NameCase{"AAAA", "g.1del", "g.4del"},
                                           NameCase{"AAAA", "g.1_2insA", "g.4dup"},
                                           NameCase{"ACGT", "g.2C>T", "g.2C>T"}));

// The window names the edits its keys make by the same rule.
TEST(MutationEffects, TheHistoryNamesRepeatsAtTheirThreePrimeEnd) {
    // The deletion removes the T at 10, so the insertion is read against a text whose run is TT at
    // 10-11.
    const std::vector<TEdit> edits{{EditKind::Deletion, 10, ' '}, {EditKind::Insertion, 10, 'T'}};
    const std::vector<LigneEffet> lines = EffetsDeLHistorique("ACGACGCAGTTTCAGC", edits, 1, GeneticCode::Universal);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].modification.texte, "g.12del");
    EXPECT_EQ(lines[1].modification.texte, "g.11dup"); // TT at 10-11 once the first T is gone
}

TEST(MutationEffects, EachEditOfAHistoryAgainstTheTextBeforeIt) {
    // ATG GAG AAA TAA: a substitution at 5 (A>T), then an insertion of C before base 7.
    const std::vector<TEdit> edits{
        {EditKind::Substitution, 5, 'T'}, {EditKind::Insertion, 7, 'C'}, {EditKind::Deletion, 1, ' '}};
    // The A>T at 5 makes codon 2 GTG. The C inserted before base 7 is named between 6 and 7 and
    // shifts the frame. Deleting base 1 then breaks the start codon, named p.Met1?.
    const std::vector<LigneEffet> lines = EffetsDeLHistorique("ATGGAGAAATAA", edits, 1, GeneticCode::Universal);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].modification.texte, "g.5A>T");
    EXPECT_EQ(lines[0].effet.proteine, "p.Glu2Val");
    EXPECT_EQ(lines[1].modification.texte, "g.6_7insC");
    EXPECT_EQ(lines[1].effet.classe, EffectClass::Frameshift);
    EXPECT_EQ(lines[2].modification.texte, "g.1del");
    EXPECT_EQ(lines[2].effet.proteine, "p.Met1?");
}

} // namespace
} // namespace tavorix

namespace tavorix {
namespace {

// One substitution at 20 gives one report line. The report has one difference flag per amino acid
// of the 148-codon translation, with only index 6 set. With 0 as the frame argument, the title
// names base 1.
TEST(MutationEffects, ReportOfAWindowsSequence) {
    TSequenceGen hbb;
    hbb.name = "HBB";
    hbb.residues = Residues("hbb_cds.fasta");
    hbb.AddEdit({EditKind::Substitution, 20, 'T'});
    const RapportEffets report = ConstruireRapport(hbb, 0, TranslationModes::ToFirstStop);
    ASSERT_EQ(report.lignes.size(), 1u);
    EXPECT_EQ(report.lignes[0].modification.texte, "g.20A>T");
    EXPECT_EQ(report.lignes[0].effet.proteine, "p.Glu7Val");
    EXPECT_EQ(report.proteineMutante.substr(0, 8), "MVHLTPVE");
    ASSERT_EQ(report.differences.size(), 148u);
    EXPECT_EQ(std::count(report.differences.begin(), report.differences.end(), true), 1);
    EXPECT_TRUE(report.differences[6]);
    EXPECT_NE(report.titre.find("base 1,"), std::string::npos);

    // Frame 2 of the window starts at base 2; the ORF modes at the first ATG.
    EXPECT_EQ(DebutDuCadre("CCATGAAA", 1, TranslationModes::ToFirstStop), 2);
    // FirstOrf starts at the first ATG, position 3. SuccessiveOrfs on a text with no ATG falls
    // back to base 1.
    EXPECT_EQ(DebutDuCadre("CCATGAAA", 0, TranslationModes::FirstOrf), 3);
    EXPECT_EQ(DebutDuCadre("CCCCC", 0, TranslationModes::SuccessiveOrfs), 1);
}

} // namespace
} // namespace tavorix
