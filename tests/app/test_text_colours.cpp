// Every text the sequence window, the digestion strip and the maps write
// reads on its background: a contrast ratio of 4.5:1 at least.
#include <gtest/gtest.h>

#include "core/enzyme_records.h"
#include "core/sequence_type.h"
#include "core/text_contrast.h"
#include "drawing/map_primitives.h"
#include "enzymes/strip_colours.h"
#include "seqwindow/annotation_paint.h"
#include "seqwindow/row_sources.h"
#include "seqwindow/seq_colours.h"

namespace tavorix {
namespace {

// Colours a user may give an annotation or an enzyme: a grid of the colour
// cube (pale yellow, pure red, the dark colours...).
std::vector<std::uint32_t> ChosenColours() {
    std::vector<std::uint32_t> colours;
    for (std::uint32_t r = 0; r < 256; r += 51)
        for (std::uint32_t g = 0; g < 256; g += 51)
            for (std::uint32_t b = 0; b < 256; b += 51)
                colours.push_back(0xFF000000u | r << 16 | g << 8 | b);
    colours.push_back(0xFFFFFF80u); // pale yellow
    colours.push_back(0xFFD0D0D0u); // a GenBank feature of another key
    return colours;
}

void ExpectReadable(std::uint32_t text, std::uint32_t background, const char* what) {
    EXPECT_GE(ContrastRatio(text, background), kReadableContrast)
        << what << ": " << std::hex << text << " on " << background;
}

TEST(TextColours, SequenceWindowRowsAndTheirEnds) {
    for (RowKind kind : kRowKinds) {
        for (bool own : {false, true}) {
            TSeqRowPaint row;
            row.kind = kind;
            row.colour = TypeRowColour(kind);
            row.ownStrand = own;
            ExpectReadable(RowTextColour(row), RowBackground(row), "row letters");
        }
        ExpectReadable(StrandEndColour(kind), kStrandEndBackground, "strand ends");
    }
}

TEST(TextColours, SequenceWindowAnnotations) {
    for (std::uint32_t colour : ChosenColours()) {
        for (RowKind kind : kRowKinds)
            ExpectReadable(ReadableTextColour(colour, TypeRowColour(kind)), colour, "letters on an annotation");
        ExpectReadable(ReadableOn(kSeqBackground, colour), kSeqBackground, "annotation names");
    }
}

TEST(TextColours, DigestionStrip) {
    for (bool top : {true, false}) {
        ExpectReadable(StrandTextColour(top), kStripBackground, "strand letters");
        ExpectReadable(StrandTextColour(top), kSiteBackground, "strand letters on a site");
    }
}

TEST(TextColours, MapLabels) {
    for (std::uint32_t colour : ChosenColours())
        ExpectReadable(MapLabelColour(colour), 0xFFFFFFFFu, "map labels");
    // The colours enzymes get by default.
    std::vector<TCoupEnzR> enzymes(10);
    GiveDistinctColours(enzymes);
    for (const TCoupEnzR& enzyme : enzymes)
        ExpectReadable(MapLabelColour(enzyme.Couleur), 0xFFFFFFFFu, "enzyme labels");
}

} // namespace
} // namespace tavorix
