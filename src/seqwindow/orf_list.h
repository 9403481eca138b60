#pragma once
// The state of the "Cadres ouverts de lecture" window: the ORFs of the
// checked nucleic rows, sortable by any column, where each lies in the
// sequence window, and the annotations the chosen ones become.
#include <cstdint>
#include <string>
#include <vector>

#include "core/sequence_type.h"
#include "seqwindow/orf_report.h"

namespace tavorix {

// A nucleic row of the sequence window.
struct OrfSource {
    int row = 0;
    std::string name; // Windows-1252
    std::string top;  // its 5'-3' strand
    bool circular = false;
    bool dna = true; // both strands; an RNA has only its own
    GeneticCode code = GeneticCode::Universal;
};

enum class OrfColumn { Sequence, Strand, Frame, Start, End, Nt, Aa, Count };

class OrfList {
public:
    // Finds the ORFs of at least minAa codons (checked by CheckOrfMinAa) and
    // keeps the current sort.
    void Fill(std::vector<OrfSource> sources, std::int64_t minAa);

    std::size_t Size() const { return rows_.size(); }
    static std::vector<std::string> Headers();
    std::string Cell(std::size_t index, OrfColumn column) const;
    const OpenReadingFrame& Orf(std::size_t index) const { return rows_.at(index).orf; }
    int Row(std::size_t index) const { return sources_[rows_.at(index).source].row; }
    // "12 ORF d'au moins 50 acides aminés".
    std::string Summary() const;

    // Sorting by a column: increasing the first time, then each click turns
    // the order round. Rows equal in that column keep sequence order.
    void SortBy(OrfColumn column);
    OrfColumn SortColumn() const { return column_; }
    bool Ascending() const { return ascending_; }

    // The scroll position that shows the ORF's first column (its lower end on
    // the top strand) a few columns from the left of a row shifted by shift.
    std::int64_t ScrollToShow(std::size_t index, std::int64_t shift) const;
    // The chosen ORFs as annotations, each with its row.
    struct RowAnnotation {
        int row = 0;
        TAnnotation annotation;
    };
    std::vector<RowAnnotation> Annotations(const std::vector<std::size_t>& chosen) const;

private:
    struct Entry {
        std::size_t source = 0;
        std::size_t order = 0; // as found: sequence, strand, position
        OpenReadingFrame orf;
    };
    void Sort();

    std::vector<OrfSource> sources_;
    std::vector<Entry> rows_;
    std::int64_t minAa_ = 0;
    OrfColumn column_ = OrfColumn::Sequence;
    bool ascending_ = true;
};

} // namespace tavorix
