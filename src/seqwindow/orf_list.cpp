/*
 * Keeps the ORFs of a set of nucleic rows as a sortable table. Fill searches each source and
 * numbers every ORF in the order found, and Sort reorders by the chosen column with that number
 * breaking ties. Cell, ScrollToShow and Annotations read the sorted rows by index, so indices
 * change after each Fill or SortBy.
 */
#include "seqwindow/orf_list.h"

#include <algorithm>

#include "core/encoding.h"

namespace tavorix {
namespace {

constexpr std::int64_t kLeftMargin = 5; // columns shown before the ORF

std::int64_t Key(const OpenReadingFrame& orf, OrfColumn column) {
    switch (column) {
    case OrfColumn::Strand:
        // Plus sorts before minus. Nt and Aa share the nucleotide count as key, and Sort orders
        // the Sequence column by found order instead.
        return orf.plusStrand ? 0 : 1;
    case OrfColumn::Frame:
        return orf.frame;
    case OrfColumn::Start:
        return orf.start;
    case OrfColumn::End:
        return orf.end;
    case OrfColumn::Nt:
    case OrfColumn::Aa:
        return orf.nt;
    default:
        return 0;
    }
}

} // namespace

void OrfList::Fill(std::vector<OrfSource> sources, std::int64_t minAa) {
    sources_ = std::move(sources);
    minAa_ = minAa;
    rows_.clear();
    for (std::size_t s = 0; s < sources_.size(); ++s) {
        const OrfSource& source = sources_[s];
        for (const OpenReadingFrame& orf :
             FindOpenReadingFrames(source.top, source.circular, source.code, minAa, source.dna))
            rows_.push_back({s, rows_.size(), orf});
    }
    Sort();
}

std::vector<std::string> OrfList::Headers() {
    return {Fr("Séquence"), Fr("Brin"), Fr("Cadre"), Fr("Début"), Fr("Fin"), Fr("Longueur (nt)"), Fr("Acides aminés")};
}

std::string OrfList::Cell(std::size_t index, OrfColumn column) const {
    const Entry& entry = rows_.at(index);
    const OpenReadingFrame& orf = entry.orf;
    switch (column) {
    case OrfColumn::Sequence:
        return sources_[entry.source].name;
    case OrfColumn::Strand:
        return orf.plusStrand ? "+" : "-";
    case OrfColumn::Aa:
        return std::to_string(orf.Aa());
    default:
        return std::to_string(Key(orf, column));
    }
}

std::string OrfList::Summary() const {
    return std::to_string(rows_.size()) + Fr(" ORF d'au moins ") + std::to_string(minAa_) + Fr(" acides aminés");
}

void OrfList::SortBy(OrfColumn column) {
    // Clicking the current column again flips the direction, so Start then Start gives descending
    // starts; a new column starts ascending.
    ascending_ = column == column_ ? !ascending_ : true;
    column_ = column;
    Sort();
}

void OrfList::Sort() {
    std::stable_sort(rows_.begin(), rows_.end(), [this](const Entry& a, const Entry& b) {
        if (column_ == OrfColumn::Sequence) return a.order < b.order;
        return Key(a.orf, column_) < Key(b.orf, column_) ||
               (Key(a.orf, column_) == Key(b.orf, column_) && a.order < b.order);
    });
    if (!ascending_) {
        // Turned round, but rows equal in the column keep sequence order.
        std::stable_sort(rows_.begin(), rows_.end(), [this](const Entry& a, const Entry& b) {
            if (column_ == OrfColumn::Sequence) return a.order > b.order;
            return Key(a.orf, column_) > Key(b.orf, column_);
        });
    }
}

std::int64_t OrfList::ScrollToShow(std::size_t index, std::int64_t shift) const {
    const OpenReadingFrame& orf = rows_.at(index).orf;
    // On the minus strand start exceeds end, so end is the lower coordinate. Start 120 with shift
    // 0 gives 114, and values below 0 become 0.
    const std::int64_t lower = orf.plusStrand ? orf.start : orf.end;
    return std::max<std::int64_t>(0, lower - 1 + shift - kLeftMargin);
}

std::vector<OrfList::RowAnnotation> OrfList::Annotations(const std::vector<std::size_t>& chosen) const {
    std::vector<RowAnnotation> annotations;
    for (std::size_t index : chosen)
        if (index < rows_.size()) annotations.push_back({Row(index), OrfAnnotation(rows_[index].orf)});
    return annotations;
}

} // namespace tavorix
