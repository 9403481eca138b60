#pragma once
// What the site scanner's engines share: the distinct patterns searched, the
// text as the scan sees it (a circular molecule followed by its first
// residues), and the sites the starts found go to.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/enzyme_records.h"

namespace tavorix {

struct ScanPattern {
    std::string letters;  // upper case
    std::size_t wrap = 0; // residues of the molecule's start scanned again when circular
};

// A site that a pattern is searched for: the site's index, and +1 when the
// pattern is the site itself, -1 when it is its reverse complement.
struct SiteTarget {
    std::int32_t site = 0;
    std::int32_t sign = 1;
};

// Each pattern's sites (targets[firstTarget[p]] up to targets[firstTarget[p + 1]]).
struct PatternTargets {
    std::vector<std::uint32_t> firstTarget;
    std::vector<SiteTarget> targets;
};

// The positions of each site found so far. The engines report the starts of
// a pattern in increasing order; the positions of a site then come in the
// order of PosSites (by start, the stored strand first at equal starts) when
// its two patterns are reported by one engine in one pass of increasing
// starts.
class FoundSites {
public:
    FoundSites(const PatternTargets& targets, std::vector<TTableauEntiers>& sites) : targets_(targets), sites_(sites) {}

    // start: 1-based.
    void Add(int pattern, std::size_t start) {
        const auto k = static_cast<std::int32_t>(start);
        const std::uint32_t end = targets_.firstTarget[pattern + 1];
        for (std::uint32_t i = targets_.firstTarget[pattern]; i < end; ++i) {
            const SiteTarget target = targets_.targets[i];
            TTableauEntiers& positions = sites_[target.site];
            if (target.sign < 0) {
                positions.push_back(-k);
            } else if (!positions.empty() && positions.back() == -k) {
                positions.back() = k;
                positions.push_back(-k);
            } else {
                positions.push_back(k);
            }
        }
    }

private:
    const PatternTargets& targets_;
    std::vector<TTableauEntiers>& sites_;
};

// The scanned text: the molecule, then, when circular, its first residues
// again (as many as the longest site needs, never more than the molecule).
class ScannedText {
public:
    ScannedText(std::string_view text, bool circular, std::size_t maxWrap)
        : text_(text), length_(text.size()), extension_(circular ? std::min(maxWrap, text.size()) : 0),
          circular_(circular) {}

    char At(std::size_t i) const { return text_[i < length_ ? i : i - length_]; }
    std::string_view Molecule() const { return text_; }
    bool Circular() const { return circular_; }
    std::size_t Size() const { return length_ + extension_; }
    // One past the last letter an occurrence of a pattern may cover: past the
    // molecule's end only the pattern's own extension counts.
    std::size_t EndFor(std::size_t wrap) const { return length_ + (circular_ ? std::min(wrap, length_) : 0); }

private:
    std::string_view text_;
    std::size_t length_;
    std::size_t extension_;
    bool circular_;
};

} // namespace tavorix
