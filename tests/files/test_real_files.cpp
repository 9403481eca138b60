// The example files and FASTA as other tools write it.
#include <gtest/gtest.h>

#include <sstream>

#include "files/sequence_reader.h"
#include "support/testsupport.h"

using namespace tavorix;
using tavorix::test::ExamplesDir;
using tavorix::test::RandomDna;
using tavorix::test::ReadFile;

namespace {

// The upper-cased letters of every line that is no title or comment.
std::string LettersAfterTitles(const std::string& text) {
    // getline splits on '\n' only, so CRLF lines keep a trailing '\r'. isalpha rejects it, as it
    // rejects digits and blanks, so the letters are the same whatever the line ends.
    std::string letters;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Residue lines of edited files begin with a blank rather than ';', so they are kept; only
        // the first character decides.
        if (line.empty() || line[0] == '>' || line[0] == ';') continue;
        // The cast to unsigned char keeps bytes above 0x7F, such as Latin-1 accents, from reaching
        // isalpha as negative values, which is undefined.
        for (char c : line)
            if (std::isalpha(static_cast<unsigned char>(c))) letters += static_cast<char>(std::toupper(c));
    }
    return letters;
}

// One example file and what reading it must give: its single record's name, type, circular flag
// and residue count.
struct ExampleCase {
    const char* file;
    const char* name;
    SequenceType type;
    bool circular;
    std::size_t length;
};

class Examples : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(Examples, ReadAsTheirAuthorsMeant) {
    const ExampleCase& c = GetParam();
    const auto path = ExamplesDir() / c.file;
    std::vector<TSequenceGen> records;
    const SequenceReadResult result = ReadSequenceFile(path, 0, records);
    ASSERT_TRUE(result.Ok()) << result.text;
    ASSERT_EQ(records.size(), 1u);
    const TSequenceGen& s = records[0];
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.Type(), c.type);
    EXPECT_EQ(s.circular, c.circular);
    EXPECT_EQ(s.geneticCode, GeneticCode::Universal);
    EXPECT_EQ(s.residues.size(), c.length);
    // Every letter outside title and comment lines must come back in order, so for these files the
    // reader may neither drop nor add a residue.
    EXPECT_EQ(s.residues, LettersAfterTitles(ReadFile(path)));
}

// The whale title is cut to its first 25 characters, "gi|5819095|ref|NC_001321."; the pax6 title
// is shorter and is kept whole.
INSTANTIATE_TEST_SUITE_P(Files, Examples,
                         ::testing::Values(ExampleCase{"pPCP1.edi", "pPCP1", SequenceType::Dna5to3, true, 9609},
                                           ExampleCase{"mito_baleine.fasta", "gi|5819095|ref|NC_001321.",
                                                       SequenceType::Dna5to3, false, 16398},
                                           ExampleCase{"pax6.fasta", "pax6 cDNA sequence", SequenceType::Dna5to3, false,
                                                       1698}));

struct ForeignFasta {
    const char* label;
    std::size_t width; // 0: one line per record
    const char* lineEnd;
    bool lowerCase;
    bool protein; // protein records ending with "*", as many tools write them
};

// Cuts the residues into lines of width characters, each followed by end, with a shorter last
// line: 10 residues at width 4 give lines of 4, 4 and 2. Width 0 puts everything on one line.
std::string Wrap(const std::string& residues, std::size_t width, const std::string& end) {
    if (width == 0) return residues + end;
    std::string out;
    for (std::size_t at = 0; at < residues.size(); at += width)
        out += residues.substr(at, width) + end;
    return out;
}

class OtherTools : public ::testing::TestWithParam<ForeignFasta> {};

TEST_P(OtherTools, FastaReadsWhateverTheLayout) {
    const ForeignFasta& c = GetParam();
    const std::string alphabet = c.protein ? "ARDNCEQGHILKMFPSTWYV" : "ACGT";
    std::vector<std::string> residues;
    std::string text;
    for (int i = 0; i < 3; ++i) {
        // Lengths 997, 1247 and 1497 are no multiple of 60, 70 or 80, so every wrapped record ends
        // with a short line.
        residues.push_back(RandomDna(static_cast<std::size_t>(997 + 250 * i), static_cast<unsigned>(i + 11), alphabet));
        // The star and the lower case exist only in the written text. The expected residues have
        // neither, so the reader must drop the '*' and upper-case the letters.
        std::string written = residues.back() + (c.protein ? "*" : "");
        if (c.lowerCase)
            for (char& ch : written)
                ch = static_cast<char>(std::tolower(ch));
        text += ">sp|P0" + std::to_string(i) + "|ENTRY_" + std::to_string(i) + " description " + c.lineEnd;
        text += Wrap(written, c.width, c.lineEnd);
    }
    std::istringstream in(text);
    std::vector<TSequenceGen> records;
    const SequenceReadResult result = ReadSequenceStream(in, "autre.fa", 0, records);
    ASSERT_TRUE(result.Ok()) << result.text;
    ASSERT_EQ(records.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].residues, residues[i]) << i;
        EXPECT_EQ(records[i].Type(), c.protein ? SequenceType::Protein : SequenceType::Dna5to3);
        // The name is the title's first 25 characters, blanks included: "sp|P00|ENTRY_0
        // descriptio".
        EXPECT_EQ(records[i].name, "sp|P0" + std::to_string(i) + "|ENTRY_" + std::to_string(i) + " descriptio");
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, OtherTools,
                         ::testing::Values(ForeignFasta{"w60_lf", 60, "\n", false, false},
                                           ForeignFasta{"w70_crlf", 70, "\r\n", false, false},
                                           ForeignFasta{"w80_lf_lower", 80, "\n", true, false},
                                           ForeignFasta{"unwrapped_crlf_lower", 0, "\r\n", true, false},
                                           ForeignFasta{"w60_protein_star", 60, "\n", false, true},
                                           ForeignFasta{"w80_crlf_protein_star", 80, "\r\n", false, true},
                                           ForeignFasta{"unwrapped_protein_lower", 0, "\n", true, true},
                                           ForeignFasta{"w70_cr_only", 70, "\r", false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
