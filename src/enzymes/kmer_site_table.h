#pragma once
// Finds many nucleotide sites in one pass over a text of A, C, G and T.
//
// The text is read as 2-bit codes; at each start, the next six letters index
// a table whose entry is the set (one bit per pattern) of the patterns whose
// first six letters, ambiguity codes included, fit them. Longer patterns
// intersect that set with the entry of each further block of six letters.
// Short patterns are thus found with a single lookup whatever their number,
// and a pattern's bits are exact: no letter is compared again. Starts whose
// letters are not all A, C, G or T (N, ambiguity codes, anything else) and the
// last starts of the text go to the bit-parallel scan, which handles every
// byte as the letter-by-letter scan does.
#include <cstdint>
#include <string_view>
#include <vector>

#include "enzymes/scan_patterns.h"
#include "enzymes/shift_and_patterns.h"

namespace tavorix {

class KmerSiteTable {
public:
    static constexpr std::size_t kBlock = 6;      // letters per lookup
    static constexpr std::size_t kMaxLength = 30; // five blocks: the codes of a window fit a 64-bit word

    // Patterns of 1 to kMaxLength letters, all nucleotide codes (A C G T and
    // the ambiguity codes, N included).
    static bool Eligible(std::string_view letters);

    KmerSiteTable() = default;
    // ids: eligible patterns.
    KmerSiteTable(const std::vector<ScanPattern>& patterns, const std::vector<int>& ids);

    // Adds the 0-based starts in [first, last) where the patterns occur (as
    // 1-based positions), increasing.
    void Find(const ScannedText& text, std::size_t first, std::size_t last, FoundSites& out) const;

private:
    // Every window [s, s + span_) for s in [first, last) lies in the text and holds only A, C, G, T.
    void FindClean(const ScannedText& text, std::size_t first, std::size_t last, FoundSites& out) const;

    std::size_t span_ = 0; // the longest pattern
    std::size_t words_ = 0;
    std::vector<std::uint8_t> blocks_;               // per word: the lookups its patterns need
    std::vector<std::int32_t> slotPatterns_;         // per bit: its pattern, or -1
    std::vector<std::size_t> firstWord_;             // per block: the first word that needs it
    std::vector<std::vector<std::uint64_t>> tables_; // per block: [code of the block][word - firstWord_]
    ShiftAndPatterns others_;                        // the same patterns, for the other starts
};

} // namespace tavorix
