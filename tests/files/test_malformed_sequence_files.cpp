// Damaged sequence files: the real examples cut at every interesting point,
// rewritten with other line ends, and binary bytes far into a long record.
// Each gives the records the remaining text holds, or a clear failure.
#include <gtest/gtest.h>

#include "files/reading.h"
#include "support/damaged_text.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::ReadText;

struct Example {
    const char* file;
};

class MalformedSequenceFile : public testing::TestWithParam<Example> {
protected:
    std::string Text() const { return test::ReadFile(test::ExamplesDir() / GetParam().file); }
    std::string Name() const { return GetParam().file; }
};

void ExpectSameRecords(const std::vector<TSequenceGen>& a, const std::vector<TSequenceGen>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].residues, b[i].residues);
        EXPECT_EQ(a[i].Type(), b[i].Type());
        EXPECT_EQ(a[i].circular, b[i].circular);
    }
}

// CR alone (old Macintosh files), LF alone and every kind mixed in one file
// read exactly as the file's own line ends.
TEST_P(MalformedSequenceFile, AnyLineEndsGiveTheSameRecords) {
    const auto original = ReadText(Text(), Name());
    ASSERT_TRUE(original.result.Ok());
    for (const auto& ends : std::vector<std::vector<std::string>>{{"\r"}, {"\n"}, {"\r\n", "\n", "\r"}}) {
        const auto rewritten = ReadText(test::WithLineEnds(Text(), ends), Name());
        ASSERT_TRUE(rewritten.result.Ok());
        ExpectSameRecords(rewritten.records, original.records);
    }
}

// Cut just before, at and after every line end and in the middle of every
// line: the records before the cut are whole, the last one is a beginning of
// its full self, and a file cut before any residue says so.
TEST_P(MalformedSequenceFile, CutAnywhereKeepsWhatCameBefore) {
    const std::string text = Text();
    const auto full = ReadText(text, Name()).records;
    std::vector<std::size_t> cuts;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        for (std::size_t cut : {i - 1, i, i + 1, (lineStart + i) / 2})
            cuts.push_back(cut);
        lineStart = i + 1;
    }
    for (std::size_t cut : cuts) {
        const auto read = ReadText(text.substr(0, cut), Name());
        if (!read.result.Ok()) {
            EXPECT_EQ(read.result.reason, SequenceReadReason::NoSequence) << cut;
            EXPECT_FALSE(read.result.text.empty()) << cut;
            continue;
        }
        ASSERT_LE(read.records.size(), full.size()) << cut;
        for (std::size_t r = 0; r < read.records.size(); ++r) {
            const std::string& whole = full[r].residues;
            const std::string& got = read.records[r].residues;
            if (r + 1 < read.records.size())
                EXPECT_EQ(got, whole) << cut;
            else
                EXPECT_EQ(whole.compare(0, got.size(), got), 0) << cut;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, MalformedSequenceFile,
                         testing::Values(Example{"pPCP1.edi"}, Example{"pax6.fasta"}, Example{"mito_baleine.fasta"}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// A NUL byte 16 MB into a record, far past the first block, still makes
// the whole file a binary one: no record of it is kept.
TEST(MalformedSequenceStream, NulByteFarIntoALongRecordRefusesTheFile) {
    test::RepeatedByteStream in(">first\nACGT\n>long\n", 'A', std::size_t{16} << 20, std::string("C\0GT\n", 5));
    std::vector<TSequenceGen> records;
    const SequenceReadResult result = ReadSequenceStream(in, "long.fasta", 0, records);
    EXPECT_EQ(result.reason, SequenceReadReason::NotText);
    EXPECT_FALSE(result.text.empty());
    EXPECT_TRUE(records.empty());
}

// Title lines of 100 MB: the name keeps its first 25 characters and the
// records around it are read.
TEST(MalformedSequenceStream, HundredMegabyteTitleLine) {
    test::RepeatedByteStream in(">a\nACGT\n>", 'T', test::kHundredMegabytes, "\nGGCC\n>c\nTTAA\n");
    std::vector<TSequenceGen> records;
    ASSERT_TRUE(ReadSequenceStream(in, "titre.fasta", 0, records).Ok());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].name, std::string(25, 'T'));
    EXPECT_EQ(records[1].residues, "GGCC");
    EXPECT_EQ(records[2].residues, "TTAA");
}

} // namespace
} // namespace tavorix

namespace tavorix {
namespace {

// A name marker cut short names the sequence with the rest of its line; the
// comment lines after it stay in the description.
TEST(MalformedSequenceStream, UnclosedNameMarkerStopsAtItsLineEnd) {
    const auto read = test::ReadText(">titre\r\n; <Nom:coup\xE9\r\n; suite > fin\r\nACGT\r\n", "nom.fasta");
    ASSERT_TRUE(read.result.Ok());
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].name, "coup\xE9");
    EXPECT_NE(read.records[0].description.find("suite > fin"), std::string::npos);
}

} // namespace
} // namespace tavorix

namespace tavorix {
namespace {

// An endless stream of NUL bytes (a link to /dev/zero): refused at once.
TEST(MalformedSequenceStream, EndlessNulBytesAreRefusedAtOnce) {
    test::RepeatedByteStream in(">zero\n", '\0', std::size_t{1} << 60, "");
    std::vector<TSequenceGen> records;
    const SequenceReadResult result = ReadSequenceStream(in, "zero.fasta", 0, records);
    EXPECT_EQ(result.reason, SequenceReadReason::NotText);
    EXPECT_TRUE(records.empty());
}

} // namespace
} // namespace tavorix
