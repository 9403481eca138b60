#pragma once
// Finds the sites of many enzymes in one pass over a sequence.
//
// Every distinct pattern (a site, or the reverse complement of a site that is
// not palindromic) is searched once for all the sites that share it. Sites of
// nucleotide codes up to 30 letters go to a table of 6-letter blocks (one
// lookup a position for all of them, kmer_site_table.h); other sites up to 64
// letters to the bit-parallel scan (shift_and_patterns.h); longer ones to the
// letter-by-letter scan. The matches are exactly those of the letter-by-letter
// scan, ambiguity codes included, on either path.
//
// Each site's positions are written as they are found, into one array per
// site reserved from the site's expected frequency.
//
// A search can be cut into ranges of starts (for workers sharing a molecule):
// FindSites on each range, then Sites over the pieces in start order.
#include <string>
#include <string_view>
#include <vector>

#include "core/enzyme_records.h"
#include "enzymes/kmer_site_table.h"
#include "enzymes/scan_patterns.h"
#include "enzymes/shift_and_patterns.h"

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
    // The same positions in the order of PosSites: by absolute value, the
    // stored-strand site first at equal values.
    std::vector<TTableauEntiers> ScanSorted(std::string_view text, bool circular) const;

    // The 0-based starts a search of a text of this length looks at: [0, count).
    std::size_t StartCount(std::size_t length, bool circular) const;
    // Each site's positions in the order of PosSites at the starts [first, last).
    std::vector<TTableauEntiers> FindSites(std::string_view text, bool circular, std::size_t first,
                                           std::size_t last) const;
    // The positions of each site over consecutive ranges of starts (pieces in start order).
    static std::vector<TTableauEntiers> Sites(std::vector<std::vector<TTableauEntiers>> pieces);

private:
    struct SiteIds {
        int forward = -1;
        int reverse = -1; // -1 when not searched
    };

    int AddPattern(std::string letters, std::size_t wrap);

    std::vector<ScanPattern> patterns_;
    std::vector<SiteIds> sites_;
    PatternTargets targets_;
    std::vector<double> frequencies_; // per site: expected positions per start on random DNA
    std::vector<int> unordered_;      // sites whose positions may need sorting (not both in the table)
    std::size_t maxWrap_ = 0;
    KmerSiteTable nucleotides_;
    ShiftAndPatterns others_;
    std::vector<int> longPatterns_; // scanned letter by letter
};

// Start positions (1-based) where pattern occurs in text, as the
// letter-by-letter scan finds them; circular texts are extended by their
// first `wrap` residues (at most the whole text).
std::vector<std::int32_t> ScanPatternLetterByLetter(std::string_view text, std::string_view pattern, std::size_t wrap,
                                                    bool circular);

} // namespace tavorix
