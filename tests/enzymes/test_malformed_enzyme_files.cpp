// Damaged enzyme lists: files cut at every byte, absurd record counts, lines
// of any length. Each gives what the format can still say, or a failure with
// a message, and never reads or holds more than the file really contains.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "enzymes/own_format.h"
#include "enzymes/rebase_format.h"
#include "enzymes/seqaid_format.h"
#include "support/damaged_text.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

constexpr std::size_t kHeader = 13;

TListeEnz ThreeEnzymes() {
    TListeEnz list(3);
    const char* names[] = {"EcoRI", "BamHI", "HindIII"};
    const char* sites[] = {"GAATTC", "GGATCC", "AAGCTT"};
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].Nom = names[i];
        list[i].Site = sites[i];
        list[i].Longueur = 6;
        list[i].CoupAval = -5;
        list[i].DecalAval = 4;
    }
    return list;
}

std::string OwnBytes(const TListeEnz& list) {
    std::ostringstream out;
    EXPECT_TRUE(EcrireListeTvr(out, list).Ok());
    return out.str();
}

std::string WithCount(std::string bytes, unsigned count) {
    bytes[11] = static_cast<char>(count & 0xFF);
    bytes[12] = static_cast<char>(count >> 8);
    return bytes;
}

// Cut after every byte: the whole records before the cut are kept, and only
// the complete file reads without a failure.
TEST(MalformedOwnList, CutAtEveryByteKeepsTheWholeRecordsBeforeTheCut) {
    const TListeEnz full = ThreeEnzymes();
    const std::string bytes = OwnBytes(full);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        std::istringstream in(bytes.substr(0, cut));
        TListeEnz list;
        const EnzymeFileResult result = LireListeTvr(in, list);
        EXPECT_EQ(result.Ok(), cut == bytes.size()) << cut;
        if (!result.Ok()) {
            EXPECT_FALSE(result.text.empty()) << cut;
        }
        const std::size_t whole = cut < kHeader ? 0 : (cut - kHeader) / kTailleEnregistrement;
        ASSERT_EQ(list.size(), whole) << cut;
        for (std::size_t i = 0; i < whole; ++i)
            EXPECT_EQ(list[i], full[i]) << cut;
    }
}

// The count is a promise the reader does not trust: 65535 announced over
// two records reads two and fails, and garbage after the announced records
// is never read at all.
TEST(MalformedOwnList, CountIsCheckedAgainstWhatTheFileHolds) {
    TListeEnz list = ThreeEnzymes();
    list.pop_back();
    const std::string two = OwnBytes(list);
    {
        std::istringstream in(WithCount(two, 65535));
        TListeEnz list;
        const EnzymeFileResult result = LireListeTvr(in, list);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.line, 3);
        EXPECT_EQ(list.size(), 2u);
    }
    {
        std::istringstream in(WithCount(two, 1) + std::string(8 << 20, '\xFF'));
        TListeEnz list;
        EXPECT_TRUE(LireListeTvr(in, list).Ok());
        EXPECT_EQ(list.size(), 1u);
        EXPECT_EQ(static_cast<std::size_t>(in.tellg()), kHeader + kTailleEnregistrement);
    }
}

// A foreign file of any size given the list extension: at most the 65535
// records its first bytes can announce are decoded.
TEST(MalformedOwnList, LargeForeignFileIsReadOnlyAsFarAsItsCount) {
    test::TempDir dir;
    const auto path = dir / "faux.tvr";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string chunk(1 << 20, 'A');
        for (int i = 0; i < 8; ++i)
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    TListeEnz list;
    EXPECT_TRUE(LireListeTvr(path, list).Ok());
    EXPECT_EQ(list.size(), 0x4141u);
    EXPECT_EQ(list.front().Nom.size(), kNomMax);
}

const std::string kSeqaid = "; liste\r\n6,EcoRI,GAATTC,0\r\n6,BsaI,GGTCTC,+6,GAGACC,-6\r\n4,MboI,GATC,-1\r\n";
const std::string kRebase =
    "REBASE\nTYPE II ENZYMES\nEcoRI      G^AATTC\nBsaI       GGTCTC(1/5)\nBaeI       (10/15)ACNNNNGTAYC(12/7)\n"
    "TYPE III\n";

// Text lists cut at every byte read whatever whole lines remain, never more
// records than the complete file.
TEST(MalformedTextLists, CutAtEveryByteNeverGivesMoreThanTheWholeFile) {
    for (std::size_t cut = 0; cut <= kSeqaid.size(); ++cut) {
        std::istringstream in(kSeqaid.substr(0, cut));
        TListeEnz list;
        (void)LireListeSeqaid(in, list, 1);
        EXPECT_LE(list.size(), 3u) << cut;
    }
    for (std::size_t cut = 0; cut <= kRebase.size(); ++cut) {
        std::istringstream in(kRebase.substr(0, cut));
        TListeEnz list;
        const EnzymeFileResult result = LireListeRebase(in, list, 1);
        EXPECT_LE(list.size(), 3u) << cut;
        if (!result.Ok()) {
            EXPECT_FALSE(result.text.empty()) << cut;
        }
    }
}

// CR alone, LF alone and CR LF mixed in one file read like LF throughout;
// NUL bytes inside a line are dropped with the other control bytes.
TEST(MalformedTextLists, MixedLineEndsAndNulBytes) {
    auto read = [](const std::string& text, bool rebase) {
        std::istringstream in(text);
        TListeEnz list;
        (void)(rebase ? LireListeRebase(in, list, 1) : LireListeSeqaid(in, list, 1));
        return list;
    };
    const std::string rebaseMixed = "REBASE\rTYPE II ENZYMES\r\nEcoRI      G^AATTC\nBsaI       GGTCTC(1/5)\r"
                                    "BaeI       (10/15)ACNNNNGTAYC(12/7)\r\nTYPE III\r";
    EXPECT_EQ(read(rebaseMixed, true), read(kRebase, true));
    const char seqaidMixed[] = "; liste\r6,EcoRI,GAATTC,0\n6,BsaI,GGT\0CTC,+6,GAGACC,-6\r\n4,MboI,GATC,-1";
    EXPECT_EQ(read(std::string(seqaidMixed, sizeof seqaidMixed - 1), false), read(kSeqaid, false));
}

// A line of 100 MB without a break, between two good lines: the lines around
// it are still read and the long line is not held whole.
TEST(MalformedTextLists, HundredMegabyteLineBetweenGoodLines) {
    TListeEnz list;
    test::RepeatedByteStream seqaid("6,EcoRI,GAATTC,0\n", '7', test::kHundredMegabytes, "\n4,MboI,GATC,-1\n");
    (void)LireListeSeqaid(seqaid, list, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Nom, "MboI");
    test::RepeatedByteStream rebase("TYPE II ENZYMES\nEcoRI      G^AATTC\n", 'A', test::kHundredMegabytes,
                                    "\nMboI       ^GATC\n");
    (void)LireListeRebase(rebase, list, 1);
    ASSERT_GE(list.size(), 1u);
    EXPECT_EQ(list[0].Nom, "EcoRI");
    EXPECT_EQ(list.back().Nom, "MboI");
}

} // namespace
} // namespace tavorix

namespace tavorix {
namespace {

// A list that never ends its line (a link to an endless device) stops with
// a read error instead of reading for ever.
TEST(MalformedTextLists, EndlessLineStopsWithAReadError) {
    TListeEnz list;
    test::RepeatedByteStream seqaid("6,EcoRI,GAATTC,0\n", '\0', std::size_t{1} << 60, "");
    EXPECT_FALSE(LireListeSeqaid(seqaid, list, 1).Ok());
    test::RepeatedByteStream rebase("TYPE II ENZYMES\n", '7', std::size_t{1} << 60, "");
    EXPECT_FALSE(LireListeRebase(rebase, list, 1).Ok());
}

} // namespace
} // namespace tavorix
