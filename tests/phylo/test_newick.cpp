// Newick names and numbers.
#include <gtest/gtest.h>

#include "phylo/newick.h"

namespace tavorix {
namespace {

struct NameCase {
    const char* name;
    const char* written;
};

class NewickNames : public ::testing::TestWithParam<NameCase> {};

// Blanks, tabs, colons, commas, parentheses, brackets and semicolons force quotes. Underscores,
// pipes and dots alone do not. Inside quotes an apostrophe is doubled, and an empty name becomes
// two apostrophes.
TEST_P(NewickNames, QuotedOnlyWhenNewickWouldReadThemOtherwise) {
    EXPECT_EQ(NewickName(GetParam().name), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewickNames,
                         ::testing::Values(NameCase{"HBA_HUMAN", "HBA_HUMAN"}, NameCase{"sp|P69905", "sp|P69905"},
                                           NameCase{"Homo sapiens", "'Homo sapiens'"}, NameCase{"a\tb", "'a\tb'"},
                                           NameCase{"NC_000011.10:5225464-5229395", "'NC_000011.10:5225464-5229395'"},
                                           NameCase{"x,y", "'x,y'"}, NameCase{"(x)", "'(x)'"}, NameCase{"[x]", "'[x]'"},
                                           NameCase{"a;b", "'a;b'"}, NameCase{"l'homme", "'l''homme'"},
                                           NameCase{"", "''"}));

struct NumberCase {
    double value;
    const char* written;
};

class SixDigits : public ::testing::TestWithParam<NumberCase> {};

// The default is six significant digits in plain decimal, with no exponent and no trailing zeros.
// For example, 1234567 gives 1234570, 99.999996 rounds to 100, 1e-7 gives 0.0000001, and minus
// zero gives "0".
TEST_P(SixDigits, PlainDecimalWithoutTrailingZeros) {
    EXPECT_EQ(FormatSignificant(GetParam().value), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Cases, SixDigits,
                         ::testing::Values(NumberCase{16.5, "16.5"}, NumberCase{2, "2"}, NumberCase{0, "0"},
                                           NumberCase{-0.0, "0"}, NumberCase{-1.5, "-1.5"},
                                           NumberCase{1.0 / 3, "0.333333"}, NumberCase{2.0 / 3, "0.666667"},
                                           NumberCase{0.000123456789, "0.000123457"}, NumberCase{1234567, "1234570"},
                                           NumberCase{99.999996, "100"}, NumberCase{1e-7, "0.0000001"},
                                           NumberCase{123456.7, "123457"}));

// The second argument sets the number of significant digits: 123.75 keeps four and becomes 123.8.
TEST(Newick, FourSignificantDigitsForThePicture) {
    EXPECT_EQ(FormatSignificant(123.75, 4), "123.8");
    EXPECT_EQ(FormatSignificant(12.25, 4), "12.25");
}

} // namespace
} // namespace tavorix
