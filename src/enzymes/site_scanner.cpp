#include "enzymes/site_scanner.h"

#include <algorithm>
#include <bit>

#include "core/alphabet.h"
#include "enzymes/text_lines.h"

namespace tavorix {
namespace {

constexpr std::size_t kWordBits = 64;
constexpr std::size_t kByteValues = 256;

// The scanned text of a circular molecule repeats its first residues, as
// many as a site needs to span the origin, but never more than the molecule.
std::size_t WrapLength(std::size_t wrap, std::size_t length) { return std::min(wrap, length); }

// BaseCompatible for every pair of bytes, computed once: compiling a list of
// hundreds of sites asks it for every letter against every byte value.
bool Compatible(unsigned char pattern, unsigned char text) {
    static const std::vector<bool> table = [] {
        std::vector<bool> compatible(kByteValues * kByteValues);
        for (std::size_t p = 0; p < kByteValues; ++p)
            for (std::size_t t = 0; t < kByteValues; ++t)
                compatible[p * kByteValues + t] = BaseCompatible(static_cast<char>(p), static_cast<char>(t));
        return compatible;
    }();
    return table[pattern * kByteValues + text];
}

} // namespace

std::vector<std::int32_t> ScanPatternLetterByLetter(std::string_view text, std::string_view pattern, std::size_t wrap,
                                                    bool circular) {
    std::vector<std::int32_t> starts;
    if (pattern.empty()) return starts;
    std::string scanned(text);
    if (circular) scanned.append(text.substr(0, WrapLength(wrap, text.size())));
    for (std::size_t k = 0; k + pattern.size() <= scanned.size(); ++k) {
        std::size_t i = 0;
        while (i < pattern.size() && BaseCompatible(pattern[i], scanned[k + i]))
            ++i;
        if (i == pattern.size()) starts.push_back(static_cast<std::int32_t>(k + 1));
    }
    return starts;
}

SiteScanner::SiteScanner(const std::vector<std::string>& sites, bool bothStrands) {
    for (const std::string& site : sites) {
        // The circular extension follows the site's own length, also for its
        // reverse complement (which drops letters outside the nucleotide codes).
        const std::size_t wrap = site.empty() ? 0 : site.size() - 1;
        SiteIds ids;
        ids.forward = AddPattern(ToUpper(site), wrap);
        if (bothStrands && !IsPalindrome(site)) ids.reverse = AddPattern(ReverseComplement(site), wrap);
        sites_.push_back(ids);
    }
    Compile();
}

int SiteScanner::AddPattern(std::string letters, std::size_t wrap) {
    for (std::size_t i = 0; i < patterns_.size(); ++i)
        if (patterns_[i].wrap == wrap && patterns_[i].letters == letters) return static_cast<int>(i);
    patterns_.push_back({std::move(letters), wrap});
    return static_cast<int>(patterns_.size() - 1);
}

void SiteScanner::Compile() {
    struct Placement {
        int pattern;
        std::size_t word, offset;
    };
    std::vector<Placement> placements;
    std::size_t used = kWordBits;
    for (std::size_t p = 0; p < patterns_.size(); ++p) {
        const std::size_t length = patterns_[p].letters.size();
        if (length == 0) continue; // an empty site marks nothing
        if (length > kWordBits) {
            longPatterns_.push_back(static_cast<int>(p));
            continue;
        }
        if (used + length > kWordBits) {
            ++words_;
            used = 0;
        }
        placements.push_back({static_cast<int>(p), words_ - 1, used});
        used += length;
        maxWrap_ = std::max(maxWrap_, patterns_[p].wrap);
    }
    startBits_.assign(words_, 0);
    endBits_.assign(words_, 0);
    letterMasks_.assign(kByteValues * words_, 0);
    patternAtEnd_.assign(words_ * kWordBits, -1);
    for (const Placement& place : placements) {
        const std::string& letters = patterns_[place.pattern].letters;
        const std::size_t last = place.offset + letters.size() - 1;
        startBits_[place.word] |= std::uint64_t{1} << place.offset;
        endBits_[place.word] |= std::uint64_t{1} << last;
        patternAtEnd_[place.word * kWordBits + last] = place.pattern;
        for (std::size_t byte = 0; byte < kByteValues; ++byte)
            for (std::size_t i = 0; i < letters.size(); ++i)
                if (Compatible(static_cast<unsigned char>(letters[i]), static_cast<unsigned char>(byte)))
                    letterMasks_[byte * words_ + place.word] |= std::uint64_t{1} << (place.offset + i);
    }
}

void SiteScanner::ScanBitParallel(std::string_view text, bool circular,
                                  std::vector<std::vector<std::int32_t>>& hits) const {
    if (words_ == 0) return;
    const std::size_t length = text.size();
    const std::size_t scanned = length + (circular ? WrapLength(maxWrap_, length) : 0);
    std::vector<std::uint64_t> state(words_, 0);
    for (std::size_t end = 0; end < scanned; ++end) {
        const auto letter = static_cast<unsigned char>(text[end < length ? end : end - length]);
        const std::uint64_t* masks = &letterMasks_[letter * words_];
        for (std::size_t w = 0; w < words_; ++w) {
            const std::uint64_t active = ((state[w] << 1) | startBits_[w]) & masks[w];
            state[w] = active;
            std::uint64_t found = active & endBits_[w];
            while (found) {
                const int bit = std::countr_zero(found);
                found &= found - 1;
                const int p = patternAtEnd_[w * kWordBits + bit];
                const Pattern& pattern = patterns_[p];
                // Past the molecule's end only the pattern's own extension counts.
                if (end >= length + WrapLength(pattern.wrap, length)) continue;
                hits[p].push_back(static_cast<std::int32_t>(end + 2 - pattern.letters.size()));
            }
        }
    }
}

std::vector<TTableauEntiers> SiteScanner::Scan(std::string_view text, bool circular) const {
    std::vector<std::vector<std::int32_t>> hits(patterns_.size());
    ScanBitParallel(text, circular, hits);
    for (int p : longPatterns_)
        hits[p] = ScanPatternLetterByLetter(text, patterns_[p].letters, patterns_[p].wrap, circular);

    std::vector<TTableauEntiers> result(sites_.size());
    for (std::size_t s = 0; s < sites_.size(); ++s) {
        TTableauEntiers& positions = result[s];
        const std::vector<std::int32_t>& forward = hits[sites_[s].forward];
        positions = forward;
        if (sites_[s].reverse >= 0)
            for (std::int32_t k : hits[sites_[s].reverse])
                positions.push_back(-k);
    }
    return result;
}

} // namespace tavorix
