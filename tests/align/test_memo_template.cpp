// The information text: variables, condition tags and repeated blocks.
#include <gtest/gtest.h>

#include "align/memo_template.h"
#include "core/data_files.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Three rows of 12 columns are compared with the default options; Text recomputes first, so option
// changes made by a test are seen.
struct Scene {
    TAlignment alignment;
    ComparisonResult result;
    ComparisonOptions options;
    Scene() {
        alignment.AddRow("reference", "--ACGTACGT--");
        alignment.AddRow("second", "AAACGTAC-T-C");
        alignment.AddRow("third", "--ACGTTCCT--");
        Compute();
    }
    void Compute() { EXPECT_TRUE(CompareAlignment(alignment, options, result)); }
    std::vector<std::string> Text(const std::vector<std::string>& lines) {
        Compute();
        return BuildInformationText(lines, alignment, result, options);
    }
};

TEST(MemoTemplate, AlignmentAndSequenceVariables) {
    Scene s;
    // Zone: columns 3 to 10 (common to all three spans).
    EXPECT_EQ(AlignmentVariableValues(s.alignment, s.result, s.options),
              (std::vector<std::string>{"12", "8", "8", "8", "1", "7", "12.50", "87.50", "reference"}));
    // Against the reference, "second" compares 7 columns (its gap facing G is
    // left out), "third" 8 with 2 differences.
    EXPECT_EQ(SequenceVariableValues(s.alignment, s.result, s.options, 1),
              (std::vector<std::string>{"second", "0", "0.00", "7", "100.00", "12", "1", "12", "2", "7"}));
    // Third differs from the reference at two of the zone's eight columns (A facing T, G facing
    // C): 2 and 25.00, then 6 identical and 75.00.
    EXPECT_EQ(SequenceVariableValues(s.alignment, s.result, s.options, 2),
              (std::vector<std::string>{"third", "2", "25.00", "6", "75.00", "8", "3", "10", "0", "8"}));
    // Counting gaps turns second's gap facing G into a difference: 1 of 8 compared columns is
    // 12.50, and 7 identical are 87.50.
    s.options.countGaps = true;
    s.Compute();
    EXPECT_EQ(SequenceVariableValues(s.alignment, s.result, s.options, 1),
              (std::vector<std::string>{"second", "1", "12.50", "7", "87.50", "12", "1", "12", "2", "8"}));
}

// A template, the resemblances option, and the lines expected back.
struct TagCase {
    const char* name;
    std::vector<std::string> lines;
    bool resemblances;
    std::vector<std::string> expected;
};

class MemoTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(MemoTags, BlocksKeptOrRemoved) {
    Scene s;
    s.options.resemblances = GetParam().resemblances;
    EXPECT_EQ(s.Text(GetParam().lines), GetParam().expected);
}

// With resemblances off, <IfDiff> keeps its content and <IfIdent> drops it, and the reverse with
// it on. A tag alone on a line removes that line when dropped and leaves it empty when kept, and
// an unclosed tag drops everything after it. A repeated block goes after the other lines, once per
// non-reference row, with unknown variables left as written. A second <ReptSeq> inside a block is
// kept as text and repeated, not expanded.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoTags,
    ::testing::Values(
        TagCase{"oneLineKept", {"avant <IfDiff>milieu</IfDiff> apres"}, false, {"avant milieu apres"}},
        TagCase{"oneLineRemoved", {"avant <IfDiff>milieu</IfDiff> apres"}, true, {"avant  apres"}},
        TagCase{"linesRemoved",
                {"a", "debut <IfIdent>x", "y", "z</IfIdent> fin", "b"},
                false,
                {"a", "debut ", " fin", "b"}},
        TagCase{"tagsAloneRemoved", {"a", "<IfIdent>", "y", "</IfIdent>", "b"}, false, {"a", "b"}},
        TagCase{"tagsAloneKept", {"a", "<IfIdent>", "y", "</IfIdent>", "b"}, true, {"a", "", "y", "", "b"}},
        TagCase{"unclosedRunsToTheEnd", {"a", "b <IfIdent> c", "d"}, false, {"a", "b "}},
        TagCase{"types", {"<IfProteic>P</IfProteic><IfNucleic>N</IfNucleic><IfAlDR>R</IfAlDR>"}, false, {"N"}},
        TagCase{"numbers", {"<IfNombre>n</IfNombre><IfPourcent>p</IfPourcent>"}, false, {"n"}},
        TagCase{"repeated",
                {"Ref $NomRefSeq", "<ReptSeq>", "- $NomSeqi : $NbIdSeqi ($PcIdSeqi) $NbVsTous", "</ReptSeq>", "fin"},
                false,
                {"Ref reference", "fin", "- second : 7 (100.00) $NbVsTous", "- third : 6 (75.00) $NbVsTous"}},
        TagCase{"repeatedWithConditions",
                {"<ReptSeq>", "$NomSeqi<IfDiff> d=$NbDiffSeqi</IfDiff><IfIdent> i=$NbIdSeqi</IfIdent>", "</ReptSeq>"},
                true,
                {"second i=7", "third i=6"}},
        TagCase{"nestedRepeatDoesNotGrow",
                {"<ReptSeq>", "<ReptSeq>", "x", "</ReptSeq>"},
                false,
                {"<ReptSeq>", "x", "<ReptSeq>", "x"}}),
    [](const auto& info) { return info.param.name; });

// "<IfKimura>" follows the correction where it applies (differences only),
// "<IfTrous>"/"<IfSansTrous>" the gap choice, "<IfNC>" a cell reading "NC".
TEST(MemoTemplate, TableConditions) {
    const std::vector<std::string> lines{"<IfKimura>K</IfKimura><IfTrous>T</IfTrous><IfSansTrous>S</IfSansTrous>"
                                         "<IfNC>N</IfNC>"};
    Scene s;
    // With the default options (no Kimura correction, gaps not counted) only <IfSansTrous> keeps
    // its letter.
    EXPECT_EQ(s.Text(lines), std::vector<std::string>{"S"});
    s.options.kimura = true;
    s.options.countGaps = true;
    EXPECT_EQ(s.Text(lines), std::vector<std::string>{"KT"});
    s.options.resemblances = true; // no correction of resemblances
    EXPECT_EQ(s.Text(lines), std::vector<std::string>{"T"});
    // Kimura undefined for a pair: p = 7/8, 1 - p - 0.2 p² < 0.
    s.alignment.rows[2].residues = "--TTTTTTTA--";
    s.options.resemblances = false;
    // The undefined pair's cell reads NC, so <IfNC> now keeps its N beside K and T.
    EXPECT_EQ(s.Text(lines), std::vector<std::string>{"KTN"});
}

// One RNA row among the default rows satisfies <IfAlDR> but neither <IfNucleic> nor <IfAlDRP>, two
// RNA rows satisfy <IfAlDRP>, and all-protein rows satisfy only <IfProteic>.
TEST(MemoTemplate, TypeConditions) {
    Scene s;
    s.alignment.rows[1].type = SequenceType::Rna;
    EXPECT_EQ(s.Text({"<IfNucleic>N</IfNucleic><IfAlDR>R</IfAlDR><IfAlDRP>P</IfAlDRP>"}),
              std::vector<std::string>{"R"});
    s.alignment.rows[2].type = SequenceType::Rna;
    EXPECT_EQ(s.Text({"<IfAlDRP>P</IfAlDRP>"}), std::vector<std::string>{"P"});
    for (auto& row : s.alignment.rows)
        row.type = SequenceType::Protein;
    EXPECT_EQ(s.Text({"<IfProteic>P</IfProteic><IfNucleic>N</IfNucleic>"}), std::vector<std::string>{"P"});
}

// Every variable name except indices 9 to 16, and every tag with its closing form, must occur in
// the shipped template. Filled for both resemblance settings, the text must keep no tag and no
// $Long variable, and it must name the second row.
TEST(MemoTemplate, ShippedTemplateUsesEveryVariableAndTag) {
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTemplateFile(test::SourceDir() / "data" / "Modele_Memo_Align.txt", lines).Ok());
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    for (std::size_t v = 0; v < TemplateVariables().size(); ++v) {
        if (v >= 9 && v <= 16) continue; // reserved, without value
        EXPECT_NE(all.find(TemplateVariables()[v].name), std::string::npos) << TemplateVariables()[v].name;
    }
    for (const char* tag : TemplateTags()) {
        EXPECT_NE(all.find(tag), std::string::npos) << tag;
        // tag + 1 skips the leading '<' so that "</" can be put in front of the rest.
        EXPECT_NE(all.find("</" + std::string(tag + 1)), std::string::npos) << tag;
    }
    Scene s;
    for (bool resemblances : {false, true}) {
        s.options.resemblances = resemblances;
        std::string text;
        for (const auto& line : s.Text(lines))
            text += line + "\n";
        EXPECT_EQ(text.find('<'), std::string::npos) << text;
        EXPECT_EQ(text.find("$Long"), std::string::npos) << text;
        EXPECT_NE(text.find("second"), std::string::npos);
    }
}

// A missing file gives CannotOpen with a message and leaves the lines as they were.
TEST(MemoTemplate, MissingTemplateIsAnError) {
    test::TempDir dir;
    std::vector<std::string> lines{"kept"};
    const TemplateReadResult result = ReadTemplateFile(dir / "none.txt", lines);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.reason, TemplateReadReason::CannotOpen);
    EXPECT_FALSE(result.text.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}

} // namespace
} // namespace tavorix
