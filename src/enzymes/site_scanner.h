#pragma once
// Finds the sites of many enzymes in one pass over a sequence.
//
// Every distinct pattern (a site, or the reverse complement of a site that is
// not palindromic) is compiled into a run of bits of a 64-bit word; one
// shift-and step per residue advances all patterns of a word at once
// (bit-parallel matching). The letter compatibility table is precomputed per
// byte value from BaseCompatible, so the matches are exactly those of the
// letter-by-letter scan, ambiguity codes included. Patterns longer than a
// word fall back to the letter-by-letter scan.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/enzyme_records.h"

namespace tavorix {

class SiteScanner {
public:
    // bothStrands: also search the reverse complement of non-palindromic sites.
    SiteScanner(const std::vector<std::string>& sites, bool bothStrands);

    // For each site in constructor order, its site positions as ChercherSites
    // gives them: stored-strand starts (+k) increasing, then complementary-strand
    // starts (-k) increasing. Circular: a site spanning the end and the start of
    // the molecule is found once, at its first residue.
    std::vector<TTableauEntiers> Scan(std::string_view text, bool circular) const;

private:
    struct Pattern {
        std::string letters;  // upper case
        std::size_t wrap = 0; // residues of the molecule's start scanned again when circular
    };
    struct SiteIds {
        int forward = -1;
        int reverse = -1; // -1 when not searched
    };

    int AddPattern(std::string letters, std::size_t wrap);
    void Compile();
    void ScanBitParallel(std::string_view text, bool circular, std::vector<std::vector<std::int32_t>>& hits) const;

    std::vector<Pattern> patterns_;
    std::vector<SiteIds> sites_;
    std::vector<int> longPatterns_; // scanned letter by letter
    std::size_t words_ = 0;
    std::vector<std::uint64_t> startBits_;   // per word
    std::vector<std::uint64_t> endBits_;     // per word
    std::vector<std::uint64_t> letterMasks_; // [byte][word]
    std::vector<std::int32_t> patternAtEnd_; // [word * 64 + bit] -> pattern whose last letter is there
    std::size_t maxWrap_ = 0;
};

// Start positions (1-based) where pattern occurs in text, as the
// letter-by-letter scan finds them; circular texts are extended by their
// first `wrap` residues (at most the whole text).
std::vector<std::int32_t> ScanPatternLetterByLetter(std::string_view text, std::string_view pattern, std::size_t wrap,
                                                    bool circular);

} // namespace tavorix
