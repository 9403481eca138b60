#include "seqwindow/annotation_paint.h"

#include "core/sequence_type.h"
#include "seqwindow/annotation_geometry.h"

namespace tavorix {
namespace {

// The row that carries a sequence's annotations.
bool CarriesAnnotations(const TSeqRowPaint& row, const TSequenceGen& sequence) {
    return sequence.Type() == kProtein ? row.kind == 3 : row.kind == 0;
}

TRowView RowViewOf(const TSeqView& view, const TSeqFrame& frame, int index) {
    const TSequenceGen& sequence = view.Set().Sequence(index);
    const int shift = view.Set().Row(index).shift;
    const bool protein = sequence.Type() == kProtein;
    const bool threeLetter = protein && !view.Menu().oneLetterChecked;
    const int u = threeLetter ? 3 : 1;
    TRowView rowView;
    rowView.visibleColumns = view.VisibleColumns();
    rowView.scroll = static_cast<std::int32_t>(frame.scroll);
    rowView.shiftColumns = view.AllProtein() && threeLetter ? 3 * shift : shift;
    rowView.rowLength = static_cast<std::int32_t>(sequence.CurrentLength()) * u;
    rowView.columnsPerResidue = u;
    rowView.circularDisplay = view.RowWraps(index);
    return rowView;
}

} // namespace

std::vector<TAnnotationPaint> AnnotationPaints(const TSeqView& view, const TSeqFrame& frame) {
    std::vector<TAnnotationPaint> paints;
    const TSequenceSet& set = view.Set();
    for (const TSeqRowPaint& row : frame.rows) {
        if (row.sequenceIndex < 0 || row.sequenceIndex >= set.Count()) continue;
        const TSequenceGen& sequence = set.Sequence(row.sequenceIndex);
        if (sequence.annotations.empty() || !CarriesAnnotations(row, sequence)) continue;
        const TRowView rowView = RowViewOf(view, frame, row.sequenceIndex);
        for (const TAnnotation& annotation : sequence.annotations) {
            for (const TColumnRun& run : AnnotationColumns(annotation, rowView)) {
                const auto first = static_cast<std::size_t>(run.first);
                if (first >= row.text.size()) continue;
                paints.push_back({row.y, run.first, row.text.substr(first, static_cast<std::size_t>(run.count)),
                                  annotation.colour, TypeRowColour(sequence.Type())});
            }
        }
    }
    return paints;
}

} // namespace tavorix
