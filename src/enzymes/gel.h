#pragma once
// A virtual agarose gel: a ladder lane and one lane per digested molecule.
// Bands run a distance that falls linearly with the logarithm of their size
// across the gel's resolving range (the span of the ladder); fragments of the
// same size in a lane make one band, brighter with their number. The ladder's
// standard curve (log size against distance) lets students read sizes back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/outcome.h"

namespace tavorix {

// A size ladder: its name and its band sizes in base pairs, largest first.
struct Ladder {
    std::string nom;
    std::vector<std::int64_t> tailles;
};

// "1kb" then "100bp".
const std::vector<Ladder>& EchellesIntegrees();
std::optional<Ladder> BuiltInLadder(std::string_view nom);

// Sizes typed by the user to edit a ladder: whole numbers of base pairs
// separated by blanks, commas or semicolons; kept largest first, once each.
enum class LadderReason { Read, Empty, UnreadableSize, SizeOutOfRange };
struct LadderSizesReading : Outcome<LadderReason> {
    std::vector<std::int64_t> tailles;
};
inline constexpr std::int64_t kTailleMaxEchelle = 1000000;
LadderSizesReading ReadLadderSizes(std::string_view texte);
// The sizes as ReadLadderSizes reads them back.
std::string LadderSizesText(const std::vector<std::int64_t>& tailles);

// Log-linear migration: the largest size of the resolving range runs hautMm
// from the wells, the smallest stops basMm above the bottom of the gel.
struct MigrationModel {
    double longueurMm = 80;
    double hautMm = 8;
    double basMm = 8;
    std::int64_t tailleMax = 10000;
    std::int64_t tailleMin = 500;

    // Distance from the wells, kept within the gel (0 .. longueurMm).
    double Distance(std::int64_t taille) const;
};
// The resolving range of a gel run with that ladder.
MigrationModel MigrationModelForLadder(const Ladder& echelle, double longueurMm = 80);

struct Band {
    std::int64_t taille = 0;
    int nombre = 1; // fragments of that size
    double distanceMm = 0;
    bool operator==(const Band&) const = default;
};

struct Lane {
    std::string nom;
    bool echelle = false;
    std::vector<Band> bandes; // largest first
};

// One band per distinct size (sizes 0 or below are no fragment).
std::vector<Band> Bands(const std::vector<std::int64_t>& tailles, const MigrationModel& modele);

// Brightness of a band of that many fragments, from 0.6 for one to 1 for three or more.
double Eclat(int nombre);

struct RequestedLane {
    std::string nom;
    std::vector<std::int64_t> fragments;
};
struct Gel {
    MigrationModel modele;
    std::vector<Lane> pistes; // the ladder's lane first
};
Gel BuildGel(const Ladder& echelle, const std::vector<RequestedLane>& pistes);

// The ladder's standard curve: ln(size) = origine + pente * distance, fitted
// by least squares on the bands within the gel.
struct CalibrationCurve {
    double origine = 0;
    double pente = 0;
    std::vector<Band> points;
    double EstimatedSize(double distanceMm) const;
};
CalibrationCurve FitCalibrationCurve(const Lane& echelle);

// "lane\tsize\tcount\tdistance_mm", then one row per band, lane by lane.
std::vector<std::string> BandLines(const Gel& gel);

} // namespace tavorix
