/*
 * Checks the copy options used by the sequence-copy dialog. The first test reads the default field
 * values of TCopyOptions. Validated must clamp the two numeric fields. PortionsAfterKey must
 * filter keystrokes into the portions text. CopyDialogHeight must return one of two heights from a
 * flag. The two parameterized suites each run one test body over a table of cases.
 */
#include <gtest/gtest.h>

#include "seqwindow/copy_options.h"

namespace tavorix {
namespace {

TEST(CopyOptions, StartWithTheDialogDefaults) {
    const TCopyOptions options;
    EXPECT_FALSE(options.allSequences);
    EXPECT_FALSE(options.whole);
    EXPECT_TRUE(options.interleaved);
    EXPECT_TRUE(options.numbered);
    EXPECT_EQ(options.charactersPerLine, 90);
    EXPECT_EQ(options.spacing, 10);
    EXPECT_EQ(options.portions, "");
}

// Each case pairs the numbers put into the options with the numbers Validated must return. The
// table holds characters per line to 30..200 and spacing to 5..20, so 29 becomes 30, 201 becomes
// 200, 4 becomes 5 and 1000000 becomes 20.
struct BoundsCase {
    int charactersPerLine, spacing;
    int expectedCharacters, expectedSpacing;
};

class CopyOptionBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(CopyOptionBounds, NumbersStayWithinTheirControls) {
    TCopyOptions options;
    options.charactersPerLine = GetParam().charactersPerLine;
    options.spacing = GetParam().spacing;
    // Validated returns a separate options value, and only its two clamped fields are read here.
    const TCopyOptions valid = Validated(options);
    EXPECT_EQ(valid.charactersPerLine, GetParam().expectedCharacters);
    EXPECT_EQ(valid.spacing, GetParam().expectedSpacing);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyOptionBounds,
                         ::testing::Values(BoundsCase{90, 10, 90, 10}, BoundsCase{29, 4, 30, 5},
                                           BoundsCase{201, 21, 200, 20}, BoundsCase{-5, 1000000, 30, 20}));

// Each case is one keystroke applied to the field text. Digits, '-', ',' and a blank are appended.
// Letters, '.' and tab leave the text unchanged. kBackspace drops the last character, and on empty
// text it gives empty text.
struct KeyCase {
    std::string before;
    char key;
    std::string after;
};

class PortionsField : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PortionsField, TakesOnlyItsCharacters) {
    EXPECT_EQ(PortionsAfterKey(GetParam().before, GetParam().key), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortionsField,
                         ::testing::Values(KeyCase{"", '2', "2"}, KeyCase{"2", '-', "2-"}, KeyCase{"2-5", ',', "2-5,"},
                                           KeyCase{"2-5,", ' ', "2-5, "}, KeyCase{"2-5", 'a', "2-5"},
                                           KeyCase{"2-5", '.', "2-5"}, KeyCase{"2-5", '\t', "2-5"},
                                           KeyCase{"2-5", kBackspace, "2-"}, KeyCase{"", kBackspace, ""}));

// The true flag gives a dialog 52 units taller than the false flag.
TEST(CopyOptions, DialogHeightFollowsThePortionsField) {
    EXPECT_EQ(CopyDialogHeight(true), 290);
    EXPECT_EQ(CopyDialogHeight(false), 238);
}

} // namespace
} // namespace tavorix
