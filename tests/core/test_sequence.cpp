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
