#include <gtest/gtest.h>

#include <random>

#include "core/encoding.h"
#include "core/portions.h"
#include "core/sequence.h"

using namespace tavorix;

TEST(Sequence, EditsApplyInOrder) {
    TSequenceGen s;
    s.residues = "ACGT";
    EXPECT_EQ(s.CurrentResidues(), "ACGT");
    // The last edit lies past the stored length, which AddEdit refuses: the
    // rule of application is checked on the list itself.
    s.edits = {{EditKind::Substitution, 2, 'T'}, {EditKind::Insertion, 1, 'G'}, {EditKind::Deletion, 5, ' '}};
    EXPECT_EQ(s.CurrentResidues(), "GATG");
    s.UndoLastEdit();
    EXPECT_EQ(s.CurrentResidues(), "GATGT");
}

TEST(Sequence, ACopyHoldsTheCurrentResiduesOnce) {
    TSequenceGen source;
    source.residues = "ACGTACGT";
    source.edits = {{EditKind::Deletion, 1, ' '}, {EditKind::Insertion, 3, 'C'}};
    ASSERT_EQ(source.CurrentResidues(), "CGCTACGT");
    TSequenceGen copy;
    copy.Assign(source);
    EXPECT_EQ(copy.CurrentResidues(), "CGCTACGT");
    EXPECT_TRUE(copy.edits.empty());
}

TEST(Sequence, CurrentLengthFollowsEveryEditList) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 500; ++trial) {
        TSequenceGen s;
        s.residues = std::string(random() % 6, 'A');
        s.edits.resize(random() % 8);
        for (TEdit& edit : s.edits) // positions from 0 to beyond the end, as a mistaken caller could give
            edit = {static_cast<EditKind>(random() % 3), static_cast<std::int32_t>(random() % 10), 'C'};
        EXPECT_EQ(s.CurrentLength(), s.CurrentResidues().size()) << trial;
    }
}

TEST(Sequence, EditsOnlyOnDnaBelowTheStoredLength) {
    for (SequenceType type : {SequenceType::Rna, SequenceType::Protein}) {
        TSequenceGen s;
        s.residues = "ACGU";
        s.SetType(type);
        s.AddEdit({EditKind::Substitution, 1, 'A'});
        EXPECT_EQ(s.EditCount(), 0);
    }
    TSequenceGen s;
    s.residues = "ACGT";
    s.AddEdit({EditKind::Substitution, 4, 'A'});
    EXPECT_EQ(s.EditCount(), 0);
}

TEST(Sequence, GuessType) {
    EXPECT_EQ(TSequenceGen::GuessType("ACGU"), SequenceType::Rna);
    EXPECT_EQ(TSequenceGen::GuessType("ACGT"), SequenceType::Dna5to3);
    EXPECT_EQ(TSequenceGen::GuessType("ACGTE"), SequenceType::Protein);
    EXPECT_EQ(TSequenceGen::GuessType("NNNN"), SequenceType::Protein);
    EXPECT_EQ(TSequenceGen::GuessType(""), SequenceType::Dna5to3);
    EXPECT_EQ(TSequenceGen::GuessType("ACGTACGTRY"), SequenceType::Dna5to3);
}

namespace {

// The guess as a letter-by-letter tally: 2 for each base to the nucleic
// acids it may belong to, 1 to protein, 3 to protein for the other codes; a
// T sets RNA to -10000, a U DNA; a letter only proteins hold decides.
SequenceType TalliedType(std::string_view text) {
    long dna = 0, rna = 0, protein = 0;
    for (char c : text) {
        if (std::string_view("EFILOPQW").find(c) != std::string_view::npos) return SequenceType::Protein;
        if (std::string_view("ACG").find(c) != std::string_view::npos) {
            dna += 2, rna += 2, protein += 1;
        } else if (c == 'T') {
            dna += 2, protein += 1, rna = -10000;
        } else if (c == 'U') {
            rna += 2, protein += 1, dna = -10000;
        } else if (std::string_view("DHKMNRSVY").find(c) != std::string_view::npos) {
            protein += 3;
        }
    }
    if (dna >= rna) return dna >= protein ? SequenceType::Dna5to3 : SequenceType::Protein;
    return rna >= protein ? SequenceType::Rna : SequenceType::Protein;
}

} // namespace

// The guess over pieces is the tally of the text they make, whatever the
// cuts: texts rich in T and U near the end, ambiguity codes near the balance.
TEST(Sequence, TypeGuessOverPiecesIsTheTallyOfTheWholeText) {
    std::mt19937 random(27);
    const std::string_view alphabets[] = {"ACGT",    "ACGU",           "ACGTU",     "ACGUN",
                                          "ACGTNRY", "ACGTUNRYDHKMSV", "ACGTUNRYE", "AAAAAACGTUNRYBXZ-"};
    for (std::string_view alphabet : alphabets)
        for (int round = 0; round < 200; ++round) {
            std::string text(random() % 5000 + (round % 3 == 0 ? 5000 : 0), 'A');
            for (char& c : text)
                c = alphabet[random() % alphabet.size()];
            // A few texts end in a run of one letter after a lone T or U.
            if (round % 5 == 1 && !text.empty()) text.back() = round % 2 ? 'T' : 'U';
            TypeGuess guess;
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t piece = std::min<std::size_t>(random() % 200 + 1, text.size() - at);
                guess.Add(std::string_view(text).substr(at, piece));
                at += piece;
            }
            ASSERT_EQ(guess.Result(), TalliedType(text)) << alphabet << " " << round;
            ASSERT_EQ(TSequenceGen::GuessType(text), TalliedType(text)) << alphabet << " " << round;
        }
}

TEST(Sequence, SetTypeResetsTranslationState) {
    TSequenceGen s;
    s.SetFrameShift(2);
    s.SetType(SequenceType::Protein);
    s.SetLetterCode(1);
    EXPECT_EQ(s.FirstCodonNumber(), 4);
    EXPECT_EQ(s.FrameShift(), 0);
    EXPECT_EQ(s.LetterCode(), 1);
    s.SetType(SequenceType::Dna5to3);
    EXPECT_EQ(s.LetterCode(), 0);
}

TEST(Sequence, FindEnzymeOnlyOnDna5to3) {
    TSequenceGen s;
    TCoupEnzR enzyme;
    enzyme.Nom = "EcoRI";
    s.enzymes.push_back(enzyme);
    EXPECT_EQ(s.FindEnzyme("EcoRI"), 0);
    s.SetType(SequenceType::Dna3to5);
    EXPECT_EQ(s.FindEnzyme("EcoRI"), -1);
}

TEST(Sequence, BuildComparisonCountsResiduesWithoutGaps) {
    TSequenceGen s;
    s.BuildComparison("--AC-G", "  ** .");
    EXPECT_EQ(s.comparison.runs[ComparisonClass::Identical], (std::vector<TRun>{{1, 2}}));
    EXPECT_EQ(s.comparison.runs[ComparisonClass::Related], (std::vector<TRun>{{3, 3}}));
    EXPECT_TRUE(s.HasComparison());
}

struct PortionCase {
    const char* text;
    std::vector<TPortion> expected;
};

class Portions : public ::testing::TestWithParam<PortionCase> {};

TEST_P(Portions, ReadTheRanges) {
    std::vector<TPortion> list;
    const Outcome<PortionsReason> read = ParsePortions(GetParam().text, list);
    EXPECT_EQ(list, GetParam().expected);
    EXPECT_EQ(read.Ok(), !GetParam().expected.empty());
    EXPECT_EQ(read.text, read.Ok() ? "" : Fr("Erreur dans la définition des portions à copier"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Portions,
                         ::testing::Values(PortionCase{"2-5,8-10", {{2, 4, 1}, {8, 3, 5}}},
                                           PortionCase{" 3- 7", {{3, 5, 1}}}, PortionCase{"3 -7", {}},
                                           PortionCase{"5-2", {}}, PortionCase{"0-3", {}},
                                           PortionCase{"2-5,x-9,8-10", {{2, 4, 1}, {8, 3, 5}}},
                                           // Counts that would overflow are refused, not wrapped.
                                           PortionCase{"0-2147483647", {}},
                                           PortionCase{"1-2147483646,1-9", {{1, 2147483646, 1}}}));
