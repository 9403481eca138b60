/*
 * Checks AnnotationColumns, which maps an annotation's 1-based residue range onto runs of 0-based
 * screen columns for one row view. The view gives the visible width, the scroll, the row's shift,
 * the row length, the columns per residue and whether the row wraps round. Worked example: residue
 * 5 with shift +2 starts at column (5-1)+2 = 6. Runs are clipped to the visible columns. On
 * circular rows a range can yield two runs, or one run that crosses the origin.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "seqwindow/annotation_geometry.h"

namespace tavorix {

// Readable failures: the runs print as [first +count].
std::ostream& operator<<(std::ostream& out, const TColumnRun& run) {
    // Defined inside tavorix so that argument-dependent lookup lets gtest print TColumnRun values.
    return out << "[" << run.first << " +" << run.count << "]";
}

namespace {

struct GeometryCase {
    const char* what;
    std::int32_t first, last;
    TRowView view;
    std::vector<TColumnRun> runs;
};

// Traces for the circular cases, on a 20-long row: 18..3 covers columns 0..2 at the start and
// 17..22 where residues 18..20 run on into the repeated 1..3. With scroll 18, residue 1 lands at
// 0-18+20 = 2. With shift +2, residues 19..20 reach columns 20..21 and wrap to 0..1. With shift
// -2, residues 1..2 wrap to 18..19.
class AnnotationGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(AnnotationGeometry, ColoursTheCoveredColumns) {
    const GeometryCase& c = GetParam();
    TAnnotation annotation;
    annotation.first = c.first;
    annotation.last = c.last;
    EXPECT_EQ(AnnotationColumns(annotation, c.view), c.runs) << c.what;
}

// view: visible columns, scroll, shift, row length, columns per residue, circular display
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnotationGeometry,
    ::testing::Values(GeometryCase{"5 to 10 shifted by +2", 5, 10, {60, 0, 2, 100, 1, false}, {{6, 6}}},
                      GeometryCase{"5 to 10 shifted by -2", 5, 10, {60, 0, -2, 100, 1, false}, {{2, 6}}},
                      GeometryCase{"scrolled past its start", 5, 10, {60, 7, 0, 100, 1, false}, {{0, 3}}},
                      GeometryCase{"drawn up to the right edge", 50, 80, {60, 0, 0, 100, 1, false}, {{49, 11}}},
                      GeometryCase{"longer than the view on both sides", 2, 90, {60, 10, 0, 100, 1, false}, {{0, 60}}},
                      GeometryCase{"one residue", 4, 4, {60, 0, 0, 100, 1, false}, {{3, 1}}},
                      GeometryCase{"left of the view", 1, 5, {60, 20, 0, 100, 1, false}, {}},
                      GeometryCase{"right of the view", 70, 80, {60, 0, 0, 100, 1, false}, {}},
                      GeometryCase{"beyond the row", 120, 130, {60, 0, 0, 100, 1, false}, {}},
                      GeometryCase{"three-letter protein", 2, 3, {60, 0, 0, 30, 3, false}, {{3, 6}}},
                      GeometryCase{"circular, end below start", 18, 3, {30, 0, 0, 20, 1, true}, {{0, 3}, {17, 6}}},
                      GeometryCase{"circular, scrolled back over the origin", 1, 4, {10, 18, 0, 20, 1, true}, {{2, 4}}},
                      GeometryCase{"circular, rotated right by 2", 19, 20, {30, 0, 2, 20, 1, true}, {{0, 2}, {20, 2}}},
                      GeometryCase{"circular, rotated left by 2", 1, 2, {30, 0, -2, 20, 1, true}, {{18, 2}}}));

} // namespace
} // namespace tavorix
