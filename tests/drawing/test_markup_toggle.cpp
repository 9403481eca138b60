/*
 * Tests ToggleTag, which types or removes a markup tag in an edit as a format button goes down or
 * up, and ClosingTag, which derives the end tag from the opening one.
 */
#include <gtest/gtest.h>

#include "drawing/markup_toggle.h"

namespace tavorix {
namespace {

// before and after each hold the text, the selection start and the selection length.
struct ToggleCase {
    const char* what;
    TTextEdit before;
    const char* tag;
    bool down;
    TTextEdit after;
};

class MarkupToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(MarkupToggle, TypesOrRemovesTheTags) {
    const ToggleCase& c = GetParam();
    EXPECT_EQ(ToggleTag(c.before, c.tag, c.down), c.after) << c.what;
}

// Positions count characters: down at caret 1 inserts "<sup>" and moves the caret past it to 6. A
// wrapped selection keeps its length but starts after the opening tag. Each case is named by its
// index.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MarkupToggle,
    ::testing::Values(
        ToggleCase{"down at the caret", {"m2", 1, 0}, "<sup>", true, {"m<sup>2", 6, 0}},
        ToggleCase{"up at the caret", {"m<sup>2", 7, 0}, "<sup>", false, {"m<sup>2</sup>", 13, 0}},
        ToggleCase{"down over a selection wraps it", {"H2O", 1, 1}, "<sub>", true, {"H<sub>2</sub>O", 6, 1}},
        ToggleCase{"up over a wrapped selection unwraps it", {"H<sub>2</sub>O", 6, 1}, "<sub>", false, {"H2O", 1, 1}},
        ToggleCase{"up over an unwrapped selection changes nothing", {"abc", 1, 1}, "<b>", false, {"abc", 1, 1}},
        ToggleCase{"only the opening tag before", {"<i>ab", 3, 2}, "<i>", false, {"ab", 0, 2}},
        ToggleCase{"a caret past the end goes to the end", {"ab", 9, 4}, "<u>", true, {"ab<u>", 5, 0}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(MarkupToggle, ClosingTagPutsASlashAfterTheBracket) {
    EXPECT_EQ(ClosingTag("<b>"), "</b>");
    EXPECT_EQ(ClosingTag("<sup>"), "</sup>");
}

} // namespace
} // namespace tavorix
