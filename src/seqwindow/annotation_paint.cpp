#include "seqwindow/annotation_paint.h"

#include <algorithm>
#include <cmath>

#include "core/sequence_type.h"
#include "seqwindow/annotation_geometry.h"

namespace tavorix {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(std::uint32_t argb) {
    const auto channel = [argb](int shift) {
        const double c = static_cast<double>((argb >> shift) & 0xFFu) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

double Contrast(std::uint32_t a, std::uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The row that carries a sequence's annotations.
bool CarriesAnnotations(const TSeqRowPaint& row, const TSequenceGen& sequence) {
    return sequence.Type() == SequenceType::Protein ? row.kind == RowKind::Protein : row.kind == RowKind::Dna5to3;
}

TRowView RowViewOf(const TSeqView& view, const TSeqFrame& frame, int index) {
    const TSequenceGen& sequence = view.Set().Sequence(index);
    const int shift = view.Set().Row(index).shift;
    const bool protein = sequence.Type() == SequenceType::Protein;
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

std::uint32_t ReadableTextColour(std::uint32_t background, std::uint32_t wanted) {
    if (Contrast(background, wanted) >= 3.0) return wanted;
    return Contrast(background, kWhite) >= Contrast(background, kBlack) ? kWhite : kBlack;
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
                if (first >= row.text.size()) continue;
                paints.push_back({row.y, run.first, row.text.substr(first, static_cast<std::size_t>(run.count)),
                                  annotation.colour,
                                  ReadableTextColour(annotation.colour, TypeRowColour(sequence.Type()))});
            }
        }
    }
    return paints;
}

} // namespace tavorix
