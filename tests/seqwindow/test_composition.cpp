/*
 * Checks the composition tables, their titles, the choice between the base and amino-acid tables,
 * and the information lines. BuildCompositionTable takes sequences, a kind, a
 * counts-or-percentages flag and a decimal separator. It returns cells where row 0 holds the
 * headings (an empty corner cell first) and each later row holds a sequence's name followed by one
 * value per heading. Titles and information lines are in Windows-1252 and are converted to UTF-8
 * before comparison.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "seqwindow/composition.h"
#include "seqwindow/sequence_fixtures.h"

namespace tavorix {

using test::MakeSequence;
namespace {

// One sequence and its table options, with the expected values after the name cell in heading
// order.
struct CompositionCase {
    const char* what;
    std::string residues;
    SequenceType type;
    CompositionKind kind;
    bool percentages;
    char separator;
    std::vector<std::string> row; // without the name
};

class CompositionRow : public ::testing::TestWithParam<CompositionCase> {};

// One sequence gives exactly two rows, headings and values. The expected row is prefixed with the
// name, s.
TEST_P(CompositionRow, CountsEachHeading) {
    const CompositionCase& c = GetParam();
    const TSequenceGen sequence = MakeSequence("s", c.residues, c.type);
    const TCompositionTable table = BuildCompositionTable({&sequence}, c.kind, c.percentages, c.separator);
    ASSERT_EQ(table.cells.size(), 2u);
    std::vector<std::string> expected{"s"};
    expected.insert(expected.end(), c.row.begin(), c.row.end());
    EXPECT_EQ(table.cells[1], expected) << c.what;
}

// Twenty zero counts, one per amino-acid heading.
const std::vector<std::string> kNoAminoAcid(20, "0");

// Base headings run A, G, C, T, U. Percentages use the full length, so in ACGTN each base is 1/5 =
// 20.00 and N counts only in the total; in AAG, A is 2/3 = 66,67. In the amino-acid row, NDDEQQQ
// gives Asn 1, Asp 2, Glu 1, Gln 3 in columns 3, 4, 6 and 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompositionRow,
    ::testing::Values(CompositionCase{"ACGTN numbers",
                                      "ACGTN",
                                      SequenceType::Dna5to3,
                                      CompositionKind::Bases,
                                      false,
                                      '.',
                                      {"1", "1", "1", "1", "0"}},
                      CompositionCase{"ACGTN percentages: the N counts in the total",
                                      "ACGTN",
                                      SequenceType::Dna5to3,
                                      CompositionKind::Bases,
                                      true,
                                      '.',
                                      {"20.00", "20.00", "20.00", "20.00", "0.00"}},
                      CompositionCase{"decimal comma",
                                      "AAG",
                                      SequenceType::Dna5to3,
                                      CompositionKind::Bases,
                                      true,
                                      ',',
                                      {"66,67", "33,33", "0,00", "0,00", "0,00"}},
                      CompositionCase{"lower case counts as upper case",
                                      "acgu",
                                      SequenceType::Rna,
                                      CompositionKind::Bases,
                                      false,
                                      '.',
                                      {"1", "1", "1", "0", "1"}},
                      CompositionCase{"length 0: no percentage",
                                      "",
                                      SequenceType::Dna5to3,
                                      CompositionKind::Bases,
                                      true,
                                      '.',
                                      {"-", "-", "-", "-", "-"}},
                      CompositionCase{"length 0: counts are 0",
                                      "",
                                      SequenceType::Dna5to3,
                                      CompositionKind::Bases,
                                      false,
                                      '.',
                                      {"0", "0", "0", "0", "0"}},
                      // Bases are no amino acids: A, C, G, T and N are not Ala, Cys, Gly, Thr and Asn.
                      CompositionCase{"RNA in the amino-acid table counts none", "ACGUNACGUU", SequenceType::Rna,
                                      CompositionKind::AminoAcids, false, '.', kNoAminoAcid},
                      CompositionCase{"DNA in the amino-acid table, as percentages", "ACGTN", SequenceType::Dna5to3,
                                      CompositionKind::AminoAcids, true, '.', std::vector<std::string>(20, "0.00")},
                      CompositionCase{"a protein in the base table counts no base",
                                      "ACGTGA",
                                      SequenceType::Protein,
                                      CompositionKind::Bases,
                                      false,
                                      '.',
                                      {"0", "0", "0", "0", "0"}},
                      CompositionCase{"amino acids in heading order (Asn before Asp, Glu before Gln)",
                                      "NDDEQQQ",
                                      SequenceType::Protein,
                                      CompositionKind::AminoAcids,
                                      false,
                                      '.',
                                      {"0", "0", "1", "2", "0", "1", "3", "0", "0", "0",
                                       "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}));

// The base table has six heading cells including the empty corner, and the amino-acid table has
// 21, from Ala to Val. The title names the kind and whether the values are percentages or counts.
TEST(Composition, HeadingsAndTitles) {
    const TSequenceGen sequence = MakeSequence("s", "ACGT");
    const TCompositionTable bases = BuildCompositionTable({&sequence}, CompositionKind::Bases, true, '.');
    EXPECT_EQ(bases.cells[0], (std::vector<std::string>{"", "A", "G", "C", "T", "U"}));
    EXPECT_EQ(Cp1252ToUtf8(bases.title), "Tableau de la composition en bases (pourcentages)");
    const TCompositionTable aminoAcids = BuildCompositionTable({&sequence}, CompositionKind::AminoAcids, false, '.');
    ASSERT_EQ(aminoAcids.cells[0].size(), 21u);
    EXPECT_EQ(aminoAcids.cells[0][1], "Ala");
    EXPECT_EQ(aminoAcids.cells[0][20], "Val");
    EXPECT_EQ(Cp1252ToUtf8(aminoAcids.title), "Tableau de la composition en acides aminés (nombres)");
}

// DNA or RNA gives the base table when the first argument is true. RNA with false, a protein, or
// no sequence at all gives the amino-acid table.
TEST(Composition, TableChoice) {
    const TSequenceGen dna = MakeSequence("d", "ACGT");
    const TSequenceGen rna = MakeSequence("r", "ACGU", SequenceType::Rna);
    const TSequenceGen protein = MakeSequence("p", "MKV", SequenceType::Protein);
    EXPECT_EQ(ChooseCompositionKind(true, &dna), CompositionKind::Bases);
    EXPECT_EQ(ChooseCompositionKind(true, &rna), CompositionKind::Bases);
    EXPECT_EQ(ChooseCompositionKind(false, &rna), CompositionKind::AminoAcids) << "only the RNA row shown";
    EXPECT_EQ(ChooseCompositionKind(true, &protein), CompositionKind::AminoAcids);
    EXPECT_EQ(ChooseCompositionKind(true, nullptr), CompositionKind::AminoAcids);
}

// One substitution edit to G on AAAA makes the table show three A and one G, so the counts come
// from the edited residues.
TEST(Composition, CountsTheMutatedResidues) {
    TSequenceGen sequence = MakeSequence("s", "AAAA");
    sequence.edits.push_back({EditKind::Substitution, 1, 'G'});
    const TCompositionTable table = BuildCompositionTable({&sequence}, CompositionKind::Bases, false, '.');
    EXPECT_EQ(table.cells[1][1], "3");
    EXPECT_EQ(table.cells[1][2], "1");
}

// Cells are joined by tabs, and every row, the last included, ends with the given line end. The
// heading row starts with a tab because of the empty corner cell.
TEST(Composition, TableTextJoinsCellsWithTabs) {
    const TSequenceGen sequence = MakeSequence("s", "AC");
    const TCompositionTable table = BuildCompositionTable({&sequence}, CompositionKind::Bases, false, '.');
    EXPECT_EQ(CompositionTableText(table, "\r\n"), "\tA\tG\tC\tT\tU\r\ns\t1\t0\t1\t0\t0\r\n");
}

// Each sequence block opens with its name and length, in bases or in amino acids. The
// description's CRLF lines follow, without a trailing empty line. A protein with no description
// gives one empty line. Each block closes with 45 dashes.
TEST(Composition, InformationLines) {
    TSequenceGen dna = MakeSequence("pPCP1", "ACGTA");
    dna.description = "plasmide\r\nde Yersinia\r\n";
    TSequenceGen protein = MakeSequence("globine", "MKV", SequenceType::Protein);
    const auto lines = InformationLines({&dna, &protein});
    const std::string dashes(45, '-');
    std::vector<std::string> utf8;
    for (const auto& line : lines)
        utf8.push_back(Cp1252ToUtf8(line));
    EXPECT_EQ(utf8, (std::vector<std::string>{"Séquence : pPCP1. Longueur : 5 bases.", "plasmide", "de Yersinia",
                                              dashes, "Séquence : globine. Longueur : 3 acides aminés.", "", dashes}));
}

} // namespace
} // namespace tavorix
