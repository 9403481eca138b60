// Damaged alignment files: real ClustalW texts and their Anagène rewrites
// cut at every line, rewritten with other line ends, and given lines of
// 100 MB. A read either succeeds with rows that begin the full ones, or
// fails with a message and leaves the alignment as it was.
#include <gtest/gtest.h>

#include <sstream>

#include "align/alg_format.h"
#include "align/aln_format.h"
#include "align/memo_template.h"
#include "support/damaged_text.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using Reader = AlignmentReadResult (*)(const std::string&, TAlignment&);

// Wraps the stream readers so that both formats fit the Reader pointer type, which takes the whole
// text.
AlignmentReadResult ReadAln(const std::string& text, TAlignment& alignment) {
    std::istringstream in(text);
    return LireAlignementAln(in, alignment);
}

AlignmentReadResult ReadAlg(const std::string& text, TAlignment& alignment) {
    std::istringstream in(text);
    return LireAlignementAlg(in, alignment);
}

// A named text paired with the reader for its format; the name becomes the suffix of each
// generated test.
struct AlignmentFile {
    const char* name;
    std::string text;
    Reader read;
};

// Builds an .alg text by reading a ClustalW file and writing it back; a failure in either step is
// only recorded by EXPECT, and whatever was written is returned.
std::string AlgOf(const std::filesystem::path& aln) {
    TAlignment alignment;
    EXPECT_TRUE(ReadAln(test::ReadFile(aln), alignment).Ok());
    std::ostringstream out;
    EXPECT_TRUE(EcrireAlignementAlg(out, alignment, false));
    return out.str();
}

// Three ClustalW texts are read as they are, and two are rewritten to the .alg format first.
std::vector<AlignmentFile> Files() {
    const auto examples = test::ExamplesDir(), data = test::TestDataDir() / "align";
    return {{"globines_aln", test::ReadFile(examples / "globines.aln"), ReadAln},
            {"clustalo_resno_aln", test::ReadFile(data / "dna_clustalo_resno.aln"), ReadAln},
            {"muscle_aln", test::ReadFile(data / "protein_muscle.aln"), ReadAln},
            {"globines_alg", AlgOf(examples / "globines.aln"), ReadAlg},
            {"rna_alg", AlgOf(data / "rna_clustalw2.aln"), ReadAlg}};
}

class MalformedAlignmentFile : public testing::TestWithParam<AlignmentFile> {};

TEST_P(MalformedAlignmentFile, AnyLineEndsGiveTheSameRows) {
    TAlignment original;
    ASSERT_TRUE(GetParam().read(GetParam().text, original).Ok());
    // Three rewrites: all CR, all LF, and one list mixing CRLF, LF and CR; each must give the same
    // labels and residues as the original.
    for (const auto& ends : std::vector<std::vector<std::string>>{{"\r"}, {"\n"}, {"\r\n", "\n", "\r"}}) {
        TAlignment rewritten;
        ASSERT_TRUE(GetParam().read(test::WithLineEnds(GetParam().text, ends), rewritten).Ok());
        ASSERT_EQ(rewritten.RowCount(), original.RowCount());
        for (int i = 0; i < original.RowCount(); ++i) {
            EXPECT_EQ(rewritten.rows[i].label, original.rows[i].label);
            EXPECT_EQ(rewritten.rows[i].residues, original.rows[i].residues);
        }
    }
}

// Cut at the start, the middle and the end of every line.
TEST_P(MalformedAlignmentFile, CutAnywhereGivesTheBeginningOrAFailure) {
    const std::string& text = GetParam().text;
    TAlignment full;
    ASSERT_TRUE(GetParam().read(text, full).Ok());
    std::size_t lineStart = 0;
    // For each newline at i, the text is cut at the line's start, its middle and just before the
    // newline, and lineStart then moves past it; the text after the last newline is never cut.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        for (std::size_t cut : {lineStart, (lineStart + i) / 2, i}) {
            TAlignment alignment;
            // A row placed beforehand shows whether a failed read left the alignment untouched.
            alignment.AddRow("gardée", "ACGT");
            const AlignmentReadResult result = GetParam().read(text.substr(0, cut), alignment);
            if (!result.Ok()) {
                EXPECT_FALSE(result.text.empty()) << cut;
                ASSERT_EQ(alignment.RowCount(), 1) << cut;
                EXPECT_EQ(alignment.rows[0].label, "gardée") << cut;
                continue;
            }
            // A partial read may give fewer rows and shorter residues, but each row must be a
            // prefix of the full read's row at the same index.
            ASSERT_LE(alignment.RowCount(), full.RowCount()) << cut;
            for (int r = 0; r < alignment.RowCount(); ++r) {
                const std::string& got = alignment.rows[r].residues;
                EXPECT_EQ(full.rows[r].residues.compare(0, got.size(), got), 0) << cut << " row " << r;
            }
        }
        lineStart = i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MalformedAlignmentFile, testing::ValuesIn(Files()),
                         [](const auto& info) { return std::string(info.param.name); });

// A title line of 100 MB and a residue line of 16 MB: read or refused, in
// one pass.
TEST(MalformedAlignmentStream, HundredMegabyteLines) {
    {
        // 100 MB of 'x' after "CLUSTAL " form the title line, then come two rows and the consensus
        // line; the read must still give both rows.
        test::RepeatedByteStream in("CLUSTAL ", 'x', test::kHundredMegabytes, "\n\na  ACGT\nb  ACGA\n    ***\n");
        TAlignment alignment;
        ASSERT_TRUE(LireAlignementAln(in, alignment).Ok());
        EXPECT_EQ(alignment.RowCount(), 2);
    }
    {
        // 16 MiB (16 << 20) of A make row a's residue line; either outcome is accepted, but a
        // failure must leave only the kept row.
        test::RepeatedByteStream in("CLUSTAL\n\na  ", 'A', std::size_t{16} << 20, "\nb  ACGA\n    ***\n");
        TAlignment alignment;
        alignment.AddRow("gardée", "ACGT");
        const AlignmentReadResult result = LireAlignementAln(in, alignment);
        EXPECT_EQ(alignment.RowCount(), result.Ok() ? 2 : 1);
    }
}

TEST(MalformedTemplate, NulBytesAreRefusedAndLineEndsDoNotMatter) {
    test::TempDir dir;
    std::vector<std::string> lines{"gardée"};
    // The explicit length of 19 (17 characters, the NUL and the newline) keeps the NUL byte in the
    // string, which a plain literal would cut off.
    test::WriteFile(dir / "nul.txt", std::string("Longueur $LongRef\0\n", 19));
    EXPECT_FALSE(ReadTemplateFile(dir / "nul.txt", lines).Ok());
    EXPECT_EQ(lines, std::vector<std::string>{"gardée"});
    // A CR, a CRLF, an LF and a last line without an end give four lines, and a successful read
    // replaces the kept content.
    test::WriteFile(dir / "mixed.txt", "un\rdeux\r\ntrois\nquatre");
    ASSERT_TRUE(ReadTemplateFile(dir / "mixed.txt", lines).Ok());
    EXPECT_EQ(lines, (std::vector<std::string>{"un", "deux", "trois", "quatre"}));
}

} // namespace
} // namespace tavorix

namespace tavorix {
namespace {

// Endless NUL bytes (a link to /dev/zero): refused at once, rows kept.
TEST(MalformedAlignmentStream, EndlessNulBytesAreRefusedAtOnce) {
    for (const bool aln : {true, false}) {
        // 1 << 60 NUL bytes, after a ClustalW header or alone for .alg: the test only ends if the
        // reader refuses them early.
        test::RepeatedByteStream in(aln ? "CLUSTAL\n\n" : "", '\0', std::size_t{1} << 60, "");
        TAlignment alignment;
        alignment.AddRow("gardée", "ACGT");
        const AlignmentReadResult result = aln ? LireAlignementAln(in, alignment) : LireAlignementAlg(in, alignment);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(alignment.RowCount(), 1);
    }
}

} // namespace
} // namespace tavorix
