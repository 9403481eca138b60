/*
 * Builds the short names the aligner is sent and maps its result rows back to them. MatchSentNames
 * finds, for each result row, the index of its sent name; GiveRowsTheirNames uses that index to
 * give the row its own name.
 */
#include "align/aligned_rows.h"

#include <unordered_map>

namespace tavorix {

std::vector<std::string> AlignerInputNames(std::size_t count) {
    std::vector<std::string> names;
    names.reserve(count);
    // Numbering starts at 1: a count of 3 gives "seq1", "seq2", "seq3".
    for (std::size_t i = 1; i <= count; ++i)
        names.push_back("seq" + std::to_string(i));
    return names;
}

std::optional<std::vector<std::size_t>> MatchSentNames(const TAlignment& alignment,
                                                       const std::vector<std::string>& sent) {
    if (alignment.rows.size() != sent.size()) return std::nullopt;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (std::size_t i = 0; i < sent.size(); ++i)
        indexOf.emplace(sent[i], i);
    std::vector<bool> taken(sent.size(), false);
    std::vector<std::size_t> match;
    match.reserve(sent.size());
    for (const TAlignmentRow& row : alignment.rows) {
        const auto found = indexOf.find(row.label);
        // An unknown label fails, and taken makes a second row with the same label fail. Rows
        // labelled seq2, seq1 against sent {seq1, seq2} give {1, 0}.
        if (found == indexOf.end() || taken[found->second]) return std::nullopt;
        taken[found->second] = true;
        match.push_back(found->second);
    }
    return match;
}

bool GiveRowsTheirNames(TAlignment& alignment, const std::vector<std::string>& sent,
                        const std::vector<std::string>& own) {
    if (own.size() != sent.size()) return false;
    const std::optional<std::vector<std::size_t>> match = MatchSentNames(alignment, sent);
    if (!match) return false;
    for (std::size_t r = 0; r < match->size(); ++r)
        alignment.rows[r].label = own[(*match)[r]];
    return true;
}

} // namespace tavorix
