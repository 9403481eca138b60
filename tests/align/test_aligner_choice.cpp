// The choice of aligner: names and paths, each program's command line, and
// each real aligner (ClustalW, Clustal Omega, MUSCLE) on the same proteins.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "align/aligned_fasta.h"
#include "align/aligner.h"
#include "align/aligner_choice.h"
#include "align/posix_aligner.h"
#include "core/encoding.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

TEST(AlignerChoice, NamesAndPathsAreReadAndAnythingElseRefused) {
    // An empty text and "ClustalW" both give the default choice: ClustalW with no path.
    EXPECT_EQ(ParseAlignerChoice(""), AlignerChoice{});
    EXPECT_EQ(ParseAlignerChoice("ClustalW"), AlignerChoice{});
    // Known names are matched whatever their case.
    EXPECT_EQ(ParseAlignerChoice("clustalo"), (AlignerChoice{AlignerKind::ClustalOmega, {}}));
    EXPECT_EQ(ParseAlignerChoice("MUSCLE"), (AlignerChoice{AlignerKind::Muscle, {}}));
    // A path is taken as ClustalW run from that path.
    EXPECT_EQ(ParseAlignerChoice("/opt/bin/clustalw2"), (AlignerChoice{AlignerKind::ClustalW, "/opt/bin/clustalw2"}));
    // Names of other aligners and programs not known by name are refused.
    EXPECT_FALSE(ParseAlignerChoice("mafft"));
    EXPECT_FALSE(ParseAlignerChoice("true"));
    for (const char* text : {"clustalw", "clustalo", "muscle", "./mon-aligneur"})
        EXPECT_EQ(AlignerChoiceText(*ParseAlignerChoice(text)), text);
    // ClustalW by name has no program name here, while MUSCLE has its own.
    EXPECT_EQ(AlignerProgramName(*ParseAlignerChoice("clustalw")), "");
    EXPECT_EQ(AlignerProgramName(*ParseAlignerChoice("muscle")), "muscle");
}

TEST(AlignerChoice, NamesAndMissingProgramsAreSaidInFrench) {
    EXPECT_EQ(AlignerName({}), "ClustalW");
    EXPECT_EQ(AlignerName({AlignerKind::ClustalOmega, {}}), "Clustal Omega");
    EXPECT_EQ(AlignerName({AlignerKind::Muscle, {}}), "MUSCLE");
    EXPECT_EQ(AlignerMissingText({AlignerKind::ClustalOmega, {}}),
              Fr("Clustal Omega n'est pas installé : installez le paquet « clustalo » pour aligner avec lui."));
    // A choice with a path names that path in the message instead of a package.
    EXPECT_EQ(AlignerMissingText({AlignerKind::ClustalW, "/opt/x"}),
              Fr("Le programme /opt/x est introuvable ou ne peut pas être lancé."));
}

TEST(AlignerChoice, EachProgramIsAskedForAResultItsReaderKnows) {
    // ClustalW is given only the input; the other two are given the output path as well, and
    // Clustal Omega is asked for the Clustal format and told to overwrite.
    EXPECT_EQ(AlignerArguments(AlignerKind::ClustalW, "/t/tempo.txt", "/t/tempo.aln"),
              std::vector<std::string>{"-INFILE=/t/tempo.txt"});
    EXPECT_EQ(AlignerArguments(AlignerKind::ClustalOmega, "/t/tempo.txt", "/t/tempo.aln"),
              (std::vector<std::string>{"-i", "/t/tempo.txt", "-o", "/t/tempo.aln", "--outfmt=clustal", "--force"}));
    EXPECT_EQ(AlignerArguments(AlignerKind::Muscle, "/t/tempo.txt", "/t/tempo.aln"),
              (std::vector<std::string>{"-align", "/t/tempo.txt", "-output", "/t/tempo.aln"}));
    // MUSCLE writes aligned FASTA, so its result goes through the FASTA reader rather than the
    // Clustal one.
    EXPECT_EQ(OutputOf(AlignerKind::Muscle), AlignerOutput::AlignedFasta);
    EXPECT_EQ(OutputOf(AlignerKind::ClustalOmega), AlignerOutput::Clustal);
}

TEST(AlignedFasta, RowsComeWithTheirGapsAndAComparisonLine) {
    std::istringstream in(">un premier\nMK-V\nLA\n>deux\nmkav\n-a\n");
    TAlignment alignment;
    ASSERT_TRUE(ReadAlignedFasta(in, alignment).Ok());
    ASSERT_EQ(alignment.RowCount(), 2);
    // A label ends at the first space, so "un premier" becomes "un".
    EXPECT_EQ(alignment.rows[0].label, "un");
    // A record's residues run over several lines, which are joined.
    EXPECT_EQ(alignment.rows[0].residues, "MK-VLA");
    // Lower-case residues are read as upper case.
    EXPECT_EQ(alignment.rows[1].residues, "MKAV-A");
    // The type is guessed from the residues, here as protein.
    EXPECT_EQ(alignment.rows[0].type, SequenceType::Protein);
    EXPECT_EQ(alignment.comparisonLine.size(), 6u);
    std::istringstream empty("no record\n");
    EXPECT_EQ(ReadAlignedFasta(empty, alignment).reason, AlignmentReadReason::NoAlignment);
    // A failed read leaves the alignment as it was: the two rows of the earlier read remain.
    EXPECT_EQ(alignment.RowCount(), 2);
}

TEST(AlignedFasta, DamagedResultsAreRefusedOrReadWithoutHarm) {
    TAlignment alignment;
    // The length of 8 keeps the NUL byte in the stream; a NUL makes the text refused as not text.
    std::istringstream binary(std::string(">a\nMK\0V\n", 8));
    EXPECT_EQ(ReadAlignedFasta(binary, alignment).reason, AlignmentReadReason::NotText);
    // Rows of different lengths and a nameless record: read as they are, the
    // job then finds they are not the rows it wrote.
    std::istringstream ragged(">a\nMKVLA\n>b\nM\n>\nMK\n");
    ASSERT_TRUE(ReadAlignedFasta(ragged, alignment).Ok());
    ASSERT_EQ(alignment.RowCount(), 3);
    EXPECT_EQ(alignment.rows[1].residues, "M");
    EXPECT_EQ(alignment.rows[2].label, "");
    TAlignment untouched;
    // A missing file fails and the alignment given stays empty.
    EXPECT_FALSE(ReadAlignedFasta(std::filesystem::path("/no/such/muscle.afa"), untouched).Ok());
    EXPECT_EQ(untouched.RowCount(), 0);
}

std::string WithoutGaps(std::string text) {
    std::erase(text, '-');
    return text;
}

// Four named proteins of different lengths, so every aligner must insert gaps.
const char* const kProteins[][2] = {
    {"globine_a", "MVLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHFDLSHGSAQVKGHGKKVADALTNAVAHV"},
    {"globine_b", "MVHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESFGDLSTPDAVMGNPKVKAHGKKVLGAFSDGLAHL"},
    {"myoglobine", "MGLSDGEWQQVLNVWGKVEADIAGHGQEVLIRLFTGHPETLEKFDKFKHLKTEAEMKASEDLKKHGVTVLTALGAILK"},
    {"globine_c", "MVHLSGEEKSAVTALWGKVNVEEVGGEALGRLLVVYPWTQRFFESFGDLSSADAVMNNPKVKAHGKKVLDSFSNGMKHL"},
};

class RealAligner : public testing::TestWithParam<const char*> {};

TEST_P(RealAligner, GivesOneRowPerProteinWithItsResiduesUnchanged) {
    TSequenceSet set;
    for (const auto& [name, residues] : kProteins) {
        TSequenceGen protein;
        protein.name = name;
        protein.SetType(SequenceType::Protein);
        protein.residues = residues;
        // FillRow returns the row it filled, which is then checked so that every protein is
        // aligned.
        set.FillRow(set.Count(), protein).checked = true;
    }
    const AlignerChoice choice = *ParseAlignerChoice(GetParam());
    test::TempDir work;
    // The platform is told the aligner's kind, so that each program gets its own command line and
    // its result is read in its own format.
    PosixAlignerPlatform platform(AlignerProgramName(choice), work.path(), choice.kind);
    TAlignment alignment;
    const AlignResult result = AlignerCochees(set, alignment, platform, work.path());
    ASSERT_TRUE(result.Ok()) << GetParam() << ": " << result.text;
    ASSERT_EQ(alignment.RowCount(), 4);
    // The aligners may reorder the rows: each protein is found by its name.
    for (const auto& [name, residues] : kProteins) {
        int found = 0;
        for (const TAlignmentRow& row : alignment.rows) {
            if (row.label != name) continue;
            ++found;
            EXPECT_EQ(WithoutGaps(row.residues), residues) << GetParam() << " " << name;
            // All rows must come back with the same length.
            EXPECT_EQ(row.residues.size(), alignment.rows[0].residues.size()) << GetParam() << " " << name;
            EXPECT_EQ(row.type, SequenceType::Protein);
        }
        EXPECT_EQ(found, 1) << GetParam() << " " << name;
    }
}

// Circular molecules go through a second pass on the turned rows: each row
// is then its molecule read from another origin.
TEST_P(RealAligner, RealignsCircularDnaTurnedAboutTheCircle) {
    // Three named circular DNA sequences of equal length.
    const char* const plasmids[][2] = {
        {"plasa", "TTGACGTACGATCGATCGTAGCTAGCTAGCTACGATCGATCGATCGTACGTAGCTAGCATCGGGCATT"},
        {"plasb", "GCTAGCTAGCTACGATCGATCGATCGTACGTAGCTAGCATCGGGCATTTTGACGTACGATCGATCGTA"},
        {"plasc", "CGATCGATCGTACGTAGCTAGCATCGGGCATTTTGACGTACGATCGATCGTAGCTAGCTAGCTACGAT"},
    };
    TSequenceSet set;
    for (const auto& [name, residues] : plasmids) {
        TSequenceGen plasmid;
        plasmid.name = name;
        plasmid.SetType(SequenceType::Dna5to3);
        plasmid.circular = true;
        plasmid.residues = residues;
        set.FillRow(set.Count(), plasmid).checked = true;
    }
    const AlignerChoice choice = *ParseAlignerChoice(GetParam());
    test::TempDir work;
    PosixAlignerPlatform platform(AlignerProgramName(choice), work.path(), choice.kind);
    TAlignment alignment;
    const AlignResult result = AlignerCochees(set, alignment, platform, work.path());
    ASSERT_TRUE(result.Ok()) << GetParam() << ": " << result.text;
    ASSERT_EQ(alignment.RowCount(), 3);
    for (const auto& [name, residues] : plasmids) {
        const auto row = std::find_if(alignment.rows.begin(), alignment.rows.end(),
                                      [&](const TAlignmentRow& candidate) { return candidate.label == name; });
        ASSERT_NE(row, alignment.rows.end()) << GetParam() << " " << name;
        const std::string turned = WithoutGaps(row->residues);
        // The turned row keeps every base of its molecule.
        EXPECT_EQ(turned.size(), std::string(residues).size()) << GetParam() << " " << name;
        // A turned row is found within its sequence written twice, which shows it is the same
        // molecule read from another origin.
        EXPECT_NE((std::string(residues) + residues).find(turned), std::string::npos) << GetParam() << " " << name;
    }
}

// Each test runs once for ClustalW, Clustal Omega and MUSCLE, named as the choice parser reads
// them.
INSTANTIATE_TEST_SUITE_P(Aligners, RealAligner, testing::Values("clustalw", "clustalo", "muscle"));

} // namespace
} // namespace tavorix
