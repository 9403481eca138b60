#pragma once
// The map of a sequence (a line for a linear molecule, a circle for a
// circular one, with its comparison runs, annotations and the cuts of the
// enzymes chosen for display) as a list of primitives in pixels, so that the
// geometry is computed and checked without any painting.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/infosequence.h"
#include "drawing/geometry.h"

namespace tavorix {

// Set when the application starts: the strokes of a map and its spacing d.
constexpr int kMapPenWidth = 3; // pixels
constexpr int kMapSpacing = 6;  // pixels

enum class MapPrimitiveKind : std::uint8_t { Line, Circle, Arc };
enum class MapRole : std::uint8_t { Molecule, Origin, Comparison, Annotation, AnnotationLimit, Cut, ViewOutline };

// Where an annotation's arrowhead goes, by its arrow code 0 "aucune",
// 1 "droite" (at its end), 2 "double", 3 "gauche" (at its start).
bool ArrowAtEnd(int arrowCode);
bool ArrowAtStart(int arrowCode);

struct TMapPrimitive {
    MapPrimitiveKind kind = MapPrimitiveKind::Line;
    MapRole role = MapRole::Molecule;
    TPointF from, to;      // Line
    TPointF centre;        // Circle, Arc
    double radius = 0;     // Circle, Arc
    double startAngle = 0; // Arc: radians clockwise from the top
    double endAngle = 0;   // Arc: greater than startAngle, the arc runs clockwise
    std::uint32_t colour = 0xFF000000;
    int penWidth = kMapPenWidth;
    std::uint8_t arrow = 0; // annotation arrow code
};

// The point at angle theta (clockwise from the top) and radius r around c.
TPointF PolarPoint(TPointF c, double r, double theta);

// The radius of a circular map drawn in a rectangle: min(W, H) ÷ 2 − 4d, kept
// positive on the smallest maps, where that would be negative.
double CircularMapRadius(const TRectI& rect);

// The primitives of a map drawn into rect, in painting order.
std::vector<TMapPrimitive> BuildMapPrimitives(const TInFoSequence& sequence, const TRectI& rect);

// Where an enzyme's label goes: the outer end of the mark of its first cut
// and the direction pointing away from the molecule there (up on a linear
// map, outwards on a circular one). Nothing when the enzyme is not drawn.
struct TMapMark {
    TPointF tip;
    TPointF outwards; // a unit vector
};
std::optional<TMapMark> EnzymeMark(const TInFoSequence& sequence, const TRectI& rect, std::size_t enzymeIndex);
// The middle of an annotation's stretch, on its outer side (inner side for
// a stretch drawn inside a circular molecule, below for one under a line).
std::optional<TMapMark> AnnotationMark(const TInFoSequence& sequence, const TRectI& rect, std::size_t annotationIndex);

// What the map draws in an item's colour, in the shade that stands out from
// the sheet's white: its labels readable as text (4.5:1), its annotation
// stretches as a graphic (3:1).
std::uint32_t MapLabelColour(std::uint32_t colour);
std::uint32_t MapStrokeColour(std::uint32_t colour);

// Default colours that tell enzymes apart on a map, and giving each enzyme
// that shares its colour with an earlier one the first of them still free
// (a colour the user chose for one enzyme is kept).
void GiveDistinctColours(std::vector<TCoupEnzR>& enzymes);

// The outline, in opaque blue, of the stretch a strand view shows over the
// map drawn in rect: from position firstVisible (0-based, as the view's
// scroll position) over visibleColumns residues, L residues in all. A
// circular map gets two arcs at R ± 2d closed by two radial segments; a
// linear one a box from m − 2d to m + 2d.
std::vector<TMapPrimitive> BuildViewOutline(const TRectI& rect, int length, bool circular, int firstVisible,
                                            int visibleColumns);

} // namespace tavorix
