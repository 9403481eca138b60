/*
 * Compiles a set of patterns into 64-bit words for a shift-and scan and reports their occurrences
 * to FoundSites. The constructor packs each pattern into consecutive bits of one word. It also
 * builds one mask per byte value and word from CompatibleByte. Find then advances every word once
 * per text letter and reads the finished patterns off their end bits.
 */
#include "enzymes/shift_and_patterns.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/alphabet.h"

namespace tavorix {
namespace {

constexpr std::size_t kWordBits = 64;
constexpr std::size_t kByteValues = 256;

} // namespace

bool CompatibleByte(unsigned char pattern, unsigned char text) {
    // Compiling hundreds of sites asks for every letter against every byte value.
    static const std::vector<bool> table = [] {
        std::vector<bool> compatible(kByteValues * kByteValues);
        for (std::size_t p = 0; p < kByteValues; ++p)
            for (std::size_t t = 0; t < kByteValues; ++t)
                compatible[p * kByteValues + t] = BaseCompatible(static_cast<char>(p), static_cast<char>(t));
        return compatible;
    }();
    return table[pattern * kByteValues + text];
}

ShiftAndPatterns::ShiftAndPatterns(const std::vector<ScanPattern>& patterns, const std::vector<int>& ids) {
    struct Placement {
        int pattern;
        std::size_t word, offset;
    };
    std::vector<Placement> placements;
    // Starting full makes the first pattern open word 0, so words_ becomes 1.
    std::size_t used = kWordBits;
    for (int id : ids) {
        const std::size_t length = patterns[id].letters.size();
        if (length == 0 || length > kWordBits) continue;
        // Patterns never straddle words. With lengths 30, 30 and 6, the first two fill word 0 at
        // offsets 0 and 30; the 6 would reach bit 66, so it opens word 1 at offset 0.
        if (used + length > kWordBits) {
            ++words_;
            used = 0;
        }
        placements.push_back({id, words_ - 1, used});
        used += length;
        longest_ = std::max(longest_, length);
    }
    startBits_.assign(words_, 0);
    endBits_.assign(words_, 0);
    letterMasks_.assign(kByteValues * words_, 0);
    ends_.assign(words_ * kWordBits, End{});
    for (const Placement& place : placements) {
        const ScanPattern& pattern = patterns[place.pattern];
        const std::string& letters = pattern.letters;
        const std::size_t last = place.offset + letters.size() - 1;
        startBits_[place.word] |= std::uint64_t{1} << place.offset;
        endBits_[place.word] |= std::uint64_t{1} << last;
        ends_[place.word * kWordBits + last] = {place.pattern, static_cast<std::uint32_t>(letters.size()),
                                                pattern.wrap};
        // Each byte's mask has bit offset + i set when letter i accepts that byte, so one AND
        // filters all the patterns of a word.
        for (std::size_t byte = 0; byte < kByteValues; ++byte)
            for (std::size_t i = 0; i < letters.size(); ++i)
                if (CompatibleByte(static_cast<unsigned char>(letters[i]), static_cast<unsigned char>(byte)))
                    letterMasks_[byte * words_ + place.word] |= std::uint64_t{1} << (place.offset + i);
    }
}

void ShiftAndPatterns::Find(const ScannedText& text, std::size_t first, std::size_t last, FoundSites& out) const {
    if (words_ == 0 || first >= last) return;
    // The last letter an occurrence starting before `last` can end on.
    const std::size_t stop = std::min(text.Size(), last + longest_ - 1);
    // Up to eight words (512 pattern bits), the state lives on the stack; larger sets use a heap
    // vector.
    std::array<std::uint64_t, 8> small{};
    std::vector<std::uint64_t> large;
    std::uint64_t* state = small.data();
    if (words_ > small.size()) {
        large.assign(words_, 0);
        state = large.data();
    }
    // The state starts empty at first, so no occurrence starting before first can complete.
    for (std::size_t end = first; end < stop; ++end) {
        const auto letter = static_cast<unsigned char>(text.At(end));
        const std::uint64_t* masks = &letterMasks_[letter * words_];
        for (std::size_t w = 0; w < words_; ++w) {
            // A bit shifted out of one pattern's last position lands on the next pattern's first
            // bit. startBits_ sets that bit anyway, so patterns sharing a word do not leak into
            // each other.
            const std::uint64_t active = ((state[w] << 1) | startBits_[w]) & masks[w];
            state[w] = active;
            std::uint64_t found = active & endBits_[w];
            while (found) {
                const int bit = std::countr_zero(found);
                // Clearing the lowest set bit reports a word's patterns by increasing bit.
                found &= found - 1;
                const End& pattern = ends_[w * kWordBits + bit];
                const std::size_t start = end + 1 - pattern.length;
                // Starts at or past last belong to the next range. For a pattern whose wrap is its
                // length minus one, an occurrence starting in the circular extension ends at or
                // beyond EndFor. Sites already found at the molecule's start are therefore not
                // reported twice.
                if (start >= last || end >= text.EndFor(pattern.wrap)) continue;
                out.Add(pattern.pattern, start + 1);
            }
        }
    }
}

} // namespace tavorix
