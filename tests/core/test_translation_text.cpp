/*
 * Checks TranslationText, which turns a row's residues into amino-acid text that stands column for
 * column under its bases. The table runs the four translation modes, frame shifts, export, DNA
 * strands, protein rows and circular molecules. Each case is built by Make and run as its own
 * named instance. Separate tests check the frame shift and first codon number the call writes back
 * into the sequence, the mitochondrial code, the mapping from frame to shift, and the numbering of
 * modes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/translation_text.h"

using namespace tavorix;

namespace {

// Short names for the modes keep the table rows within reach of one line each.
constexpr auto kToFirstStop = TranslationModes::ToFirstStop;
constexpr auto kFirstOrf = TranslationModes::FirstOrf;
constexpr auto kToEnd = TranslationModes::ToEnd;
constexpr auto kSuccessiveOrfs = TranslationModes::SuccessiveOrfs;

// Expected text puts one space under each untranslated base and three under each stop codon shown.
// For example, "CCAUGAAAUGA" in first-ORF mode gives "  MetLys", and export drops the leading
// blanks.
struct TranslationTextCase {
    const char* label;
    SequenceType type;
    const char* residues;
    TranslationModes mode;
    int frameShift;
    bool exporting;
    bool circular;
    const char* expected;
};

// Mode and frame shift go through their setters, and the flags are copied straight into the
// fields.
TSequenceGen Make(const TranslationTextCase& c) {
    TSequenceGen s;
    s.SetType(c.type);
    s.residues = c.residues;
    s.SetTranslationMode(c.mode);
    s.SetFrameShift(c.frameShift);
    s.exportFlag = c.exporting;
    s.circular = c.circular;
    return s;
}

class TranslationTexts : public ::testing::TestWithParam<TranslationTextCase> {};

TEST_P(TranslationTexts, StandUnderTheirCodons) {
    TSequenceGen s = Make(GetParam());
    EXPECT_EQ(TranslationText(s), GetParam().expected);
}

// In successive_orfs, AUG gives Met; the stop UAA and the bases CC give five blanks; then AUGGGG
// gives MetGly. In circular_codon_split_by_origin, the ORF AUG AAA ends on GG and wraps onto the
// leading C, so GGC's "Gly" is split into "Gl" at the end and "y" in column 0. Exporting that case
// writes it whole first.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationTexts,
    ::testing::Values(
        TranslationTextCase{"to_first_stop", SequenceType::Rna, "AUGGCCUAAUAG", kToFirstStop, 0, false, false,
                            "MetAla"},
        TranslationTextCase{"to_end_shows_stops_as_blanks", SequenceType::Rna, "AUGGCCUAAUAG", kToEnd, 0, false, false,
                            "MetAla      "},
        TranslationTextCase{"first_orf", SequenceType::Rna, "CCAUGAAAUGA", kFirstOrf, 0, false, false, "  MetLys"},
        TranslationTextCase{"first_orf_export", SequenceType::Rna, "CCAUGAAAUGA", kFirstOrf, 0, true, false, "MetLys"},
        TranslationTextCase{"first_orf_none", SequenceType::Rna, "CCCUUU", kFirstOrf, 0, false, false, ""},
        TranslationTextCase{"successive_orfs", SequenceType::Rna, "AUGUAACCAUGGGGUAG", kSuccessiveOrfs, 0, false, false,
                            "Met     MetGly"},
        TranslationTextCase{"successive_orfs_export", SequenceType::Rna, "AUGUAACCAUGGGGUAG", kSuccessiveOrfs, 0, true,
                            false, "MetMetGly"},
        TranslationTextCase{"frame_two", SequenceType::Rna, "CAUGGCC", kToFirstStop, 1, false, false, " MetAla"},
        TranslationTextCase{"frame_two_export", SequenceType::Rna, "CAUGGCC", kToEnd, 1, true, false, "MetAla"},
        TranslationTextCase{"dna_strand", SequenceType::Dna5to3, "ATGAAATGA", kToFirstStop, 0, false, false, "MetLys"},
        TranslationTextCase{"dna_3to5_pairs_first", SequenceType::Dna3to5, "TACTTT", kToFirstStop, 0, false, false,
                            "MetLys"},
        TranslationTextCase{"shift_past_the_end", SequenceType::Rna, "AUG", kToFirstStop, 3, false, false, ""},
        TranslationTextCase{"empty", SequenceType::Rna, "", kToEnd, 0, false, false, ""},
        TranslationTextCase{"protein_three_letters", SequenceType::Protein, "MK", kToFirstStop, 0, false, false,
                            "MetLys"},
        // A circular molecule whose last frame runs off its end goes on
        // across the origin into the blank columns before the first start.
        TranslationTextCase{"circular_wraps", SequenceType::Rna, "GGCAUGAAAGGG", kFirstOrf, 0, false, true,
                            "GlyMetLysGly"},
        TranslationTextCase{"linear_does_not_wrap", SequenceType::Rna, "GGCAUGAAAGGG", kFirstOrf, 0, false, false,
                            "   MetLysGly"},
        TranslationTextCase{"circular_wrap_stops", SequenceType::Rna, "UAAGGAUGCCC", kFirstOrf, 0, false, true,
                            "     MetPro"},
        TranslationTextCase{"circular_codon_split_by_origin", SequenceType::Rna, "CAUGAAAGG", kFirstOrf, 0, false, true,
                            "yMetLysGl"},
        TranslationTextCase{"circular_split_codon_export", SequenceType::Rna, "CAUGAAAGG", kFirstOrf, 0, true, true,
                            "GlyMetLys"},
        TranslationTextCase{"circular_successive", SequenceType::Rna, "GCCAUGUAAAUGCCC", kSuccessiveOrfs, 0, false,
                            true, "AlaMet   MetPro"},
        TranslationTextCase{"circular_from_start_does_not_wrap", SequenceType::Rna, "AAAUAAGCCAUGCCC", kToFirstStop, 0,
                            false, true, "Lys"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace

// Translating writes back into the sequence. In first-ORF mode the frame shift moves to 2, where
// AUG begins in CCAUG. The first codon numbers expected are 1, 0 and 2 for the three runs.
TEST(TranslationText, SetsFrameShiftAndFirstCodon) {
    TSequenceGen s;
    s.SetType(SequenceType::Rna);
    s.residues = "CCAUGAAAUGA";
    s.SetTranslationMode(TranslationModes::FirstOrf);
    s.SetFrameShift(1); // modes 1 and 3 start from the first base whatever the frame
    (void)TranslationText(s);
    EXPECT_EQ(s.FrameShift(), 2);
    EXPECT_EQ(s.FirstCodonNumber(), 1);
    s.SetTranslationMode(TranslationModes::SuccessiveOrfs);
    (void)TranslationText(s);
    EXPECT_EQ(s.FirstCodonNumber(), 0);
    s.SetTranslationMode(TranslationModes::ToFirstStop);
    s.SetFrameShift(4);
    (void)TranslationText(s);
    EXPECT_EQ(s.FirstCodonNumber(), 2);
}

// With the mitochondrial code, AUA reads as Met and UGA as Trp, and the last codon AGA adds
// nothing to the text.
TEST(TranslationText, MitochondrialCodeAndOneLetterProteins) {
    TSequenceGen s;
    s.SetType(SequenceType::Rna);
    s.residues = "AUAUGAAGA";
    s.geneticCode = GeneticCode::Mitochondrial;
    EXPECT_EQ(TranslationText(s), "MetTrp");
    TSequenceGen p;
    p.SetType(SequenceType::Protein);
    p.residues = "MKV";
    // With letter code 1, a protein row is shown in its own one-letter residues.
    p.SetLetterCode(1);
    EXPECT_EQ(TranslationText(p), "MKV");
}

TEST(TranslationText, FramesCountFromTheFirstVisibleColumn) {
    // The shift is how many bases to skip so that the chosen frame, 1 to 3, begins at the first
    // visible column. The second argument is the row's displacement, and in these cases a move of
    // three columns brings the shift back to that of a row at rest.
    EXPECT_EQ(FrameShiftForFrame(1, 0), 0);
    EXPECT_EQ(FrameShiftForFrame(2, 0), 1);
    EXPECT_EQ(FrameShiftForFrame(3, 0), 2);
    EXPECT_EQ(FrameShiftForFrame(2, 1), 0);  // a row moved right by one: frame 2 skips no base
    EXPECT_EQ(FrameShiftForFrame(1, -1), 1); // moved left: its first visible base is the second
    EXPECT_EQ(FrameShiftForFrame(1, 3), 0);
}

// Modes are numbered 0 to 3; -1, 4 and 99 give no mode. The final loop checks the round trip for
// every listed mode.
TEST(TranslationModes, NumberedAsOnTheCommandLine) {
    const struct {
        int number;
        std::optional<TranslationModes> mode;
    } cases[] = {{-1, std::nullopt},   {0, kToFirstStop}, {1, kFirstOrf},    {2, kToEnd},
                 {3, kSuccessiveOrfs}, {4, std::nullopt}, {99, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(TranslationModeFromNumber(c.number), c.mode) << c.number;
        if (c.mode) {
            EXPECT_EQ(TranslationModeNumber(*c.mode), c.number);
        }
    }
    for (const TranslationModes mode : kTranslationModes)
        EXPECT_EQ(TranslationModeFromNumber(TranslationModeNumber(mode)), mode);
}
