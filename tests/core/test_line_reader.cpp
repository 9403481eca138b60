/*
 * Exercises LineReader over streams and over bytes in memory: line ends of each kind across block
 * boundaries, peeking, streaming long lines in pieces, byte accounting, control-byte rules, length
 * limits and read faults. The helpers read lines until AtEnd and record the fault and the line
 * count, so every source is compared on the same three results. The table of rules is read three
 * ways to show that the block size and the source leave the outcome unchanged.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/line_reader.h"
#include "support/damaged_text.h"

using namespace tavorix;

namespace {

// Everything one full read yields: the lines in order, the fault left at the end and the count
// that LinesRead reports.
struct Reading {
    std::vector<std::string> lines;
    LineFault fault = LineFault::None;
    long linesRead = 0;
};

// Fault and LinesRead are taken after the loop, once AtEnd holds, so they cover the whole read,
// including a fault that ended it early.
Reading ReadAll(LineReader& reader) {
    Reading reading;
    while (!reader.AtEnd())
        reading.lines.push_back(reader.ReadLine());
    reading.fault = reader.Fault();
    reading.linesRead = reader.LinesRead();
    return reading;
}

// blockSize goes to the reader along with the stream. A size of 1 makes every line end and every
// CR LF pair fall across separate blocks.
Reading ReadStream(const std::string& text, LineRules rules, std::size_t blockSize) {
    std::istringstream in(text);
    LineReader reader(in, rules, blockSize);
    return ReadAll(reader);
}

// Reads from memory through the string_view constructor, which takes no block size.
Reading ReadBytes(const std::string& text, LineRules rules) {
    LineReader reader(std::string_view(text), rules);
    return ReadAll(reader);
}

std::vector<std::string> AllLines(const std::string& text, std::size_t blockSize) {
    return ReadStream(text, {}, blockSize).lines;
}

} // namespace

// Every block size, down to one byte, splits lines and CR LF pairs
// differently; the lines must not change.
TEST(LineReader, LineEndsOfEveryKindAcrossBlockBoundaries) {
    // The text mixes CR LF, a lone CR, LF followed by CR LF, CR LF followed by LF, and a last line
    // without an end. Each of the two mixed pairs must give exactly one empty line.
    const std::string text = "one\r\ntwo\rthree\n\r\nfive\r\n\nseven";
    const std::vector<std::string> expected = {"one", "two", "three", "", "five", "", "seven"};
    // 1 << 20 is larger than the text, so a single read holds all of it.
    for (std::size_t block : {1, 2, 3, 4, 5, 7, 64, 1 << 20})
        EXPECT_EQ(AllLines(text, block), expected) << block;
}

TEST(LineReader, FinalLineEndAddsNoLine) {
    // A CR LF split across blocks of 2 must still count as one end, and an empty text gives no
    // line at all.
    EXPECT_EQ(AllLines("a\nb\n", 3), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(AllLines("a\r\n", 2), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(AllLines("", 4).empty());
}

TEST(LineReader, StreamsLongLinesInPiecesAndPeeksWithoutReading) {
    const std::string longLine(10000, 'A');
    std::istringstream in(">t\r\n" + longLine + "\r\n;c");
    LineReader source(in, {}, 256);
    // PeekFirst shows the first byte of the next line without consuming it.
    EXPECT_EQ(source.PeekFirst(), '>');
    EXPECT_EQ(source.ReadLine(), ">t");
    EXPECT_EQ(source.PeekFirst(), 'A');
    std::string joined;
    int pieces = 0;
    // Blocks of 256 bytes make the 10000-byte line arrive in several pieces. The streamed line
    // still counts in LinesRead, which ends at 3.
    source.StreamLine([&](std::string_view piece) {
        joined.append(piece);
        ++pieces;
    });
    EXPECT_EQ(joined, longLine);
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(source.ReadLine(), ";c");
    EXPECT_TRUE(source.AtEnd());
    // Past the end, PeekFirst gives '\0' and ReadLine gives an empty string.
    EXPECT_EQ(source.PeekFirst(), '\0');
    EXPECT_EQ(source.ReadLine(), "");
    EXPECT_EQ(source.LinesRead(), 3);
}

TEST(LineReader, KnowsTheBytesLeftAndSpotsNulBytes) {
    // The length argument keeps the NUL and the two bytes after it in the string.
    std::istringstream in(std::string("ab\ncd\0ef", 8));
    LineReader source(in, {}, 4);
    EXPECT_EQ(source.BytesLeft(), 8);
    EXPECT_EQ(source.ReadLine(), "ab");
    // Reading ab and its LF consumed 3 of the 8 bytes.
    EXPECT_EQ(source.BytesLeft(), 5);
    (void)source.ReadLine();
    EXPECT_EQ(source.Fault(), LineFault::NulByte);
}

namespace {

struct LineCase {
    const char* what;
    std::string text;
    LineRules rules;
    std::vector<std::string> lines;
    LineFault fault = LineFault::None;
};

class LineRulesTable : public testing::TestWithParam<LineCase> {};

// Sets only the control rule and lets NUL through; the other rules keep their defaults.
LineRules Control(ControlBytes control) { return {.control = control, .nulRefuses = false}; }

} // namespace

// Each case is read from a stream in one block, from a stream byte by byte
// and from bytes in memory: the three give the same lines and fault, except
// that a NUL refusing the text ends reading with its block, so byte by byte
// it stops earlier.
TEST_P(LineRulesTable, GivesTheLinesAndTheFault) {
    const LineCase& c = GetParam();
    // One block of kBlockSize bytes holds each text of the table.
    const Reading whole = ReadStream(c.text, c.rules, LineReader::kBlockSize);
    EXPECT_EQ(whole.lines, c.lines);
    EXPECT_EQ(whole.fault, c.fault);
    const Reading bytes = ReadBytes(c.text, c.rules);
    EXPECT_EQ(bytes.lines, c.lines);
    EXPECT_EQ(bytes.fault, c.fault);
    const Reading oneByOne = ReadStream(c.text, c.rules, 1);
    EXPECT_EQ(oneByOne.fault, c.fault);
    if (c.fault != LineFault::NulByte) {
        EXPECT_EQ(oneByOne.lines, c.lines);
    }
}

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// Traced: LF then CR counts as two ends. Bytes from 0x7F up are text even when control bytes are
// dropped. By default a NUL sets the fault, yet in one block its line and the next still come
// through. keepAtMost cuts a line, drops the rest and counts only kept bytes. giveUpPast accepts a
// line of exactly 4 bytes. The s suffix makes std::string literals so embedded NULs survive.
// "\x01\x02" is split from "abcd" because a hex escape would otherwise swallow the hex digits
// after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineRulesTable,
    testing::Values(
        LineCase{"empty_text", "", {}, Lines{}}, LineCase{"only_line_ends", "\r\n\r\r\n\n", {}, Lines{"", "", "", ""}},
        LineCase{"lf_then_cr_is_two_ends", "a\n\rb", {}, Lines{"a", "", "b"}},
        LineCase{"last_line_without_end", "a\r\nlast", {}, Lines{"a", "last"}},
        LineCase{"cr_at_the_very_end", "a\r", {}, Lines{"a"}},
        LineCase{"high_bytes_are_text", "Anag\xE8ne\x7F\xFF", Control(ControlBytes::Drop), Lines{"Anag\xE8ne\x7F\xFF"}},
        LineCase{"nul_refuses_the_text", "ab\ncd\0ef\ngh"s, {}, Lines{"ab", "cd\0ef"s, "gh"}, LineFault::NulByte},
        LineCase{"nul_kept_when_allowed", "a\0b\n"s, Control(ControlBytes::Keep), Lines{"a\0b"s}},
        LineCase{"control_bytes_kept", "a\tb\x01\x1F", {}, Lines{"a\tb\x01\x1F"}},
        LineCase{"control_bytes_dropped_but_tab", "a\tb\x01\0c\x1F"s, Control(ControlBytes::DropAllButTab),
                 Lines{"a\tbc"}},
        LineCase{"control_bytes_dropped", "a\tb\x01\0c\x1F\r\n\x02"s, Control(ControlBytes::Drop), Lines{"abc", ""}},
        LineCase{"long_line_cut", "abcdef\r\ngh", {.keepAtMost = 3}, Lines{"abc", "gh"}},
        LineCase{"cut_counts_kept_bytes",
                 "\x01\x02"
                 "abcd",
                 {.control = ControlBytes::Drop, .keepAtMost = 2},
                 Lines{"ab"}},
        LineCase{"line_at_the_limit", "abcd\nxyz", {.giveUpPast = 4}, Lines{"abcd", "xyz"}},
        // The line given up reads as empty, and nothing after it is read.
        LineCase{
            "line_past_the_limit", "abcd\nabcde\nz", {.giveUpPast = 4}, Lines{"abcd", ""}, LineFault::LineTooLong}),
    [](const auto& info) { return std::string(info.param.what); });

// A line that never ends (a link to an endless device) is given up as soon
// as it passes the limit, with the number of that line.
TEST(LineReader, EndlessLineIsGivenUpAtTheLimit) {
    // The limit is 8 << 20 bytes, 8 MiB. The second line comes back empty with LineTooLong, counts
    // in LinesRead and ends the reading.
    test::RepeatedByteStream endless("first\n", 'A', std::size_t{1} << 60, "");
    LineReader reader(endless, {.giveUpPast = std::size_t{8} << 20});
    EXPECT_EQ(reader.ReadLine(), "first");
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.Fault(), LineFault::LineTooLong);
    EXPECT_EQ(reader.LinesRead(), 2);
    EXPECT_TRUE(reader.AtEnd());
}

// Streamed and skipped lines hold no memory: the limit is not theirs.
TEST(LineReader, OnlyHeldLinesAreGivenUp) {
    // SkipLine and StreamLine pass lines far longer than 4 bytes without a fault, and ReadLine of
    // end, which is within the limit, then works normally.
    LineReader reader(std::string_view("title past the limit\nresidues past the limit\nend"), {.giveUpPast = 4});
    reader.SkipLine();
    std::string streamed;
    reader.StreamLine([&streamed](std::string_view piece) { streamed.append(piece); });
    EXPECT_EQ(streamed, "residues past the limit");
    EXPECT_EQ(reader.ReadLine(), "end");
    EXPECT_EQ(reader.Fault(), LineFault::None);
}

namespace {

// Serves its text, then fails as a damaged disk would.
class FailingBuffer : public std::streambuf {
public:
    // setg exposes the whole text as the get area, so reads are served from text_ until it runs
    // out. text_ is filled before setg points into it.
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    // Throws instead of reporting end of file, so the failure reaches the reader as an exception.
    int_type underflow() override { throw std::ios_base::failure("lecture impossible"); }

private:
    std::string text_;
};

} // namespace

// With blocks of 4, one and its LF arrive before the buffer fails, so the first line is read and
// ReadError becomes the fault.
TEST(LineReader, StreamFailureIsAReadError) {
    FailingBuffer buffer("one\ntwo");
    std::istream in(&buffer);
    LineReader reader(in, {}, 4);
    const Reading reading = ReadAll(reader);
    EXPECT_EQ(reading.fault, LineFault::ReadError);
    ASSERT_FALSE(reading.lines.empty());
    EXPECT_EQ(reading.lines.front(), "one");
}
