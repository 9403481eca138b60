/*
 * Checks that LineSource, reading a stream in blocks of a chosen size, returns the same lines
 * whatever the block size, with CR, LF and CR LF endings removed. Callers loop on AtEnd and
 * ReadLine. PeekFirst looks ahead without consuming, StreamLine hands over one long line in
 * pieces, and BytesLeft, LinesRead and SawNul report progress.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "files/line_source.h"

using namespace tavorix;

namespace {

// Block sizes down to 1 force line ends, and the two bytes of CR LF, to fall across block
// boundaries.
std::vector<std::string> AllLines(const std::string& text, std::size_t blockSize) {
    std::istringstream in(text);
    LineSource source(in, blockSize);
    std::vector<std::string> lines;
    while (!source.AtEnd())
        lines.push_back(source.ReadLine());
    return lines;
}

} // namespace

// Every block size, down to one byte, splits lines and CR LF pairs
// differently; the lines must not change.
TEST(LineSource, LineEndsOfEveryKindAcrossBlockBoundaries) {
    // The LF after three followed by CR LF gives the empty fourth line. The final seven has no
    // line end and still counts.
    const std::string text = "one\r\ntwo\rthree\n\r\nfive\r\n\nseven";
    const std::vector<std::string> expected = {"one", "two", "three", "", "five", "", "seven"};
    for (std::size_t block : {1, 2, 3, 4, 5, 7, 64, 1 << 20})
        EXPECT_EQ(AllLines(text, block), expected) << block;
}

TEST(LineSource, FinalLineEndAddsNoLine) {
    EXPECT_EQ(AllLines("a\nb\n", 3), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(AllLines("a\r\n", 2), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(AllLines("", 4).empty());
}

TEST(LineSource, StreamsLongLinesInPiecesAndPeeksWithoutReading) {
    const std::string longLine(10000, 'A');
    std::istringstream in(">t\r\n" + longLine + "\r\n;c");
    LineSource source(in, 256);
    EXPECT_EQ(source.PeekFirst(), '>');
    EXPECT_EQ(source.ReadLine(), ">t");
    EXPECT_EQ(source.PeekFirst(), 'A');
    std::string joined;
    int pieces = 0;
    source.StreamLine([&](std::string_view piece) {
        joined.append(piece);
        ++pieces;
    });
    EXPECT_EQ(joined, longLine);
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(source.ReadLine(), ";c");
    EXPECT_TRUE(source.AtEnd());
    EXPECT_EQ(source.PeekFirst(), '\0');
    EXPECT_EQ(source.ReadLine(), "");
    EXPECT_EQ(source.LinesRead(), 3);
}

TEST(LineSource, KnowsTheBytesLeftAndSpotsNulBytes) {
    std::istringstream in(std::string("ab\ncd\0ef", 8));
    LineSource source(in, 4);
    EXPECT_EQ(source.BytesLeft(), 8);
    EXPECT_EQ(source.ReadLine(), "ab");
    // Reading ab and its LF used 3 of the 8 bytes.
    EXPECT_EQ(source.BytesLeft(), 5);
    (void)source.ReadLine();
    EXPECT_TRUE(source.SawNul());
}
