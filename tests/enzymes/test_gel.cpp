/*
 * Tests the gel simulation, in which BuildGel turns a ladder and named sample lanes of fragment
 * sizes into lanes of bands, each with a migration distance in millimetres along the gel's model.
 * The ladder lane always comes first, and a calibration curve fitted on it reads sample distances
 * back as sizes. The tests check band order, log-linear placement over the ladder, merging of
 * equal sizes, parsing of edited ladder text and the tab-separated band export.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/encoding.h"
#include "enzymes/gel.h"

namespace tavorix {
namespace {

using Sizes = std::vector<std::int64_t>;

TEST(Gel, BuiltInLadders) {
    EXPECT_EQ(BuiltInLadder("1kb")->tailles, (Sizes{10000, 8000, 6000, 5000, 4000, 3000, 2000, 1500, 1000, 500}));
    EXPECT_EQ(BuiltInLadder("100bp")->tailles, (Sizes{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}));
    EXPECT_FALSE(BuiltInLadder("2kb"));
}

// The sample sizes reach past both ends of every ladder, from 12000 above the 1kb top down to 1,
// so bands outside the calibrated range are checked too and must still lie between 0 and the gel
// length.
TEST(Gel, DistancesFallWithSizeInEveryLaneAndFollowTheLogOfTheSize) {
    for (const Ladder& ladder : EchellesIntegrees()) {
        const Gel gel = BuildGel(ladder, {{"a", {12000, 7000, 2500, 900, 350, 120, 40, 9000}}, {"b", {1, 640}}});
        for (const Lane& lane : gel.pistes) {
            for (std::size_t i = 1; i < lane.bandes.size(); ++i) {
                EXPECT_GT(lane.bandes[i - 1].taille, lane.bandes[i].taille);
                // Sizes must strictly fall, so no two bands of a lane share a size, while
                // distances are only required not to decrease.
                EXPECT_LE(lane.bandes[i - 1].distanceMm, lane.bandes[i].distanceMm) << ladder.nom << " " << lane.nom;
            }
            for (const Band& band : lane.bandes) {
                EXPECT_GE(band.distanceMm, 0);
                EXPECT_LE(band.distanceMm, gel.modele.longueurMm);
            }
        }
        // Over the ladder the distance is a straight line of ln(size).
        const Lane& marks = gel.pistes.front();
        ASSERT_TRUE(marks.echelle);
        const Band& first = marks.bandes.front();
        const Band& last = marks.bandes.back();
        // For 1kb the log term is ln(500/10000) ≈ -3.0 while the distance grows, so the slope
        // comes out negative.
        const double slope =
            (last.distanceMm - first.distanceMm) / std::log(double(last.taille) / double(first.taille));
        for (const Band& band : marks.bandes) {
            EXPECT_NEAR(band.distanceMm,
                        first.distanceMm + slope * std::log(double(band.taille) / double(first.taille)), 1e-9);
            EXPECT_GT(band.distanceMm, 0);
            EXPECT_LT(band.distanceMm, gel.modele.longueurMm);
        }
        // Strictly inside the resolving range, not only ordered.
        EXPECT_LT(marks.bandes[0].distanceMm, marks.bandes[1].distanceMm);
    }
}

TEST(Gel, AFragmentOfALadderBandsSizeLandsOnThatBand) {
    // The sizes are given unsorted; bands come out largest first, so 2200 sits at index 1 (3000,
    // 2200, 1500, 500) and ladder indices 5 and 6 are the 3000 and 2000 marks.
    const Gel gel = BuildGel(*BuiltInLadder("1kb"), {{"pPCP1", {3000, 1500, 500, 2200}}});
    const Lane& ladder = gel.pistes[0];
    const Lane& lane = gel.pistes[1];
    for (const Band& band : lane.bandes) {
        for (const Band& mark : ladder.bandes)
            if (mark.taille == band.taille) {
                EXPECT_DOUBLE_EQ(mark.distanceMm, band.distanceMm) << band.taille;
            }
    }
    // 2200 lies between the 3000 and 2000 marks.
    const double d2200 = lane.bandes[1].distanceMm;
    EXPECT_GT(d2200, ladder.bandes[5].distanceMm);
    EXPECT_LT(d2200, ladder.bandes[6].distanceMm);
}

TEST(Gel, IdenticalSizesMakeOneBrighterBand) {
    const MigrationModel model = MigrationModelForLadder(*BuiltInLadder("1kb"));
    // Three copies of 1402 merge into one band of count 3, the zero size gives no band, and what
    // is left is sorted largest first: 5873, 1402, 918.
    const std::vector<Band> bands = Bands({1402, 918, 1402, 1402, 0, 5873}, model);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].taille, 5873);
    EXPECT_EQ(bands[1].taille, 1402);
    EXPECT_EQ(bands[1].nombre, 3);
    EXPECT_EQ(bands[2].nombre, 1);
    // Eclat rises with the band count but stays at most 1.0 even for 50 copies.
    EXPECT_LT(Eclat(1), Eclat(2));
    EXPECT_LT(Eclat(2), Eclat(3));
    EXPECT_LE(Eclat(50), 1.0);
}

TEST(Gel, TheStandardCurveReadsSizesBack) {
    const Gel gel = BuildGel(*BuiltInLadder("100bp"), {{"x", {450, 750}}});
    // The fit uses only the ladder lane, so there is one point per 100bp mark; larger fragments
    // travel less, which makes the slope negative.
    const CalibrationCurve curve = FitCalibrationCurve(gel.pistes[0]);
    EXPECT_EQ(curve.points.size(), 10u);
    EXPECT_LT(curve.pente, 0);
    for (const Band& band : gel.pistes[1].bandes)
        EXPECT_NEAR(curve.EstimatedSize(band.distanceMm), double(band.taille), band.taille * 1e-6);
}

struct LadderText {
    const char* text;
    LadderReason reason;
    Sizes sizes;
};

TEST(Gel, EditedLadderSizes) {
    // Spaces, commas, semicolons and newlines all separate sizes; the repeated 1000 is kept once
    // and the result is sorted largest first.
    const LadderText cases[] = {
        {"500 1000, 250;1000\n3000", LadderReason::Read, {3000, 1000, 500, 250}},
        {"  ", LadderReason::Empty, {}},
        {"100 1k", LadderReason::UnreadableSize, {}},
        {"100 -5", LadderReason::UnreadableSize, {}},
        {"0 100", LadderReason::SizeOutOfRange, {}},
        {"99999999999999999999999", LadderReason::SizeOutOfRange, {}},
    };
    for (const LadderText& c : cases) {
        const LadderSizesReading read = ReadLadderSizes(c.text);
        EXPECT_EQ(read.reason, c.reason) << c.text;
        if (read.Ok()) {
            EXPECT_EQ(read.tailles, c.sizes) << c.text;
            // Writing the sizes back with LadderSizesText and reading them again gives the same
            // list.
            EXPECT_EQ(ReadLadderSizes(LadderSizesText(read.tailles)).tailles, read.tailles);
        } else {
            EXPECT_FALSE(read.text.empty());
        }
    }
    // A ladder of a single band still gives a gel with that band inside it.
    const Gel gel = BuildGel({"une", {800}}, {{"x", {800, 400}}});
    EXPECT_GT(gel.pistes[0].bandes[0].distanceMm, 0);
    EXPECT_LT(gel.pistes[0].bandes[0].distanceMm, gel.modele.longueurMm);
}

TEST(Gel, BandRowsLaneByLaneLadderFirst) {
    // The two 1000 fragments of lane s merge into a count of 2 and land at the ladder's own 1000
    // distance, 8.00 mm; the header row comes before the ladder rows.
    const Gel gel = BuildGel({"deux", {1000, 100}}, {{"s", {1000, 1000}}});
    const std::vector<std::string> expected{"lane\tsize\tcount\tdistance_mm", "deux\t1000\t1\t8.00",
                                            "deux\t100\t1\t72.00", "s\t1000\t2\t8.00"};
    EXPECT_EQ(BandLines(gel), expected);
}

} // namespace
} // namespace tavorix
