/*
 * Tests BuildMapPrimitives, which turns a sequence and a rectangle given as left, top, right,
 * bottom into lines, circles and arcs tagged with roles, and BuildViewOutline, which outlines a
 * visible stretch of the map. A linear molecule is a line across the rectangle's middle with
 * positions scaled to its width. A circular one is a circle whose angles run clockwise from the
 * top, one turn for the whole length. Hidden enzymes and annotations and undisplayed comparisons
 * add nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drawing/map_primitives.h"

namespace tavorix {
namespace {

constexpr double kPi = std::numbers::pi;

// Keeps NbCoupures equal to the number of positions given.
TCoupEnzR Enzyme(std::vector<int> cuts, bool shown, std::uint32_t colour = 0xFF00FF00) {
    TCoupEnzR enzyme;
    enzyme.Nom = "EcoRI";
    enzyme.PosCoupures = std::move(cuts);
    enzyme.NbCoupures = static_cast<int>(enzyme.PosCoupures.size());
    enzyme.Affichee = shown;
    enzyme.Couleur = colour;
    return enzyme;
}

// Keeps the primitives of one role in the order the builder produced them.
std::vector<TMapPrimitive> OfRole(const std::vector<TMapPrimitive>& all, MapRole role) {
    std::vector<TMapPrimitive> found;
    for (const auto& p : all)
        if (p.role == role) found.push_back(p);
    return found;
}

// Circular is left at its default, which the first test draws as a straight line.
TInFoSequence Linear(int length) {
    TInFoSequence info;
    info.length = length;
    info.colour = 0xFFBE0000;
    return info;
}

TEST(MapPrimitives, LinearMoleculeIsTheMiddleLine) {
    // The middle of top 20 and bottom 120 is y = 70, and the line runs the full width from x 10 to
    // 510.
    const auto map = BuildMapPrimitives(Linear(1000), {10, 20, 510, 120});
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].role, MapRole::Molecule);
    EXPECT_EQ(map[0].from, (TPointF{10, 70}));
    EXPECT_EQ(map[0].to, (TPointF{510, 70}));
    EXPECT_EQ(map[0].colour, 0xFFBE0000u);
    EXPECT_EQ(map[0].penWidth, 3);
}

TEST(MapPrimitives, LinearCutAt250Of1000In500PixelsLandsAtLeftPlus125) {
    TInFoSequence info = Linear(1000);
    info.enzymes.push_back(Enzyme({250, -600}, true, 0xFF0000FF));
    // A cut at c falls at (c − 0.5) × scale: 249.5 × 500 ÷ 1000 = 124.75, rounded to 125; its tick
    // reaches 12 pixels above and below the molecule.
    const auto cuts = OfRole(BuildMapPrimitives(info, {10, 20, 510, 120}), MapRole::Cut);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0].from, (TPointF{135, 70 - 12}));
    EXPECT_EQ(cuts[0].to, (TPointF{135, 70 + 12}));
    EXPECT_EQ(cuts[0].colour, 0xFF0000FFu);
    EXPECT_EQ(cuts[1].from.x, 10 + 300); // 599.5 × 0.5 = 299.75, a site on the other strand counts by |c|
}

TEST(MapPrimitives, AnEnzymeNotShownIsNotDrawn) {
    TInFoSequence info = Linear(1000);
    info.enzymes.push_back(Enzyme({250}, false));
    info.circular = false;
    EXPECT_TRUE(OfRole(BuildMapPrimitives(info, {0, 0, 500, 100}), MapRole::Cut).empty());
    info.circular = true;
    EXPECT_TRUE(OfRole(BuildMapPrimitives(info, {0, 0, 300, 300}), MapRole::Cut).empty());
}

TEST(MapPrimitives, ComparisonRunsOnlyWhenThereIsAComparisonToShow) {
    TInFoSequence info = Linear(100);
    EXPECT_TRUE(OfRole(BuildMapPrimitives(info, {0, 0, 200, 50}), MapRole::Comparison).empty());
    info.comparison.runs[ComparisonClass::Identical].push_back({11, 20});
    info.comparison.colours[ComparisonClass::Identical] = 0xFF00AA00;
    // Scale 2: the run 11–20 starts at (11 − 1) × 2 = 20 and ends at 20 × 2 − 1 = 39, on y = 25,
    // the middle of a 50-pixel-high rectangle.
    auto runs = OfRole(BuildMapPrimitives(info, {0, 0, 200, 50}), MapRole::Comparison);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].from, (TPointF{20, 25}));
    EXPECT_EQ(runs[0].to, (TPointF{39, 25}));
    EXPECT_EQ(runs[0].colour, 0xFF00AA00u);
    info.comparison.displayed = false; // "Représenter la comparaison" unticked
    EXPECT_TRUE(OfRole(BuildMapPrimitives(info, {0, 0, 200, 50}), MapRole::Comparison).empty());
}

TEST(MapPrimitives, LinearAnnotationWithOffsetArrowAndLimits) {
    TInFoSequence info = Linear(100);
    TAnnotation gene;
    gene.first = 11;
    gene.last = 30;
    gene.offset = 10;
    gene.limits = 1;
    gene.arrow = 1;
    gene.colour = 0xFF0000FF;
    info.annotations.push_back(gene);
    // This second copy, with shown at 0, must not be drawn.
    gene.shown = 0;
    info.annotations.push_back(gene);
    const auto map = BuildMapPrimitives(info, {0, 0, 200, 100});
    const auto stretches = OfRole(map, MapRole::Annotation);
    ASSERT_EQ(stretches.size(), 1u);
    // The same scaling puts 11 at 20 and 30 at 59; an offset of 10 lifts the stretch from the
    // middle, 50, to 40.
    EXPECT_EQ(stretches[0].from, (TPointF{20, 40}));
    EXPECT_EQ(stretches[0].to, (TPointF{59, 40}));
    EXPECT_EQ(stretches[0].arrow, 1);
    const auto limits = OfRole(map, MapRole::AnnotationLimit);
    ASSERT_EQ(limits.size(), 2u);
    // Each limit mark stands at one end of the stretch, from 12 above it to 3 below.
    EXPECT_EQ(limits[0].from, (TPointF{20, 40 - 12}));
    EXPECT_EQ(limits[0].to, (TPointF{20, 43}));
    EXPECT_EQ(limits[1].from.x, 59);
}

TEST(MapPrimitives, CircularMoleculeOriginAndCutAtLengthJustLeftOfTheTop) {
    TInFoSequence info = Linear(400);
    info.circular = true;
    info.enzymes.push_back(Enzyme({400, 100}, true));
    const auto map = BuildMapPrimitives(info, {0, 0, 300, 200});
    ASSERT_GE(map.size(), 2u);
    EXPECT_EQ(map[0].kind, MapPrimitiveKind::Circle);
    EXPECT_EQ(map[0].centre, (TPointF{150, 100}));
    EXPECT_EQ(map[0].radius, 100 - 24); // min(W, H) ÷ 2 − 4d
    EXPECT_EQ(map[1].role, MapRole::Origin);
    EXPECT_NEAR(map[1].from.x, 150, 1e-9);
    // The origin mark is black and spans radius 73 to 88 straight up from the centre, 3 inside and
    // 12 outside the 76-pixel circle.
    EXPECT_NEAR(map[1].from.y, 100 - 73, 1e-9);
    EXPECT_NEAR(map[1].to.y, 100 - 88, 1e-9);
    EXPECT_EQ(map[1].colour, 0xFF000000u);

    const auto cuts = OfRole(map, MapRole::Cut);
    ASSERT_EQ(cuts.size(), 2u);
    // A cut at the full length of 400 sits at 399.5/400 of a turn, just short of the top. Cut
    // ticks span radius 64 to 88 (76 ± 12), with x = centre + r sin and y = centre − r cos.
    const double angle = 399.5 * 2 * kPi / 400;
    EXPECT_LT(cuts[0].from.x, 150);
    EXPECT_NEAR(cuts[0].from.x, 150 + 64 * std::sin(angle), 1e-9);
    EXPECT_NEAR(cuts[0].to.y, 100 - 88 * std::cos(angle), 1e-9);
    EXPECT_NEAR(cuts[1].from.x, 150 + 64 * std::sin(99.5 * 2 * kPi / 400), 1e-9); // near the right
}

TEST(MapPrimitives, CircularArcsRunClockwiseAndCrossTheOrigin) {
    TInFoSequence info = Linear(100);
    info.circular = true;
    TAnnotation wrap;
    wrap.first = 91;
    wrap.last = 10;
    wrap.offset = -5;
    info.annotations.push_back(wrap);
    const auto arcs = OfRole(BuildMapPrimitives(info, {0, 0, 200, 200}), MapRole::Annotation);
    ASSERT_EQ(arcs.size(), 1u);
    // Radius 100 − 24 = 76, and the negative offset brings the arc 5 pixels inward to 71.
    const double R = 100 - 24 - 5;
    EXPECT_EQ(arcs[0].radius, R);
    // The arc starts at first − 1 = 90 of 100 and ends at 10 less 1/(2πR), with a full turn added
    // because it wraps past the origin, so the end angle exceeds the start.
    EXPECT_NEAR(arcs[0].startAngle, 90 * 2 * kPi / 100, 1e-12);
    EXPECT_NEAR(arcs[0].endAngle, 10 * 2 * kPi / 100 - 1 / (2 * kPi * R) + 2 * kPi, 1e-12);
}

TEST(MapPrimitives, SmallOrEmptyMapsStaySound) {
    TInFoSequence info = Linear(0);
    EXPECT_TRUE(BuildMapPrimitives(info, {0, 0, 100, 100}).empty());
    info.length = 10;
    info.circular = true;
    // 40 ÷ 2 − 24 would be negative, yet the radius stays positive.
    EXPECT_GT(CircularMapRadius({0, 0, 40, 40}), 0);
    // A rectangle of zero width gives no primitives, even for a circular sequence.
    EXPECT_TRUE(BuildMapPrimitives(info, {0, 0, 0, 40}).empty());
}

TEST(MapPrimitives, ViewOutlineOfALinearMap) {
    // A 400 × 200 map bitmap less 5-pixel margins: W = 390, H = 190.
    const auto outline = BuildViewOutline({5, 5, 395, 195}, 1000, false, 100, 50);
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0].from, (TPointF{5 + 39, 100 - 12})); // 5 + round(100 × 390 ÷ 1000)
    EXPECT_EQ(outline[0].to, (TPointF{5 + 59, 100 - 12}));   // 5 + round(150 × 0.39) = 5 + 59
    EXPECT_EQ(outline[1].from.y, 100 + 12);
    // The third and fourth segments are the vertical ends at x 44 and 64, spanning y 88 to 112.
    EXPECT_EQ(outline[2].from, (TPointF{44, 88}));
    EXPECT_EQ(outline[3].to, (TPointF{64, 112}));
    EXPECT_EQ(outline[0].colour, 0xFF0000FFu);
}

TEST(MapPrimitives, ViewOutlineOfACircularMap) {
    // A 300-pixel square from 5: centre (155, 155), radius 150 − 24 = 126; the view runs from 250
    // of 1000, a quarter turn, to 350.
    const auto outline = BuildViewOutline({5, 5, 305, 305}, 1000, true, 250, 100);
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0].kind, MapPrimitiveKind::Arc);
    // The two arcs lie 12 pixels inside and outside the circle, and the radial sides join them
    // from 114 to 138.
    EXPECT_EQ(outline[0].radius, 126 - 12);
    EXPECT_EQ(outline[1].radius, 126 + 12);
    EXPECT_NEAR(outline[0].startAngle, kPi / 2, 1e-12);
    EXPECT_NEAR(outline[0].endAngle, 2 * kPi * 350 / 1000, 1e-12);
    EXPECT_NEAR(outline[2].from.x, 155 + 114, 1e-9); // a quarter turn: on the right
    EXPECT_NEAR(outline[2].to.x, 155 + 138, 1e-9);
}

} // namespace
} // namespace tavorix
