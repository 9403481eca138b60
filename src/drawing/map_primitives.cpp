/*
 * Turns a sequence snapshot into drawing primitives for a linear or circular map inside a pixel
 * rectangle. It also builds the outline of the visible window and anchor points for labels. A
 * linear map lays residues along the rectangle's middle line at Width / length pixels each. A
 * circular map turns residue positions into angles measured clockwise from the top, through
 * PolarPoint. Primitives are pushed in drawing order: molecule, comparison runs, annotations and
 * their limits, then cuts. Annotation strokes and labels pass through ReadableOn against the white
 * sheet.
 */
#include "drawing/map_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/text_contrast.h"

namespace tavorix {
namespace {

constexpr std::uint32_t kMapBackground = 0xFFFFFFFF; // the sheet's paper
constexpr double kGraphicContrast = 3.0;             // a stroke stands out from its background

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOutlineBlue = 0xFF0000FF;

// Only kind, role, ends and colour are set; arrow, pen width and the arc fields keep their
// defaults.
TMapPrimitive Line(MapRole role, TPointF from, TPointF to, std::uint32_t colour) {
    TMapPrimitive p;
    p.kind = MapPrimitiveKind::Line;
    p.role = role;
    p.from = from;
    p.to = to;
    p.colour = colour;
    return p;
}

TMapPrimitive Arc(MapRole role, TPointF centre, double radius, double start, double end, std::uint32_t colour) {
    TMapPrimitive p;
    p.kind = MapPrimitiveKind::Arc;
    p.role = role;
    p.centre = centre;
    p.radius = radius;
    p.startAngle = start;
    p.endAngle = end;
    p.colour = colour;
    return p;
}

// Replacement colours that GiveDistinctColours tries, in this order.
constexpr std::uint32_t kDistinctColours[] = {0xFF0000C8, 0xFFC80000, 0xFFC86400, 0xFF8C00B4, 0xFF008C8C,
                                              0xFF646400, 0xFFB4008C, 0xFF505050, 0xFF0064FF, 0xFF008C00};

// Runs are drawn only when the user asked for them and the snapshot has a comparison.
bool ComparisonShown(const TInFoSequence& sequence) {
    return sequence.comparison.displayed && sequence.comparison.HasComparison();
}

// The geometry shared by the linear map's steps.
struct LinearFrame {
    int left;
    double middle;
    double scale; // pixels per residue

    // Residues count from 1. With scale 2, RunStart(1) is left + 0 and RunEnd(10) is left + 19,
    // the last pixel of residue 10.
    double RunStart(int first) const { return left + std::lround((first - 1) * scale); }
    double RunEnd(int last) const { return left + std::lround(last * scale) - 1.0; }
    // A cut sits at the middle of residue |cut|, whatever its sign: cut -4 with scale 2 gives left
    // + 7.
    double CutX(int cut) const { return left + std::lround((std::abs(cut) - 0.5) * scale); }
};

void AddLinear(const TInFoSequence& sequence, const TRectI& rect, std::vector<TMapPrimitive>& out) {
    const double d = kMapSpacing;
    // The residue count is positive here, since BuildMapPrimitives returns early otherwise.
    const LinearFrame f{rect.left, rect.top + rect.Height() / 2.0, static_cast<double>(rect.Width()) / sequence.length};
    out.push_back(
        Line(MapRole::Molecule, {double(rect.left), f.middle}, {double(rect.right), f.middle}, sequence.colour));
    if (ComparisonShown(sequence))
        for (ComparisonClass kind : kComparisonClasses)
            for (const TRun& run : sequence.comparison.runs[kind])
                out.push_back(Line(MapRole::Comparison, {f.RunStart(run.first), f.middle},
                                   {f.RunEnd(run.last), f.middle}, sequence.comparison.colours[kind]));
    for (const TAnnotation& a : sequence.annotations) {
        if (!a.shown) continue;
        // A positive offset lifts the annotation above the molecule, because y grows downwards.
        const double y = f.middle - a.offset;
        const double x1 = f.RunStart(a.first), x2 = f.RunEnd(a.last);
        TMapPrimitive stretch = Line(MapRole::Annotation, {x1, y}, {x2, y}, MapStrokeColour(a.colour));
        stretch.arrow = a.arrow;
        out.push_back(stretch);
        if (!a.limits) continue;
        for (double x : {x1, x2})
            out.push_back(Line(MapRole::AnnotationLimit, {x, y - 2 * d}, {x, y + 3}, MapStrokeColour(a.colour)));
    }
    for (const TCoupEnzR& enzyme : sequence.enzymes) {
        if (!enzyme.Affichee) continue;
        for (int cut : enzyme.PosCoupures) {
            const double x = f.CutX(cut);
            // Cut ticks reach 2 spacings either side of the molecule line.
            out.push_back(Line(MapRole::Cut, {x, f.middle - 2 * d}, {x, f.middle + 2 * d}, enzyme.Couleur));
        }
    }
}

// The end angle of a stretch ending at residue last: one pixel short of the
// next residue, and past the start when the stretch crosses the origin.
double ArcEnd(double start, int last, double alpha, double radius) {
    // On a 100-residue map, a stretch from 91 to 10 starts at 90 × alpha, while its end of 10 ×
    // alpha falls below the start. Adding 2π makes the arc run clockwise across the top.
    double end = last * alpha - 1.0 / (kTwoPi * radius);
    if (end < start) end += kTwoPi;
    return end;
}

void AddCircular(const TInFoSequence& sequence, const TRectI& rect, std::vector<TMapPrimitive>& out) {
    const double d = kMapSpacing;
    const TPointF c{rect.left + rect.Width() / 2.0, rect.top + rect.Height() / 2.0};
    const double R = CircularMapRadius(rect);
    // Radians per residue: the whole turn divided by the length.
    const double alpha = kTwoPi / sequence.length;

    TMapPrimitive molecule;
    molecule.kind = MapPrimitiveKind::Circle;
    molecule.centre = c;
    molecule.radius = R;
    molecule.colour = sequence.colour;
    out.push_back(molecule);
    // The origin tick stands at angle 0, the top, from 3 pixels inside the circle to 2 spacings
    // outside.
    out.push_back(Line(MapRole::Origin, PolarPoint(c, R - 3, 0), PolarPoint(c, R + 2 * d, 0), kOpaqueBlack));

    if (ComparisonShown(sequence))
        for (ComparisonClass kind : kComparisonClasses)
            for (const TRun& run : sequence.comparison.runs[kind]) {
                const double start = (run.first - 1) * alpha;
                out.push_back(Arc(MapRole::Comparison, c, R, start, ArcEnd(start, run.last, alpha, R),
                                  sequence.comparison.colours[kind]));
            }
    for (const TAnnotation& a : sequence.annotations) {
        if (!a.shown) continue;
        const double r = R + a.offset;
        // An annotation whose offset brings its radius to zero or below is not drawn.
        if (r <= 0) continue;
        const double start = (a.first - 1) * alpha;
        TMapPrimitive stretch =
            Arc(MapRole::Annotation, c, r, start, ArcEnd(start, a.last, alpha, r), MapStrokeColour(a.colour));
        stretch.arrow = a.arrow;
        out.push_back(stretch);
        if (!a.limits) continue;
        // Limits are radial ticks at the arc's own end angles, shifted outward or inward by the
        // offset.
        for (double angle : {stretch.startAngle, stretch.endAngle})
            out.push_back(Line(MapRole::AnnotationLimit, PolarPoint(c, R - 3 + a.offset, angle),
                               PolarPoint(c, R + 2 * d + a.offset, angle), MapStrokeColour(a.colour)));
    }
    for (const TCoupEnzR& enzyme : sequence.enzymes) {
        if (!enzyme.Affichee) continue;
        for (int cut : enzyme.PosCoupures) {
            // The same residue-middle rule as CutX, converted to an angle.
            const double angle = (std::abs(cut) - 0.5) * alpha;
            out.push_back(
                Line(MapRole::Cut, PolarPoint(c, R - 2 * d, angle), PolarPoint(c, R + 2 * d, angle), enzyme.Couleur));
        }
    }
}

// Every outline side is drawn blue at pen width 1, whatever colour the caller passed.
void AddOutlineSide(std::vector<TMapPrimitive>& out, TMapPrimitive p) {
    p.role = MapRole::ViewOutline;
    p.colour = kOutlineBlue;
    p.penWidth = 1;
    out.push_back(p);
}

} // namespace

// Arrow codes: 1 puts a head at the end, 2 at both ends, 3 at the start only.
bool ArrowAtEnd(int arrowCode) { return arrowCode == 1 || arrowCode == 2; }
bool ArrowAtStart(int arrowCode) { return arrowCode == 2 || arrowCode == 3; }

TPointF PolarPoint(TPointF c, double r, double theta) { return {c.x + r * std::sin(theta), c.y - r * std::cos(theta)}; }

// The circle keeps 4 spacings of margin but never shrinks below half the half-side: a 200 by 300
// rectangle gives max(100 - 4 × kMapSpacing, 50).
double CircularMapRadius(const TRectI& rect) {
    const double half = std::min(rect.Width(), rect.Height()) / 2.0;
    return std::max(half - 4 * kMapSpacing, half / 2);
}

std::vector<TMapPrimitive> BuildMapPrimitives(const TInFoSequence& sequence, const TRectI& rect) {
    std::vector<TMapPrimitive> primitives;
    // Without residues there is no scale; an empty rectangle has no room.
    if (sequence.length <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return primitives;
    if (sequence.circular)
        AddCircular(sequence, rect, primitives);
    else
        AddLinear(sequence, rect, primitives);
    return primitives;
}

std::vector<TMapPrimitive> BuildViewOutline(const TRectI& rect, int length, bool circular, int firstVisible,
                                            int visibleColumns) {
    std::vector<TMapPrimitive> outline;
    if (length <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return outline;
    const double d = kMapSpacing;
    // last is one past the window, so the window covers columns firstVisible to last - 1.
    const int last = firstVisible + visibleColumns;
    if (circular) {
        const TPointF c{rect.left + rect.Width() / 2.0, rect.top + rect.Height() / 2.0};
        const double R = CircularMapRadius(rect);
        // The circular window is two arcs at R ± 2 spacings closed by two radial sides.
        const double from = kTwoPi * firstVisible / length, to = kTwoPi * last / length;
        for (double r : {R - 2 * d, R + 2 * d})
            AddOutlineSide(outline, Arc(MapRole::ViewOutline, c, r, from, to, 0));
        for (double angle : {from, to})
            AddOutlineSide(outline, Line(MapRole::ViewOutline, PolarPoint(c, R - 2 * d, angle),
                                         PolarPoint(c, R + 2 * d, angle), 0));
        return outline;
    }
    const double scale = static_cast<double>(rect.Width()) / length;
    // Rounded as RunStart rounds, so the frame lines up with the drawn residues.
    const double x1 = rect.left + std::lround(firstVisible * scale), x2 = rect.left + std::lround(last * scale);
    const double m = rect.top + rect.Height() / 2.0;
    for (double y : {m - 2 * d, m + 2 * d})
        AddOutlineSide(outline, Line(MapRole::ViewOutline, {x1, y}, {x2, y}, 0));
    for (double x : {x1, x2})
        AddOutlineSide(outline, Line(MapRole::ViewOutline, {x, m - 2 * d}, {x, m + 2 * d}, 0));
    return outline;
}

std::optional<TMapMark> EnzymeMark(const TInFoSequence& sequence, const TRectI& rect, std::size_t enzymeIndex) {
    if (enzymeIndex >= sequence.enzymes.size() || sequence.length <= 0) return std::nullopt;
    const TCoupEnzR& enzyme = sequence.enzymes[enzymeIndex];
    if (!enzyme.Affichee || enzyme.PosCoupures.empty()) return std::nullopt;
    // Only the first cut anchors the mark; its direction points away from the molecule, straight
    // up on a linear map.
    const int cut = enzyme.PosCoupures.front();
    const double d = kMapSpacing;
    if (!sequence.circular) {
        const LinearFrame f{rect.left, rect.top + rect.Height() / 2.0,
                            static_cast<double>(rect.Width()) / sequence.length};
        return TMapMark{{f.CutX(cut), f.middle - 2 * d}, {0, -1}};
    }
    const TPointF c{rect.left + rect.Width() / 2.0, rect.top + rect.Height() / 2.0};
    const double angle = (std::abs(cut) - 0.5) * 2 * std::numbers::pi / sequence.length;
    return TMapMark{PolarPoint(c, CircularMapRadius(rect) + 2 * d, angle), {std::sin(angle), -std::cos(angle)}};
}

std::optional<TMapMark> AnnotationMark(const TInFoSequence& sequence, const TRectI& rect, std::size_t annotationIndex) {
    if (annotationIndex >= sequence.annotations.size() || sequence.length <= 0) return std::nullopt;
    const TAnnotation& a = sequence.annotations[annotationIndex];
    const double d = kMapSpacing;
    if (!sequence.circular) {
        const LinearFrame f{rect.left, rect.top + rect.Height() / 2.0,
                            static_cast<double>(rect.Width()) / sequence.length};
        const double x = (f.RunStart(a.first) + f.RunEnd(a.last)) / 2;
        const double y = f.middle - a.offset;
        // A zero or positive offset anchors above the stretch, pointing up; a negative one anchors
        // below, pointing down.
        return a.offset >= 0 ? TMapMark{{x, y - 2 * d}, {0, -1}} : TMapMark{{x, y + 2 * d}, {0, 1}};
    }
    const TPointF c{rect.left + rect.Width() / 2.0, rect.top + rect.Height() / 2.0};
    const double alpha = 2 * std::numbers::pi / sequence.length;
    // The angle of the stretch's middle: halfway between residue first's start and residue last's
    // end.
    const double angle = ((a.first - 1) + a.last) / 2.0 * alpha;
    const double r = CircularMapRadius(rect) + a.offset;
    const TPointF out{std::sin(angle), -std::cos(angle)};
    if (a.offset >= 0) return TMapMark{PolarPoint(c, r + 2 * d, angle), out};
    // An inner mark is kept at radius 0 or more, and its direction points toward the centre.
    return TMapMark{PolarPoint(c, std::max(0.0, r - 2 * d), angle), {-out.x, -out.y}};
}

// Labels get ReadableOn's default contrast, while strokes ask for the graphic ratio of 3.
std::uint32_t MapLabelColour(std::uint32_t colour) { return ReadableOn(kMapBackground, colour); }

std::uint32_t MapStrokeColour(std::uint32_t colour) { return ReadableOn(kMapBackground, colour, kGraphicContrast); }

void GiveDistinctColours(std::vector<TCoupEnzR>& enzymes) {
    for (std::size_t i = 0; i < enzymes.size(); ++i) {
        auto used = [&](std::uint32_t colour, std::size_t before) {
            for (std::size_t j = 0; j < before; ++j)
                if (enzymes[j].Couleur == colour) return true;
            return false;
        };
        // The first enzyme with a colour keeps it; each later enzyme repeating an earlier colour
        // is recoloured.
        if (!used(enzymes[i].Couleur, i)) continue;
        for (std::uint32_t colour : kDistinctColours)
            if (!used(colour, enzymes.size())) {
                enzymes[i].Couleur = colour;
                break;
            }
    }
}

} // namespace tavorix
