/*
 * Tests ParseMarkupLine, which splits one line into runs that each carry style flags and a script
 * position, and StripMarkup, which drops tags and keeps the text. Only exact lower-case tags
 * count; anything else, stray brackets included, stays as text. The TMarkupState passed in carries
 * open tags from one line to the next, so a text of several lines is parsed with one state.
 */
#include <gtest/gtest.h>

#include "drawing/dessin.h"
#include "drawing/markup.h"

namespace tavorix {
namespace {

using S = ScriptPosition;

struct MarkupCase {
    const char* line;
    std::vector<TTextRun> runs;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, SplitsIntoStyledRuns) {
    // A fresh state for each case, so no tag carries over between rows of the table.
    TMarkupState state;
    EXPECT_EQ(ParseMarkupLine(GetParam().line, state), GetParam().runs);
}

// Tags need not nest: closing b while i is open leaves italic on. A line holding only a tag gives
// no runs at all.
INSTANTIATE_TEST_SUITE_P(
    Lines, Markup,
    ::testing::Values(MarkupCase{"plain", {{"plain", {}}}},
                      MarkupCase{"H<sub>2</sub>O", {{"H", {}}, {"2", {0, S::Subscript}}, {"O", {}}}},
                      MarkupCase{"m<sup>2</sup>", {{"m", {}}, {"2", {0, S::Superscript}}}},
                      MarkupCase{"a < b", {{"a < b", {}}}},
                      MarkupCase{"<B>x</B>", {{"<B>x</B>", {}}}}, // tags are lower case
                      MarkupCase{"< b>", {{"< b>", {}}}},
                      MarkupCase{"<b>gras <i>et</b> penché</i>",
                                 {{"gras ", {kFontBold, S::Normal}},
                                  {"et", {kFontBold | kFontItalic, S::Normal}},
                                  {" penché", {kFontItalic, S::Normal}}}},
                      MarkupCase{"<u>", {}},
                      // Size does not nest: any closing script tag restores the base size.
                      MarkupCase{"a<sup>b<sub>c</sup>d",
                                 {{"a", {}}, {"b", {0, S::Superscript}}, {"c", {0, S::Subscript}}, {"d", {}}}},
                      MarkupCase{"x<", {{"x<", {}}}}));

TEST(Markup, AnOpenTagStaysInForceOnTheNextLine) {
    TMarkupState state;
    ParseMarkupLine("<b>titre", state);
    EXPECT_EQ(state.style, kFontBold);
    EXPECT_EQ(ParseMarkupLine("suite", state), (std::vector<TTextRun>{{"suite", {kFontBold, S::Normal}}}));
}

// Recognised tags vanish, but "a<b" has no closing bracket and stays as written.
TEST(Markup, StripKeepsOnlyText) { EXPECT_EQ(StripMarkup("CO<sub>2</sub> <b>et</b> a<b"), "CO2 et a<b"); }

} // namespace
} // namespace tavorix
