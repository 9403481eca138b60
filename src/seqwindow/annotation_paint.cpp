/*
 * Turns a prepared frame's rows into coloured annotation pieces and name labels. Each row or name
 * line is mapped to its sequence, and RowViewOf derives that row's column geometry from the view.
 * AnnotationColumns then gives the visible runs, and each paint takes the row text lying under a
 * run. Names are placed at their first run and then cut, so that neighbours on one line do not
 * overlap.
 */
#include "seqwindow/annotation_paint.h"

#include <algorithm>

#include "core/sequence_type.h"
#include "core/text_contrast.h"
#include "seqwindow/annotation_geometry.h"
#include "seqwindow/seq_colours.h"

namespace tavorix {
namespace {

// The row that carries a sequence's annotations.
bool CarriesAnnotations(const TSeqRowPaint& row, const TSequenceGen& sequence) {
    // A protein's annotations go only on its protein row and any other type's only on the DNA
    // 5'-3' row, so each annotation is painted once per frame row of its sequence.
    return sequence.Type() == SequenceType::Protein ? row.kind == RowKind::Protein : row.kind == RowKind::Dna5to3;
}

TRowView RowViewOf(const TSeqView& view, const TSeqFrame& frame, int index) {
    const TSequenceGen& sequence = view.Set().Sequence(index);
    const int shift = view.Set().Row(index).shift;
    const bool protein = sequence.Type() == SequenceType::Protein;
    const bool threeLetter = protein && !view.Menu().oneLetterChecked;
    // Three columns per residue only for a protein written with three-letter names.
    const int u = threeLetter ? 3 : 1;
    TRowView rowView;
    rowView.visibleColumns = view.VisibleColumns();
    rowView.scroll = static_cast<std::int32_t>(frame.scroll);
    // The stored shift is tripled only when every sequence is a protein shown with three-letter
    // names; otherwise it is used unscaled.
    rowView.shiftColumns = view.AllProtein() && threeLetter ? 3 * shift : shift;
    // The row length in columns: 100 residues in three-letter names give 300.
    rowView.rowLength = static_cast<std::int32_t>(sequence.CurrentLength()) * u;
    rowView.columnsPerResidue = u;
    rowView.circularDisplay = view.RowWraps(index);
    return rowView;
}

} // namespace

std::uint32_t ReadableTextColour(std::uint32_t background, std::uint32_t wanted) {
    return ReadableOn(background, wanted);
}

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
                // A run that starts past the row's text paints nothing; substr trims a run that
                // ends past it.
                if (first >= row.text.size()) continue;
                // The background is the annotation's ARGB colour. The letters keep the sequence
                // type's row colour, shaded as needed to read on that background.
                paints.push_back({row.y, run.first, row.text.substr(first, static_cast<std::size_t>(run.count)),
                                  annotation.colour,
                                  ReadableTextColour(annotation.colour, TypeRowColour(sequence.Type()))});
            }
        }
    }
    return paints;
}

std::vector<TAnnotationNamePaint> AnnotationNamePaints(const TSeqView& view, const TSeqFrame& frame) {
    std::vector<TAnnotationNamePaint> names;
    const TSequenceSet& set = view.Set();
    const int columns = view.VisibleColumns();
    for (const TSeqFrame::NameLine& line : frame.nameLines) {
        if (line.sequenceIndex < 0 || line.sequenceIndex >= set.Count()) continue;
        const TSequenceGen& sequence = set.Sequence(line.sequenceIndex);
        const TRowView rowView = RowViewOf(view, frame, line.sequenceIndex);
        std::vector<TAnnotationNamePaint> lineNames;
        for (const TAnnotation& annotation : sequence.annotations) {
            if (!annotation.showName || !annotation.shown || annotation.label.empty()) continue;
            const std::vector<TColumnRun> runs = AnnotationColumns(annotation, rowView);
            if (runs.empty()) continue;
            // The name starts at the leftmost visible run, so an annotation that wraps is named
            // where it first shows on screen.
            const auto first = std::ranges::min_element(runs, {}, &TColumnRun::first);
            lineNames.push_back(
                {line.y, first->first, annotation.label, ReadableOn(kSeqBackground, annotation.colour)});
        }
        // stable_sort keeps annotation order among names that start on the same column.
        std::ranges::stable_sort(lineNames, {}, &TAnnotationNamePaint::firstColumn);
        for (std::size_t i = 0; i < lineNames.size(); ++i) {
            // Each name may reach the column before the next name's start, and the last one up to
            // the area's width. Names at 5 and 12 give the first one 6 columns. A name starting
            // where the next one does gets no room and is dropped.
            const int end = i + 1 < lineNames.size() ? lineNames[i + 1].firstColumn - 1 : columns;
            const int room = std::max(0, end - lineNames[i].firstColumn);
            if (static_cast<int>(lineNames[i].text.size()) > room)
                lineNames[i].text.resize(static_cast<std::size_t>(room));
            if (!lineNames[i].text.empty()) names.push_back(std::move(lineNames[i]));
        }
    }
    return names;
}

} // namespace tavorix
