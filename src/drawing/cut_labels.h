#pragma once
// The names and positions of the cuts a map shows, one label per cut mark
// ("EcoRI 546"), placed beside their marks without overlapping one another
// where the room allows, in a shade of the enzyme's colour that reads on
// the white of the map. The same layout answers which cut mark a point of
// the picture designates, so a click on a mark (or its label) finds its cut.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/infosequence.h"
#include "drawing/geometry.h"

namespace tavorix {

struct TCutLabel {
    std::size_t enzyme = 0;   // the index of the enzyme in the snapshot's list
    int position = 0;         // the cut, as the enzyme's list gives it (it lies after that residue)
    TPointF markFrom, markTo; // the cut mark as the map draws it
    std::string text;         // "EcoRI 546" (Windows-1252)
    TRectF box;               // where the text goes
    std::uint32_t colour = 0xFF000000;
    bool leader = false; // the box stands away from its mark: a thin line joins them
};

// Measures a text (Windows-1252) in pixels of the picture.
using TextWidth = std::function<double(const std::string&)>;

// The text of a cut's label: the enzyme's name, a blank and the position.
std::string CutLabelText(const TCoupEnzR& enzyme, int position);

// The rectangle the map itself takes inside area (the picture less its
// margin) once room is left around it for labels as wide as widest and
// lineHeight high: beside and above a circle, at both ends of a line.
TRectI MapRectLeavingRoomForLabels(const TRectI& area, bool circular, double widest, double lineHeight);

// One label for every cut mark of the enzymes shown on the map drawn into
// mapRect, each kept inside bounds. A label goes just beyond the outer end
// of its mark (above or below a line, outwards from a circle); when that
// place is taken by an earlier label it moves further out, one line at a
// time, and keeps a leader to its mark. Only when no free place remains
// inside bounds does it overlap, at the place where it overlaps least.
std::vector<TCutLabel> PlaceCutLabels(const TInFoSequence& sequence, const TRectI& mapRect, const TRectI& bounds,
                                      const TextWidth& width, double lineHeight);

// The label whose mark passes within tolerance pixels of point, or whose
// text holds it; the nearest mark when several do.
std::optional<std::size_t> CutLabelAt(const std::vector<TCutLabel>& labels, TPointF point, double tolerance = 4);

} // namespace tavorix
