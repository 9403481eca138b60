#include <gtest/gtest.h>

#include <cmath>

#include "core/encoding.h"
#include "enzymes/gel.h"

namespace tavorix {
namespace {

using Sizes = std::vector<std::int64_t>;

TEST(Gel, BuiltInLadders) {
    EXPECT_EQ(EchelleIntegree("1kb")->tailles, (Sizes{10000, 8000, 6000, 5000, 4000, 3000, 2000, 1500, 1000, 500}));
    EXPECT_EQ(EchelleIntegree("100bp")->tailles, (Sizes{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}));
    EXPECT_FALSE(EchelleIntegree("2kb"));
}

TEST(Gel, DistancesFallWithSizeInEveryLaneAndFollowTheLogOfTheSize) {
    for (const Echelle& ladder : EchellesIntegrees()) {
        const Gel gel = ConstruireGel(ladder, {{"a", {12000, 7000, 2500, 900, 350, 120, 40, 9000}}, {"b", {1, 640}}});
        for (const Piste& lane : gel.pistes) {
            for (std::size_t i = 1; i < lane.bandes.size(); ++i) {
                EXPECT_GT(lane.bandes[i - 1].taille, lane.bandes[i].taille);
                EXPECT_LE(lane.bandes[i - 1].distanceMm, lane.bandes[i].distanceMm) << ladder.nom << " " << lane.nom;
            }
            for (const Bande& band : lane.bandes) {
                EXPECT_GE(band.distanceMm, 0);
                EXPECT_LE(band.distanceMm, gel.modele.longueurMm);
            }
        }
        // Over the ladder the distance is a straight line of ln(size).
        const Piste& marks = gel.pistes.front();
        ASSERT_TRUE(marks.echelle);
        const Bande& first = marks.bandes.front();
        const Bande& last = marks.bandes.back();
        const double slope =
            (last.distanceMm - first.distanceMm) / std::log(double(last.taille) / double(first.taille));
        for (const Bande& band : marks.bandes) {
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
    const Gel gel = ConstruireGel(*EchelleIntegree("1kb"), {{"pPCP1", {3000, 1500, 500, 2200}}});
    const Piste& ladder = gel.pistes[0];
    const Piste& lane = gel.pistes[1];
    for (const Bande& band : lane.bandes) {
        for (const Bande& mark : ladder.bandes)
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
    const ModeleMigration model = ModelePourEchelle(*EchelleIntegree("1kb"));
    const std::vector<Bande> bands = Bandes({1402, 918, 1402, 1402, 0, 5873}, model);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].taille, 5873);
    EXPECT_EQ(bands[1].taille, 1402);
    EXPECT_EQ(bands[1].nombre, 3);
    EXPECT_EQ(bands[2].nombre, 1);
    EXPECT_LT(Eclat(1), Eclat(2));
    EXPECT_LT(Eclat(2), Eclat(3));
    EXPECT_LE(Eclat(50), 1.0);
}

TEST(Gel, TheStandardCurveReadsSizesBack) {
    const Gel gel = ConstruireGel(*EchelleIntegree("100bp"), {{"x", {450, 750}}});
    const CourbeEtalon curve = CourbeEtalonnage(gel.pistes[0]);
    EXPECT_EQ(curve.points.size(), 10u);
    EXPECT_LT(curve.pente, 0);
    for (const Bande& band : gel.pistes[1].bandes)
        EXPECT_NEAR(curve.TailleEstimee(band.distanceMm), double(band.taille), band.taille * 1e-6);
}

struct LadderText {
    const char* text;
    EchelleReason reason;
    Sizes sizes;
};

TEST(Gel, EditedLadderSizes) {
    const LadderText cases[] = {
        {"500 1000, 250;1000\n3000", EchelleReason::Lue, {3000, 1000, 500, 250}},
        {"  ", EchelleReason::Vide, {}},
        {"100 1k", EchelleReason::TailleIllisible, {}},
        {"100 -5", EchelleReason::TailleIllisible, {}},
        {"0 100", EchelleReason::TailleHorsLimites, {}},
        {"99999999999999999999999", EchelleReason::TailleHorsLimites, {}},
    };
    for (const LadderText& c : cases) {
        const LectureEchelle read = LireTaillesEchelle(c.text);
        EXPECT_EQ(read.reason, c.reason) << c.text;
        if (read.Ok()) {
            EXPECT_EQ(read.tailles, c.sizes) << c.text;
            EXPECT_EQ(LireTaillesEchelle(TexteTaillesEchelle(read.tailles)).tailles, read.tailles);
        } else {
            EXPECT_FALSE(read.text.empty());
        }
    }
    // A ladder of a single band still gives a gel with that band inside it.
    const Gel gel = ConstruireGel({"une", {800}}, {{"x", {800, 400}}});
    EXPECT_GT(gel.pistes[0].bandes[0].distanceMm, 0);
    EXPECT_LT(gel.pistes[0].bandes[0].distanceMm, gel.modele.longueurMm);
}

TEST(Gel, BandRowsLaneByLaneLadderFirst) {
    const Gel gel = ConstruireGel({"deux", {1000, 100}}, {{"s", {1000, 1000}}});
    const std::vector<std::string> expected{"lane\tsize\tcount\tdistance_mm", "deux\t1000\t1\t8.00",
                                            "deux\t100\t1\t72.00", "s\t1000\t2\t8.00"};
    EXPECT_EQ(LignesBandes(gel), expected);
}

} // namespace
} // namespace tavorix
