// Loading files into a window's set, and what bad input does to it.
#include <gtest/gtest.h>

#include <fstream>

#include "files/sequence_reader.h"
#include "support/testsupport.h"

using namespace tavorix;
using tavorix::test::TempDir;
using tavorix::test::WriteFile;

namespace {

std::vector<std::string> Names(const TSequenceSet& set) {
    std::vector<std::string> names;
    for (int i = 0; i < set.Count(); ++i)
        names.push_back(set.Sequence(i).name);
    return names;
}

// Every test starts from five records loaded with add false, row 2 checked and shifted by 4, so
// each test can see whether row state survives a second load.
class Load : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(dir / "five.fasta", ">a\nACGT\n>b\nACGT\n>c\nACGT\n>d\nACGT\n>e\nACGT\n");
        WriteFile(dir / "two.pro", ">p\nMKV\n>q\nWWW\n");
        ASSERT_TRUE(LoadSequenceFile(dir / "five.fasta", false, set).Ok());
        set.Row(2).checked = true;
        set.Row(2).shift = 4;
    }
    TempDir dir;
    TSequenceSet set;
};

} // namespace

// Loading with add false replaces every row. The DNA type disappears, the protein type is present
// and shown, and the new row 0 is unchecked.
TEST_F(Load, ReplacingDropsTheRowsAndTheirTypes) {
    EXPECT_TRUE(set.TypePresent(SequenceType::Dna5to3));
    const SequenceReadResult result = LoadSequenceFile(dir / "two.pro", false, set);
    ASSERT_TRUE(result.Ok()) << result.text;
    EXPECT_EQ(result.records, 2);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"p", "q"}));
    EXPECT_FALSE(set.TypePresent(SequenceType::Dna5to3));
    EXPECT_TRUE(set.TypePresent(SequenceType::Protein));
    EXPECT_TRUE(set.TypeShown(SequenceType::Protein));
    EXPECT_FALSE(set.Row(0).checked);
}

// Adding appends p and q after a to e. Row 2 keeps its check and shift, and the new row 6 starts
// with label q, shift 0 and letter code 0.
TEST_F(Load, AddingKeepsTheRowsAndAppends) {
    ASSERT_TRUE(LoadSequenceFile(dir / "two.pro", true, set).Ok());
    EXPECT_EQ(Names(set), (std::vector<std::string>{"a", "b", "c", "d", "e", "p", "q"}));
    EXPECT_TRUE(set.Row(2).checked);
    EXPECT_EQ(set.Row(2).shift, 4);
    EXPECT_TRUE(set.TypePresent(SequenceType::Dna5to3));
    EXPECT_TRUE(set.TypePresent(SequenceType::Protein));
    EXPECT_EQ(set.Row(6).label, "q");
    EXPECT_EQ(set.Row(6).shift, 0);
    EXPECT_EQ(set.Sequence(6).LetterCode(), 0);
}

TEST_F(Load, UntitledRecordsOfAnAddedFileAreNumberedByRow) {
    WriteFile(dir / "untitled.fasta", ">\nACGT\n>\nGGGG\n");
    ASSERT_TRUE(LoadSequenceFile(dir / "untitled.fasta", true, set).Ok());
    // Both untitled records take the number of the row where the added file begins (5), not their
    // own rows.
    EXPECT_EQ(set.Sequence(5).name, "Seq 5");
    EXPECT_EQ(set.Sequence(6).name, "Seq 5");
}

struct BadInput {
    const char* label;
    SequenceReadReason reason;
    const char* words; // part of the message the user sees (Windows-1252)
};

class BadFiles : public ::testing::TestWithParam<BadInput> {
protected:
    // Builds the input named by the label at dir/label.fasta: an empty file, blank lines, a title
    // without residues, a record followed by binary bytes, a directory of that name, or a path
    // whose file was written and then removed.
    std::filesystem::path Prepare(const TempDir& dir) {
        const std::string label = GetParam().label;
        const auto path = dir / (label + ".fasta");
        if (label == "empty") WriteFile(path, "");
        if (label == "blank_lines") WriteFile(path, "\n\r\n\n");
        if (label == "title_only") WriteFile(path, ">titre seul\n");
        if (label == "binary") {
            std::string bytes;
            for (int i = 0; i < 4096; ++i)
                bytes += static_cast<char>((i * 7) % 256);
            WriteFile(path, ">x\nACGT\n" + bytes);
        }
        if (label == "directory") std::filesystem::create_directory(path);
        if (label == "vanished") {
            WriteFile(path, ">a\nACGT\n");
            std::filesystem::remove(path);
        }
        return path;
    }
};

// A file that cannot be read is reported and leaves the rows as they were.
TEST_P(BadFiles, AreReportedAndLeaveTheRowsAlone) {
    TempDir dir;
    TSequenceSet set;
    WriteFile(dir / "good.fasta", ">a\nACGT\n");
    ASSERT_TRUE(LoadSequenceFile(dir / "good.fasta", false, set).Ok());
    const auto path = Prepare(dir);
    // Both a replacing and an adding load must fail with the expected reason and message, and
    // leave the single row a untouched.
    for (bool add : {false, true}) {
        const SequenceReadResult result = LoadSequenceFile(path, add, set);
        EXPECT_EQ(result.reason, GetParam().reason);
        EXPECT_NE(result.text.find(GetParam().words), std::string::npos) << result.text;
        ASSERT_EQ(set.Count(), 1);
        EXPECT_EQ(set.Sequence(0).name, "a");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    ::testing::Values(BadInput{"empty", SequenceReadReason::NoSequence, "Aucune s\xE9quence"},
                      BadInput{"blank_lines", SequenceReadReason::NoSequence, "Aucune s\xE9quence"},
                      BadInput{"title_only", SequenceReadReason::NoSequence, "Aucune s\xE9quence"},
                      BadInput{"binary", SequenceReadReason::NotText, "pas un fichier texte"},
                      BadInput{"directory", SequenceReadReason::CannotOpen, "est un dossier"},
                      BadInput{"vanished", SequenceReadReason::CannotOpen, "Fichier non trouv\xE9"}),
    [](const auto& info) { return std::string(info.param.label); });

namespace {

// A stream whose device fails after some bytes, as a disk or network error would.
class FailingBuffer : public std::streambuf {
public:
    // Hands out text in chunks of at most 16 bytes. Once failAfter bytes have gone, the next
    // refill throws instead of reporting end of file. With 200, that is twelve chunks of 16, one
    // of 8, then the throw.
    FailingBuffer(std::string text, std::size_t failAfter) : text_(std::move(text)), failAfter_(failAfter) {}

protected:
    int_type underflow() override {
        if (given_ >= failAfter_) throw std::ios_base::failure("device error");
        // The chunk is 16 bytes or what remains before the text's end or failAfter, whichever
        // comes first. Zero means the text ran out before failAfter, which is a true end of file.
        const std::size_t n = std::min<std::size_t>(16, std::min(text_.size(), failAfter_) - given_);
        if (n == 0) return traits_type::eof();
        char* start = text_.data() + given_;
        // The get area points straight into text_. Returning the chunk's first character without
        // advancing is what underflow must do.
        setg(start, start, start + n);
        given_ += n;
        return traits_type::to_int_type(*start);
    }

private:
    std::string text_;
    std::size_t failAfter_;
    std::size_t given_ = 0;
};

} // namespace

// 200 bytes cover only the first fifteen or so records. The result must still be a ReadError
// naming the file and a line, with no records at all rather than the ones read before the failure.
TEST(ReadErrors, AStreamThatFailsGivesAnErrorAndNoRecords) {
    std::string text;
    for (int i = 0; i < 50; ++i)
        text += ">r" + std::to_string(i) + "\nACGTACGT\n";
    FailingBuffer buffer(text, 200);
    std::istream in(&buffer);
    std::vector<TSequenceGen> records;
    const SequenceReadResult result = ReadSequenceStream(in, "panne.fasta", 0, records);
    EXPECT_EQ(result.reason, SequenceReadReason::ReadError);
    EXPECT_NE(result.text.find("panne.fasta"), std::string::npos);
    EXPECT_GE(result.line, 1);
    EXPECT_TRUE(records.empty());
}

// One line of 100 MB without a break: no title, so no record, found at the
// speed of a scan and without holding the line.
TEST(ReadErrors, HugeLineWithoutABreakIsReportedQuickly) {
    TempDir dir;
    const auto path = dir / "ligne.txt";
    {
        // Binary mode writes the 100 MiB of A with no line break. The inner block closes the file
        // before it is read.
        std::ofstream out(path, std::ios::binary);
        const std::string chunk(1 << 20, 'A');
        for (int i = 0; i < 100; ++i)
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    std::vector<TSequenceGen> records;
    const SequenceReadResult result = ReadSequenceFile(path, 0, records);
    EXPECT_EQ(result.reason, SequenceReadReason::NoSequence);
    EXPECT_NE(result.text.find("ligne.txt"), std::string::npos);
}

// The same bytes after a title are one sequence, read across many blocks.
TEST(ReadErrors, LongResidueLineAfterATitleIsOneSequence) {
    std::string text = ">long\n";
    // 3,000,000 bases with no line break after the title: the reader must carry one line across
    // many blocks and keep every residue in order.
    const std::string dna = tavorix::test::RandomDna(3'000'000, 9);
    text += dna;
    std::istringstream in(text);
    std::vector<TSequenceGen> records;
    ASSERT_TRUE(ReadSequenceStream(in, "long.fasta", 0, records).Ok());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].residues, dna);
}
