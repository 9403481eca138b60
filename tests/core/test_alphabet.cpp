/*
 * Checks the alphabet helpers on short literals: complements and transcription, translation under
 * the universal and mitochondrial codes, conversion of amino-acid names, one-way base
 * compatibility and case-blind counts. Each test calls the functions directly and compares the
 * result with fixed values.
 */
#include <gtest/gtest.h>

#include "core/alphabet.h"

using namespace tavorix;

TEST(Alphabet, ComplementsDropCharactersWithoutPartner) {
    // Traced: g gives C, a gives T, T gives A and c gives G. The gap and the u have no DNA partner
    // and vanish, N stays N, and the output is upper case whatever the input case.
    EXPECT_EQ(Complement("gaTc-Nu"), "CTAGN");
    EXPECT_EQ(ReverseComplement("GAATTC"), "GAATTC");
    EXPECT_TRUE(IsPalindrome("gaattc"));
    EXPECT_FALSE(IsPalindrome("GAGTC"));
    EXPECT_EQ(ComplementaryRna("TACG"), "AUGC");
    // Only T changes: a lower-case t becomes an upper-case U, while the other letters keep their
    // case.
    EXPECT_EQ(Transcribe("AtgT"), "AUgU");
    EXPECT_EQ(ReverseTranscribe("AuGU"), "ATGT");
}

struct TranslationCase {
    const char* rna;
    GeneticCode code;
    bool oneLetter;
    const char* expected;
};

class Translation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(Translation, FollowsTheGeneticCode) {
    const auto& c = GetParam();
    EXPECT_EQ(TranslateRna(c.rna, c.oneLetter, c.code), c.expected);
}

// Traced: AUG UGG UGA AAA stops at UGA under the universal code, but the mitochondrial code reads
// UGA as Trp. AGA UAA gives nothing under the mitochondrial code. An N in the third place of CAN
// still yields Gln, while an N in the first place makes the whole result empty. The two bases left
// after AUG are ignored.
INSTANTIATE_TEST_SUITE_P(Cases, Translation,
                         ::testing::Values(TranslationCase{"AUGUGGUGAAAA", GeneticCode::Universal, false, "MetTrp"},
                                           TranslationCase{"AUGUGGUGAAAA", GeneticCode::Mitochondrial, false,
                                                           "MetTrpTrpLys"},
                                           TranslationCase{"AGAUAA", GeneticCode::Universal, false, "Arg"},
                                           TranslationCase{"AGAUAA", GeneticCode::Mitochondrial, false, ""},
                                           TranslationCase{"CANGCU", GeneticCode::Universal, false, "GlnAla"},
                                           TranslationCase{"NCCGCU", GeneticCode::Universal, false, ""},
                                           // Vertebrate mitochondrial code: AUA is Met.
                                           TranslationCase{"AUA", GeneticCode::Mitochondrial, false, "Met"},
                                           TranslationCase{"AUA", GeneticCode::Universal, false, "Ile"},
                                           TranslationCase{"AUGAA", GeneticCode::Universal, true, "M"}));

TEST(Alphabet, DnaTranslationAndAminoAcidNames) {
    // In ATG AAA TAG, the stop codon ends the protein and adds no letter. Unknown names such as
    // Xyz and letters such as B yield nothing, and OneToThree accepts lower case.
    EXPECT_EQ(TranslateDna("ATGAAATAG", true, GeneticCode::Universal), "MK");
    EXPECT_EQ(ThreeToOne("MetXyzLys"), "MK");
    EXPECT_EQ(OneToThree("mB"), "Met");
}

// The check is one-way, with the possibly ambiguous base first. So R accepts G but G does not
// accept R, N accepts any letter, even Z, and T and U count as different.
TEST(Alphabet, BaseCompatibilityDoesNotExpandTheSequence) {
    EXPECT_TRUE(BaseCompatible('R', 'G'));
    EXPECT_FALSE(BaseCompatible('G', 'R'));
    EXPECT_TRUE(BaseCompatible('N', 'Z'));
    EXPECT_FALSE(BaseCompatible('R', 'N'));
    EXPECT_TRUE(BaseCompatible('n', 'n'));
    EXPECT_FALSE(BaseCompatible('T', 'U'));
}

TEST(Alphabet, CountsIgnoreCase) {
    // Slot 0 gets both A and a. The six slots sum to seven, so X is counted too, and length counts
    // every character.
    const BaseCounts bases = CountBases("AaGcTuX");
    EXPECT_EQ(bases.counts, (std::array<long long, 6>{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(bases.length, 7);
    // Each of the four letters, whatever its case, lands in its own slot; z falls in slot 20.
    const AminoAcidCounts acids = CountAminoAcids("ArDz");
    EXPECT_EQ(acids.counts[0], 1);
    EXPECT_EQ(acids.counts[1], 1);
    EXPECT_EQ(acids.counts[2], 1);
    EXPECT_EQ(acids.counts[20], 1);
}
