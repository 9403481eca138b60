#pragma once
// Bit-parallel matching of a set of patterns: each pattern is a run of bits
// of a 64-bit word, and one shift-and step per letter advances all the
// patterns of a word at once. The letter compatibility table is built per
// byte value from BaseCompatible, so the matches are exactly those of the
// letter-by-letter scan whatever the text holds (ambiguity codes, other
// letters). Patterns longer than a word are not placed here.
#include <cstdint>
#include <vector>

#include "enzymes/scan_patterns.h"

namespace tavorix {

class ShiftAndPatterns {
public:
    ShiftAndPatterns() = default;
    // ids: the patterns of the set (each 1 to 64 letters long).
    ShiftAndPatterns(const std::vector<ScanPattern>& patterns, const std::vector<int>& ids);

    bool Empty() const { return words_ == 0; }
    // Adds the 0-based starts in [first, last) where the set's patterns occur
    // (as 1-based positions), by increasing last letter.
    void Find(const ScannedText& text, std::size_t first, std::size_t last, FoundSites& out) const;

private:
    struct End {
        std::int32_t pattern = -1;
        std::uint32_t length = 0;
        std::size_t wrap = 0;
    };
    std::size_t words_ = 0;
    std::size_t longest_ = 0;
    std::vector<std::uint64_t> startBits_;   // per word
    std::vector<std::uint64_t> endBits_;     // per word
    std::vector<std::uint64_t> letterMasks_; // [byte][word]
    std::vector<End> ends_;                  // [word * 64 + bit]: the pattern whose last letter is there
};

// Is the pattern letter compatible with the text byte? BaseCompatible, from a table.
bool CompatibleByte(unsigned char pattern, unsigned char text);

} // namespace tavorix
