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
struct Echelle {
    std::string nom;
    std::vector<std::int64_t> tailles;
};

// "1kb" then "100bp".
const std::vector<Echelle>& EchellesIntegrees();
std::optional<Echelle> EchelleIntegree(std::string_view nom);

// Sizes typed by the user to edit a ladder: whole numbers of base pairs
// separated by blanks, commas or semicolons; kept largest first, once each.
enum class EchelleReason { Lue, Vide, TailleIllisible, TailleHorsLimites };
struct LectureEchelle : Outcome<EchelleReason> {
    std::vector<std::int64_t> tailles;
};
inline constexpr std::int64_t kTailleMaxEchelle = 1000000;
LectureEchelle LireTaillesEchelle(std::string_view texte);
// The sizes as LireTaillesEchelle reads them back.
std::string TexteTaillesEchelle(const std::vector<std::int64_t>& tailles);

// Log-linear migration: the largest size of the resolving range runs hautMm
// from the wells, the smallest stops basMm above the bottom of the gel.
struct ModeleMigration {
    double longueurMm = 80;
    double hautMm = 8;
    double basMm = 8;
    std::int64_t tailleMax = 10000;
    std::int64_t tailleMin = 500;

    // Distance from the wells, kept within the gel (0 .. longueurMm).
    double Distance(std::int64_t taille) const;
};
// The resolving range of a gel run with that ladder.
ModeleMigration ModelePourEchelle(const Echelle& echelle, double longueurMm = 80);

struct Bande {
    std::int64_t taille = 0;
    int nombre = 1; // fragments of that size
    double distanceMm = 0;
    bool operator==(const Bande&) const = default;
};

struct Piste {
    std::string nom;
    bool echelle = false;
    std::vector<Bande> bandes; // largest first
};

// One band per distinct size (sizes 0 or below are no fragment).
std::vector<Bande> Bandes(const std::vector<std::int64_t>& tailles, const ModeleMigration& modele);

// Brightness of a band of that many fragments, from 0.6 for one to 1 for three or more.
double Eclat(int nombre);

struct PisteDemandee {
    std::string nom;
    std::vector<std::int64_t> fragments;
};
struct Gel {
    ModeleMigration modele;
    std::vector<Piste> pistes; // the ladder's lane first
};
Gel ConstruireGel(const Echelle& echelle, const std::vector<PisteDemandee>& pistes);

// The ladder's standard curve: ln(size) = origine + pente * distance, fitted
// by least squares on the bands within the gel.
struct CourbeEtalon {
    double origine = 0;
    double pente = 0;
    std::vector<Bande> points;
    double TailleEstimee(double distanceMm) const;
};
CourbeEtalon CourbeEtalonnage(const Piste& echelle);

// "lane\tsize\tcount\tdistance_mm", then one row per band, lane by lane.
std::vector<std::string> LignesBandes(const Gel& gel);

} // namespace tavorix
