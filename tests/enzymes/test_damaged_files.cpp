/*
 * Feeds random bytes to the three enzyme-list readers: the own format, Seqaid and REBASE. Each
 * read must return without breaking, keep names and sites within their maximum sizes and store no
 * empty site. A second test checks that whatever the own-format reader keeps is written by
 * EcrireListeTvr and read back equal. Fixed seeds make every round reproducible.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "enzymes/own_format.h"
#include "enzymes/rebase_format.h"
#include "enzymes/seqaid_format.h"

namespace tavorix {
namespace {

// Arbitrary bytes, biased towards the characters the formats give meaning to.
std::string Garbage(std::mt19937& random, std::size_t size) {
    static const std::string kMeaningful = "0123456789,+-()/^ \r\nGATCN\x0B\x01Type II ENZYMES";
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = random() % 2 ? kMeaningful[random() % kMeaningful.size()] : static_cast<char>(random() % 256);
    return bytes;
}

TEST(DamagedFiles, ArbitraryBytesNeverBreakTheReaders) {
    std::mt19937 random(2026);
    for (int round = 0; round < 300; ++round) {
        // Sizes run from 0 to 399 bytes, so the empty input is among the rounds.
        const std::string bytes = Garbage(random, random() % 400);
        TListeEnz list;
        // The REBASE stream gets a type-section line and a blank line before the garbage, so the
        // garbage is read where enzyme records would follow.
        std::istringstream own(bytes), seqaid(bytes), rebase("Type II ENZYMES\n\n" + bytes);
        auto fieldsFit = [&list] {
            for (const TEnzymeRest& r : list) {
                EXPECT_LE(r.Nom.size(), kNomMax);
                EXPECT_LE(r.Site.size(), kSiteMax);
            }
        };
        (void)LireListeTvr(own, list);
        fieldsFit();
        (void)LireListeSeqaid(seqaid, list, 1);
        fieldsFit();
        (void)LireListeRebase(rebase, list, 1);
        fieldsFit();
        for (const TEnzymeRest& r : list)
            EXPECT_FALSE(r.Site.empty());
    }
}

TEST(DamagedFiles, OwnListWrittenAfterAnyReadReadsBackTheSame) {
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        // An 11-byte own-format header, then 2, 77, 152 or 227 random bytes.
        std::string bytes = std::string("\x0B\x01Tavorix E", 11) + Garbage(random, 2 + 75 * (random() % 4));
        TListeEnz list;
        std::istringstream in(bytes);
        (void)LireListeTvr(in, list);
        std::ostringstream out;
        ASSERT_TRUE(EcrireListeTvr(out, list).Ok());
        TListeEnz again;
        std::istringstream written(out.str());
        ASSERT_TRUE(LireListeTvr(written, again).Ok());
        // Whatever the first read kept, a write and a second read must reproduce it field for
        // field.
        EXPECT_EQ(again, list);
    }
}

} // namespace
} // namespace tavorix
