#pragma once
// Primers and their melting temperatures. A primer is 8 to 100 bases A, C, G
// and T written 5' to 3'. Two estimates of its Tm, each shown with the
// formula and conditions it rests on, since they rarely agree:
//
//   Wallace: 2 °C x (A+T) + 4 °C x (G+C), for short oligos in about 1 M salt.
//   nearest neighbour: the unified parameters of SantaLucia (1998), with the
//   initiation terms of a terminal A.T and G.C pair,
//     Tm = 1000 dH / (dS + R ln(C/4)) - 273.15,  R = 1.987 cal/(K.mol),
//   C the total strand concentration (primer and complement at C/2 each);
//   the salt correction adds 0.368 (N - 1) ln[Na+] to dS (N bases, [Na+] in
//   mol/L). A self-complementary primer pairs with itself: ln(C) and the
//   symmetry term (dS - 1.4) replace ln(C/4).
#include <cstddef>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace tavorix {

inline constexpr std::size_t kPrimerMinBases = 8;
inline constexpr std::size_t kPrimerMaxBases = 100;

enum class PrimerReason { Read, Empty, TooShort, TooLong, NotABase };

// The primer's bases, upper case, blanks and tabs left out.
struct PrimerReading : Outcome<PrimerReason> {
    std::string bases;
};
// A Windows-1252 text typed or given by the user; a failure's text names the
// primer and says what is wrong, in one line.
PrimerReading ReadPrimer(std::string_view text);

enum class TmMethod { NearestNeighbour, Wallace };

// The conditions of the nearest-neighbour estimate.
struct TmConditions {
    double sodiumMillimolar = 50;
    double strandNanomolar = 50; // total strands: primer and complement
};
inline constexpr double kSodiumMinMillimolar = 0.1;
inline constexpr double kSodiumMaxMillimolar = 2000;
inline constexpr double kStrandMinNanomolar = 0.1;
inline constexpr double kStrandMaxNanomolar = 1000000;

enum class TmConditionsReason { Valid, SodiumOutOfRange, StrandOutOfRange };
Outcome<TmConditionsReason> CheckTmConditions(const TmConditions& conditions);

// The functions below take bases as ReadPrimer gives them.
double GcPercent(std::string_view bases);
double WallaceTm(std::string_view bases);
double NearestNeighbourTm(std::string_view bases, const TmConditions& conditions);
// Reads the same on both strands (its reverse complement is itself).
bool SelfComplementary(std::string_view bases);
double MeltingTemperature(std::string_view bases, TmMethod method, const TmConditions& conditions);

// "64,83 °C" (French decimal comma, two decimals).
std::string FrenchCelsius(double celsius);
// The method, its formula and the conditions used, in one Windows-1252 line:
// "plus proches voisins (SantaLucia 1998) : Tm = 1000 × dH / (dS + R × ln(C/4)) ...".
std::string TmFormulaText(TmMethod method, const TmConditions& conditions, bool selfComplementary = false);

} // namespace tavorix
