/*
 * Checks that the row sources behind the sequence view give, column for column, the same text that
 * TranslationText builds for the same sequence, across translation modes, frame shifts, strands,
 * genetic codes and circular molecules. Each case becomes a TSequenceGen that is copied twice. One
 * copy is translated whole. The other is read through TRowSources: once in full, then in growing
 * windows through LengthWithin, then again as a repaint would. Further tests repeat this on random
 * sequences, check TCodonReader directly against TranslateCodon and against its start and run
 * limits, and check that protein rows stay with their sequence when rows move or are deleted.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/alphabet.h"
#include "core/translation_text.h"
#include "seqwindow/codon_reader.h"
#include "seqwindow/row_sources.h"
#include "seqwindow/seq_view.h"
#include "support/testsupport.h"

using namespace tavorix;

namespace {

// Identity mapping given to TCodonReader as its character function, so the reader sees the bases
// exactly as they are stored.
char Same(char c) { return c; }

// Message sink whose Ask always answers yes and whose Show drops the text, so DeleteChecked goes
// ahead without anyone confirming.
struct YesToAll : UserMessages {
    void Show(const std::string&, MessageIcon) override {}
    bool Ask(const std::string&) override { return true; }
};

// The whole translation row read column by column through the row sources.
std::string ReadWhole(const TRowText& row) {
    std::string text;
    for (std::int64_t i = 0; i < row.Length(); ++i)
        text += row.At(i);
    return text;
}

// One parameterised case: label becomes the test name and is added to every failure message;
// frameShift is the value passed to SetFrameShift.
struct RowCase {
    const char* label;
    SequenceType type;
    const char* residues;
    TranslationModes mode;
    int frameShift;
    bool circular;
    GeneticCode code;
};

// gtest picks up this overload and prints a failing case by its label instead of its raw bytes.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.label; }

// The type is set before the residues and the mode before the frame shift; circular and
// geneticCode are plain fields written afterwards.
TSequenceGen Make(const RowCase& c) {
    TSequenceGen s;
    s.SetType(c.type);
    s.residues = c.residues;
    s.SetTranslationMode(c.mode);
    s.SetFrameShift(c.frameShift);
    s.circular = c.circular;
    s.geneticCode = c.code;
    return s;
}

// The row sources give, column for column, the text the whole translation
// builds, and leave the same frame shift and first codon number in the sequence.
void ExpectSameAsWholeText(const TSequenceGen& original, const std::string& label) {
    // Each copy is Assigned from the original and then gets its translation mode and frame shift
    // set again explicitly, so every copy starts from the original's mode and shift.
    const auto copy = [&original] {
        TSequenceGen s;
        s.Assign(original);
        s.SetTranslationMode(original.TranslationMode());
        s.SetFrameShift(original.FrameShift());
        return s;
    };
    // Separate copies are needed because translating can leave a different frame shift and first
    // codon number in the sequence; the checks below compare what each path leaves behind.
    TSequenceGen whole = copy();
    const std::string expected = TranslationText(whole);
    TSequenceGen shown = copy();
    TRowSources sources;
    EXPECT_EQ(ReadWhole(sources.Row(shown, RowKind::Protein)), expected) << label;
    EXPECT_EQ(shown.FrameShift(), whole.FrameShift()) << label;
    EXPECT_EQ(shown.FirstCodonNumber(), whole.FirstCodonNumber()) << label;
    // Read as a view does, a few columns at a time before the length is
    // known (a linear row reads its frames only as far as asked).
    for (const std::int64_t step : {1, 7, 50}) {
        TSequenceGen viewed = copy();
        TRowSources viewSources;
        const TRowText& row = viewSources.Row(viewed, RowKind::Protein);
        const auto size = static_cast<std::int64_t>(expected.size());
        // Example with 10 expected columns and step 7: the limits are 0, 7 and 14. At 7,
        // LengthWithin must answer 7 and columns 0 to 6 are checked; at 14 it must answer 10 and
        // columns 7 to 9 are checked. Running up to size + step makes the last limit lie past the
        // end.
        for (std::int64_t limit = 0; limit <= size + step; limit += step) {
            ASSERT_EQ(row.LengthWithin(limit), std::min(size, limit)) << label << " within " << limit;
            // Starting at limit - step checks only the columns that came newly within reach, so
            // each column is checked once.
            for (std::int64_t column = std::max<std::int64_t>(0, limit - step); column < std::min(size, limit);
                 ++column)
                ASSERT_EQ(row.At(column), expected[static_cast<std::size_t>(column)]) << label;
        }
        // Length is asked only after the partial reads, so the row has to complete its frames from
        // where the limited reads left off.
        EXPECT_EQ(row.Length(), size) << label;
    }
    // Asked again (a repaint), the kept row answers the same.
    shown.SetFrameShift(original.FrameShift());
    EXPECT_EQ(ReadWhole(sources.Row(shown, RowKind::Protein)), expected) << label;
    EXPECT_EQ(shown.FrameShift(), whole.FrameShift()) << label;
}

class TranslationRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(TranslationRows, AreTheWholeTranslation) { ExpectSameAsWholeText(Make(GetParam()), GetParam().label); }

constexpr auto kToFirstStop = TranslationModes::ToFirstStop;
constexpr auto kFirstOrf = TranslationModes::FirstOrf;
constexpr auto kToEnd = TranslationModes::ToEnd;
constexpr auto kSuccessiveOrfs = TranslationModes::SuccessiveOrfs;
constexpr auto kRna = SequenceType::Rna;
constexpr auto kUniversal = GeneticCode::Universal;
constexpr auto kMito = GeneticCode::Mitochondrial;

// The last lambda turns each label into the instance name, so labels must be unique and made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationRows,
    ::testing::Values(
        RowCase{"to_first_stop", kRna, "AUGGCCUAAUAG", kToFirstStop, 0, false, kUniversal},
        RowCase{"to_end", kRna, "AUGGCCUAAUAGC", kToEnd, 0, false, kUniversal},
        RowCase{"to_end_frame_three", kRna, "CCAUGGCCUAAUAGC", kToEnd, 2, false, kUniversal},
        RowCase{"shift_past_the_end", kRna, "AUG", kToFirstStop, 5, false, kUniversal},
        RowCase{"only_blanks_after_the_shift", kRna, "AU    ", kToEnd, 2, false, kUniversal},
        RowCase{"first_orf", kRna, "CCAUGAAAUGA", kFirstOrf, 0, false, kUniversal},
        RowCase{"first_orf_ignores_the_frame", kRna, "CCAUGAAAUGA", kFirstOrf, 2, false, kUniversal},
        RowCase{"no_start", kRna, "CCCUUUGGG", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"empty", kRna, "", kSuccessiveOrfs, 0, true, kUniversal},
        RowCase{"successive_in_other_frames", kRna, "AUGUAACCAUGGGGUAGAUGCC", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"start_inside_the_stop", kRna, "AUGUAUGAUGCCCUAA", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"lower_case", kRna, "ccaugaaauggccuga", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"ambiguous_third_base", kRna, "AUGCUNCCNUANGGG", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"unreadable_codon_ends_a_frame", kRna, "AUGGNAAUGCCCUAA", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"gaps_and_blanks", kRna, "AUG-CC AUGCCC", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"rna_with_t_is_not_read_as_u", kRna, "ATGAUGTTT", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"mitochondrial", kRna, "AUAUGAAGAAUGAUAUGA", kSuccessiveOrfs, 0, false, kMito},
        RowCase{"mitochondrial_to_end", kRna, "AUAUGAAGAAUGAUAUGA", kToEnd, 0, false, kMito},
        RowCase{"dna_strand", SequenceType::Dna5to3, "CCATGAAATGACC", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"dna_3to5_pairs_first", SequenceType::Dna3to5, "GGTACTTTACT", kSuccessiveOrfs, 0, false, kUniversal},
        // A U has no complement: that strand's RNA is shorter than the row.
        RowCase{"dna_3to5_with_u", SequenceType::Dna3to5, "GUGTACTTTACT", kSuccessiveOrfs, 0, false, kUniversal},
        RowCase{"circular_wraps", kRna, "GGCAUGAAAGGG", kFirstOrf, 0, true, kUniversal},
        RowCase{"circular_wrap_stops", kRna, "UAAGGAUGCCC", kFirstOrf, 0, true, kUniversal},
        RowCase{"circular_one_base_left", kRna, "CAUGAAAGG", kFirstOrf, 0, true, kUniversal},
        RowCase{"circular_two_bases_left", kRna, "UCAUGAAAGGG", kSuccessiveOrfs, 0, true, kUniversal},
        RowCase{"circular_split_codon_is_a_stop", kRna, "AAUGCCCUA", kFirstOrf, 0, true, kUniversal},
        RowCase{"circular_split_codon_would_cover_the_start", kRna, "AUGCCCCU", kFirstOrf, 0, true, kUniversal},
        RowCase{"circular_successive", kRna, "GCCAUGUAAAUGCCC", kSuccessiveOrfs, 0, true, kUniversal},
        RowCase{"circular_last_frame_stops", kRna, "GCCAUGUAAAUGCCCUGA", kSuccessiveOrfs, 0, true, kUniversal},
        RowCase{"circular_from_start", kRna, "AAAUAAGCCAUGCCC", kToFirstStop, 0, true, kUniversal}),
    [](const auto& info) { return std::string(info.param.label); });

// The fixed seed 19 repeats the same 400 rounds on every run: lengths 0 to 119, frame shifts 0 to
// 3, three strand types, both codes and both topologies.
TEST(TranslationRows, AreTheWholeTranslationOnRandomSequences) {
    std::mt19937 random(19);
    const SequenceType types[] = {SequenceType::Dna5to3, SequenceType::Dna3to5, SequenceType::Rna};
    for (int round = 0; round < 400; ++round) {
        // Mostly bases, now and then a lower-case one, an ambiguity, a gap or a blank.
        const std::string alphabet = round % 4 == 0 ? "ACGTUacgun- " : "ACGTACGTACGTAUG";
        TSequenceGen s;
        s.SetType(types[random() % 3]);
        s.residues = test::RandomDna(random() % 120, static_cast<unsigned>(round), alphabet);
        s.SetTranslationMode(kTranslationModes[random() % 4]);
        s.SetFrameShift(static_cast<int>(random() % 4));
        s.circular = random() % 2 == 0;
        s.geneticCode = random() % 2 == 0 ? GeneticCode::Universal : GeneticCode::Mitochondrial;
        ExpectSameAsWholeText(s, "round " + std::to_string(round));
        // The test stops at the first failing round, so the output shows a single case.
        if (HasFailure()) return;
    }
}

// The 13 characters include lower case, T, N, a blank, a gap and one byte above 127. All 13³ =
// 2197 triples are built, and for both codes Name at each triple's offset must equal
// TranslateCodon of the same three characters.
TEST(CodonReader, NamesEveryCodonAsTheTranslationDoes) {
    const std::string letters = "UCAGucagTN -\xE9";
    std::string bases;
    for (char first : letters)
        for (char second : letters)
            for (char third : letters)
                bases += {first, second, third};
    for (GeneticCode code : {GeneticCode::Universal, GeneticCode::Mitochondrial}) {
        const TCodonReader reader(bases, Same, code);
        // Stepping by 3 makes each index the start of exactly one built triple.
        for (std::size_t i = 0; i < bases.size(); i += 3)
            ASSERT_EQ(reader.Name(static_cast<std::int64_t>(i)),
                      TranslateCodon(std::string_view(bases).substr(i, 3), false, code))
                << bases.substr(i, 3);
    }
}

TEST(CodonReader, FindsStartsAndRunsWithinTheirLimits) {
    const std::string rna = "CCaugGCCUAAAUG";
    const TCodonReader reader(rna, Same, GeneticCode::Universal);
    // Indices: C0 C1 a2 u3 g4 G5 C6 C7 U8 A9 A10 A11 U12 G13. The lower-case aug at 2 counts as a
    // start. Searching from 3 reaches the AUG at 11. From 12, or from past the end, the answer is
    // -1.
    EXPECT_EQ(reader.FindStart(0), 2);
    EXPECT_EQ(reader.FindStart(3), 11);
    EXPECT_EQ(reader.FindStart(12), -1);
    EXPECT_EQ(reader.FindStart(100), -1);
    // From 2 the codons are aug, GCC and then UAA at 8, so the run ends where the stop begins.
    EXPECT_EQ(reader.RunEnd(2, 14), 8);   // Met Ala, then UAA
    EXPECT_EQ(reader.RunEnd(2, 7), 5);    // only whole codons before the limit
    EXPECT_EQ(reader.RunEnd(11, 14), 14); // runs to the end
    EXPECT_EQ(reader.RunEnd(12, 14), 12); // two bases left: no codon
}

// Rows translated by successive reading frames: moving or deleting rows keeps each
// translation with its own sequence.
TEST(TranslationRows, FollowTheirSequencesWhenRowsMoveOrGo) {
    // Four 90-base DNA sequences named "0" to "3", so the protein texts can be keyed by name
    // rather than by position.
    TSequenceSet set;
    for (int i = 0; i < 4; ++i) {
        TSequenceGen s;
        s.SetType(SequenceType::Dna5to3);
        s.residues = test::RandomDna(90, static_cast<unsigned>(100 + i));
        s.name = std::to_string(i);
        set.FillRow(i, s);
    }
    TSeqView view(set);
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(100 * 8);
    view.RowsChanged();
    view.ChooseTranslationMode(kSuccessiveOrfs);
    // Collects the text of every protein row, keyed by the name of the sequence it belongs to, so
    // each translation is still paired with its sequence after row positions change.
    const auto proteins = [&view] {
        std::map<std::string, std::string> byName;
        for (const TSeqRowPaint& row : view.Prepare().rows)
            if (row.kind == RowKind::Protein) byName[view.Set().Sequence(row.sequenceIndex).name] = row.text;
        return byName;
    };
    const std::map<std::string, std::string> before = proteins();
    // With rows 0 and 2 checked, each swaps with the row below it, so the order becomes 1, 0, 3, 2
    // and index 3 holds the sequence named "2".
    set.Row(0).checked = true;
    set.Row(2).checked = true;
    view.MoveCheckedDown();
    ASSERT_EQ(set.Sequence(3).name, "2");
    EXPECT_EQ(proteins(), before);
    YesToAll answers;
    // YesToAll confirms the deletion, so the rows that are still checked, named "0" and "2", are
    // removed; the mode is then chosen again and only the other two translations must remain,
    // unchanged.
    ASSERT_TRUE(view.DeleteChecked(answers));
    view.ChooseTranslationMode(kSuccessiveOrfs);
    std::map<std::string, std::string> kept = before;
    kept.erase("0");
    kept.erase("2");
    EXPECT_EQ(proteins(), kept);
}

} // namespace
