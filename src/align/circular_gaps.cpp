#include "align/circular_gaps.h"

#include <algorithm>
#include <string>

namespace tavorix {
namespace {

// Leading gaps of a row; the last character is never counted.
std::size_t LeadingGaps(const std::string& row) {
    std::size_t count = 0;
    while (count + 1 < row.size() && row[count] == '-')
        ++count;
    return count;
}

// Trailing gaps of a row, counted up to limit.
std::size_t TrailingGaps(const std::string& row, std::size_t limit) {
    std::size_t count = 0;
    while (count < row.size() && count < limit && row[row.size() - 1 - count] == '-')
        ++count;
    return count;
}

// Moves up to k residues from before the trailing gap into the end of the
// leading gap, keeping their order.
void MoveEndIntoLeadingGap(std::string& row, std::size_t lead, std::size_t trail, std::size_t k) {
    for (std::size_t i = 0; i < k; ++i) {
        if (row.size() < trail + i + 1 || lead < i + 1) break;
        const std::size_t from = row.size() - trail - i - 1;
        const std::size_t to = lead - i - 1;
        if (from <= to) break;
        row[to] = row[from];
        row[from] = '-';
    }
}

std::string StarsWhereAllAgree(const TAlignment& alignment, std::size_t width) {
    std::string line(width, ' ');
    const std::string& first = alignment.rows.front().residues;
    for (std::size_t c = 0; c < width; ++c) {
        bool same = c < first.size();
        for (const TAlignmentRow& row : alignment.rows)
            if (!same || c >= row.residues.size() || row.residues[c] != first[c]) {
                same = false;
                break;
            }
        if (same) line[c] = '*';
    }
    return line;
}

} // namespace

bool TournerTrousCirculaires(TAlignment& alignment) {
    if (alignment.rows.empty()) return false;
    // Each row's own runs: a gap inside a row is no end of the molecule.
    std::size_t maxLead = 0, maxTrail = 0;
    for (const TAlignmentRow& row : alignment.rows) {
        maxLead = std::max(maxLead, LeadingGaps(row.residues));
        maxTrail = std::max(maxTrail, TrailingGaps(row.residues, row.residues.size()));
    }
    const std::size_t shift = std::min(maxLead, maxTrail);
    if (shift == 0) return false;

    for (TAlignmentRow& row : alignment.rows) {
        const std::size_t lead = LeadingGaps(row.residues);
        if (lead == 0) continue;
        // The whole trailing run: stopping the count short would move gaps
        // instead of residues and leave a column of gaps in every row.
        const std::size_t trail = TrailingGaps(row.residues, row.residues.size());
        if (trail >= shift) continue;
        MoveEndIntoLeadingGap(row.residues, lead, trail, std::min(lead, shift - trail));
    }

    std::size_t commonTail = alignment.rows.back().residues.size();
    for (const TAlignmentRow& row : alignment.rows)
        commonTail = std::min(commonTail, TrailingGaps(row.residues, row.residues.size()));
    if (commonTail > 0)
        for (TAlignmentRow& row : alignment.rows)
            row.residues.resize(row.residues.size() - std::min(commonTail, row.residues.size()));

    const std::size_t longest = static_cast<std::size_t>(alignment.LongestLength());
    for (TAlignmentRow& row : alignment.rows)
        row.residues.resize(longest, '-');
    alignment.comparisonLine = StarsWhereAllAgree(alignment, longest);
    return true;
}

} // namespace tavorix
