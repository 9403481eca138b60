#pragma once
// The annotations of a prepared frame of the sequence window: which columns
// of which painted row each annotation covers, and in which colours. Nucleic
// annotations lie on the DNA 5'-3' row, protein annotations on the protein
// row of a protein sequence.
#include <cstdint>
#include <string>
#include <vector>

#include "seqwindow/seq_view.h"

namespace tavorix {

struct TAnnotationPaint {
    int y = 0;                    // top of the row
    int firstColumn = 0;          // visible column, from 0
    std::string text;             // the row's characters written again there
    std::uint32_t background = 0; // the annotation's ARGB colour
    std::uint32_t textColour = 0; // the row colour of the sequence's own type, in the shade that
                                  // reads on the annotation's colour
};

// The colour letters of colour `wanted` are written in on `background`: that
// colour when the two contrast enough to read (a contrast ratio of 4.5 or
// more), else its nearest shade that does (ReadableOn). ARGB.
std::uint32_t ReadableTextColour(std::uint32_t background, std::uint32_t wanted);

// In annotation order, sequence by sequence; later annotations paint over earlier ones.
std::vector<TAnnotationPaint> AnnotationPaints(const TSeqView& view, const TSeqFrame& frame);

// A name written on a sequence's line of annotation names, from the first
// column its annotation shows on, cut where the next name starts.
struct TAnnotationNamePaint {
    int y = 0;
    int firstColumn = 0;
    std::string text;
    std::uint32_t colour = 0; // the annotation's colour in the shade that reads on the window's white
};
std::vector<TAnnotationNamePaint> AnnotationNamePaints(const TSeqView& view, const TSeqFrame& frame);

} // namespace tavorix
