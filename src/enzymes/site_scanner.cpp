/*
 * Builds the distinct patterns to search from a list of site strings and routes each pattern to
 * one of three engines. The engines are the 6-letter block table, the shift-and words, and a
 * letter-by-letter scan for patterns over 64 letters. A flattened table maps each pattern to the
 * sites and strands it serves, so FoundSites writes one match into every site sharing that
 * pattern. FindSites runs the engines in turn over a range of starts, then re-sorts only the sites
 * whose positions may have come out of order. Scan and ScanSorted cover the whole molecule, and
 * Sites joins ranges that were searched separately.
 */
#include "enzymes/site_scanner.h"

#include <algorithm>
#include <cstdlib>

#include "core/alphabet.h"
#include "core/memory_hint.h"
#include "enzymes/text_lines.h"

namespace tavorix {
namespace {

constexpr std::size_t kWordBits = 64;

// Increasing absolute value; at equal values the stored-strand site first.
bool SiteOrder(std::int32_t a, std::int32_t b) {
    // Absolute values are taken in 64 bits, so INT32_MIN does not overflow.
    const std::int64_t absA = std::abs(std::int64_t{a}), absB = std::abs(std::int64_t{b});
    // At equal magnitude the positive (stored-strand) value comes first: 5 before -5.
    return absA != absB ? absA < absB : a > b;
}

// The chance that a pattern occurs at a given start of random DNA.
double Frequency(std::string_view letters) {
    double chance = 1;
    for (char letter : letters) {
        int bases = 0;
        for (char base : {'A', 'C', 'G', 'T'})
            bases += BaseCompatible(letter, base) ? 1 : 0;
        // Each letter contributes the fraction of A, C, G and T it accepts. GAATTC gives (1/4)^6,
        // about 1/4096, and N contributes 1.
        chance *= bases / 4.0;
    }
    return chance;
}

} // namespace

std::vector<std::int32_t> ScanPatternLetterByLetter(std::string_view text, std::string_view pattern, std::size_t wrap,
                                                    bool circular) {
    std::vector<std::int32_t> starts;
    if (pattern.empty()) return starts;
    std::string scanned(text);
    if (circular) scanned.append(text.substr(0, std::min(wrap, text.size())));
    // Starts run only while the whole pattern fits. With wrap equal to the pattern length minus
    // one (and no longer than the text), only starts inside the molecule are tried.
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
        // AddPattern returns the existing id when the same letters and extension were added
        // before. Duplicate sites, or a site equal to another's reverse complement, then share one
        // pattern.
        ids.forward = AddPattern(ToUpper(site), wrap);
        // Palindromes keep reverse = -1, because their complementary occurrence is the same match.
        if (bothStrands && !IsPalindrome(site)) ids.reverse = AddPattern(ReverseComplement(site), wrap);
        sites_.push_back(ids);
    }
    std::vector<int> nucleotides, others;
    for (std::size_t p = 0; p < patterns_.size(); ++p) {
        const std::string& letters = patterns_[p].letters;
        if (letters.empty()) continue; // an empty site marks nothing
        // maxWrap_ sizes the circular extension for every engine; empty patterns do not count.
        maxWrap_ = std::max(maxWrap_, patterns_[p].wrap);
        const int id = static_cast<int>(p);
        // The 2-bit table assumes every occurrence ends within the pattern's
        // own extension; a reverse complement that lost letters may not.
        if (KmerSiteTable::Eligible(letters) && patterns_[p].wrap + 1 == letters.size())
            nucleotides.push_back(id);
        else if (letters.size() <= kWordBits)
            others.push_back(id);
        else
            longPatterns_.push_back(id);
    }
    nucleotides_ = KmerSiteTable(patterns_, nucleotides);
    others_ = ShiftAndPatterns(patterns_, others);

    // Each pattern's sites, and what to expect of each site.
    std::vector<std::vector<SiteTarget>> perPattern(patterns_.size());
    for (std::size_t s = 0; s < sites_.size(); ++s) {
        const SiteIds& ids = sites_[s];
        const auto site = static_cast<std::int32_t>(s);
        perPattern[ids.forward].push_back({site, 1});
        // A site searched on both strands expects the sum of its two patterns' chances per start.
        double frequency = Frequency(patterns_[ids.forward].letters);
        if (ids.reverse >= 0) {
            perPattern[ids.reverse].push_back({site, -1});
            frequency += Frequency(patterns_[ids.reverse].letters);
        }
        frequencies_.push_back(frequency);
        const auto inTable = [&](int p) {
            return std::find(nucleotides.begin(), nucleotides.end(), p) != nucleotides.end();
        };
        // Sites whose patterns are all in the table already get their positions in PosSites order.
        // Any other site is listed for sorting after the scan: shift-and, long scan, or an empty
        // site.
        if (!inTable(ids.forward) || (ids.reverse >= 0 && !inTable(ids.reverse))) unordered_.push_back(site);
    }
    // firstTarget ends with one extra entry, so pattern p's targets lie in [firstTarget[p],
    // firstTarget[p + 1]) even for the last pattern.
    for (const std::vector<SiteTarget>& targets : perPattern) {
        targets_.firstTarget.push_back(static_cast<std::uint32_t>(targets_.targets.size()));
        targets_.targets.insert(targets_.targets.end(), targets.begin(), targets.end());
    }
    targets_.firstTarget.push_back(static_cast<std::uint32_t>(targets_.targets.size()));
}

int SiteScanner::AddPattern(std::string letters, std::size_t wrap) {
    for (std::size_t i = 0; i < patterns_.size(); ++i)
        if (patterns_[i].wrap == wrap && patterns_[i].letters == letters) return static_cast<int>(i);
    patterns_.push_back({std::move(letters), wrap});
    return static_cast<int>(patterns_.size() - 1);
}

std::size_t SiteScanner::StartCount(std::size_t length, bool circular) const {
    // Circular molecules add up to maxWrap_ starts in the extension, never more than the
    // molecule's own length.
    return length + (circular ? std::min(maxWrap_, length) : 0);
}

std::vector<TTableauEntiers> SiteScanner::FindSites(std::string_view text, bool circular, std::size_t first,
                                                    std::size_t last) const {
    const ScannedText scanned(text, circular, maxWrap_);
    // Clamping keeps an over-long range inside the scanned text.
    last = std::min(last, scanned.Size());
    std::vector<TTableauEntiers> sites(sites_.size());
    if (first >= last) return sites;
    // Room for what random DNA would give, and a little more: most arrays
    // then never move while they fill.
    const double starts = static_cast<double>(last - first);
    for (std::size_t s = 0; s < sites.size(); ++s) {
        // For 10,000 starts and GAATTC (about 1/4096) this reserves 2 + 8 = 10 positions.
        sites[s].reserve(static_cast<std::size_t>(starts * frequencies_[s] * 1.1) + 8);
        PrepareSpareRoom(sites[s]);
    }

    FoundSites found(targets_, sites);
    // The table runs before the shift-and words and the long scan. Sites fed by more than one
    // engine are sorted afterwards.
    nucleotides_.Find(scanned, first, last, found);
    others_.Find(scanned, first, last, found);
    // The long scan always covers the whole molecule. A 1-based start k is kept when k - 1 lies in
    // [first, last).
    for (int p : longPatterns_)
        for (std::int32_t k : ScanPatternLetterByLetter(text, patterns_[p].letters, patterns_[p].wrap, circular))
            if (static_cast<std::size_t>(k) > first && static_cast<std::size_t>(k) <= last) found.Add(p, k);
    for (int s : unordered_)
        std::stable_sort(sites[s].begin(), sites[s].end(), SiteOrder);
    return sites;
}

std::vector<TTableauEntiers> SiteScanner::Sites(std::vector<std::vector<TTableauEntiers>> pieces) {
    if (pieces.empty()) return {};
    // Every piece must hold one array per site, in the same order. The first piece's arrays are
    // moved and the others appended, so the result stays sorted only when the ranges were
    // consecutive and passed in start order.
    std::vector<TTableauEntiers> sites = std::move(pieces.front());
    for (std::size_t s = 0; s < sites.size(); ++s) {
        std::size_t total = sites[s].size();
        for (std::size_t p = 1; p < pieces.size(); ++p)
            total += pieces[p][s].size();
        // Reserving the total first lets the appends below run without further growth.
        sites[s].reserve(total);
        PrepareSpareRoom(sites[s]);
        for (std::size_t p = 1; p < pieces.size(); ++p)
            sites[s].insert(sites[s].end(), pieces[p][s].begin(), pieces[p][s].end());
    }
    return sites;
}

std::vector<TTableauEntiers> SiteScanner::ScanSorted(std::string_view text, bool circular) const {
    // The full range [0, StartCount) covers every start, including those in the circular
    // extension.
    return FindSites(text, circular, 0, StartCount(text.size(), circular));
}

std::vector<TTableauEntiers> SiteScanner::Scan(std::string_view text, bool circular) const {
    std::vector<TTableauEntiers> sites = ScanSorted(text, circular);
    // ChercherSites's order: the stored strand's starts, then the complementary strand's.
    for (TTableauEntiers& positions : sites)
        std::stable_partition(positions.begin(), positions.end(), [](std::int32_t k) { return k > 0; });
    return sites;
}

} // namespace tavorix
