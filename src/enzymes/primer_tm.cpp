/*
 * Reads primers typed by the user and estimates their melting temperature in two ways, along with
 * the French-formatted texts that present the results. ReadPrimer normalises and validates the
 * text, and the Tm functions assume its output holds only A, C, G and T. NearestNeighbourTm sums
 * the stack terms of adjacent pairs and two end terms, applies the salt, symmetry and strand
 * terms, and converts the result to °C. CheckTmConditions keeps the concentrations in the range
 * that the logarithms need.
 */
#include "enzymes/primer_tm.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/alphabet.h"
#include "core/encoding.h"

namespace tavorix {
namespace {

constexpr double kGasConstant = 1.987; // cal/(K.mol)
constexpr std::size_t kShownBases = 30;

// Enthalpy (kcal/mol) and entropy (cal/(K.mol)) of one stacked pair.
struct Stack {
    double dh;
    double ds;
};

// Any letter other than A, C or G maps to T's index.
int BaseIndex(char base) {
    switch (base) {
    case 'A':
        return 0;
    case 'C':
        return 1;
    case 'G':
        return 2;
    default:
        return 3; // T
    }
}

// Unified nearest-neighbour parameters, 5'XY3'/3'X'Y'5' indexed [X][Y] in A, C, G, T order.
constexpr std::array<std::array<Stack, 4>, 4> kStacks{{
    {{{-7.9, -22.2}, {-8.4, -22.4}, {-7.8, -21.0}, {-7.2, -20.4}}},  // AA AC AG AT
    {{{-8.5, -22.7}, {-8.0, -19.9}, {-10.6, -27.2}, {-7.8, -21.0}}}, // CA CC CG CT
    {{{-8.2, -22.2}, {-9.8, -24.4}, {-8.0, -19.9}, {-8.4, -22.4}}},  // GA GC GG GT
    {{{-7.2, -21.3}, {-8.2, -22.2}, {-8.5, -22.7}, {-7.9, -22.2}}},  // TA TC TG TT
}};
// There is one end term per primer end, chosen by whether that end base pairs as A.T or G.C.
constexpr Stack kInitiationAT{2.3, 4.1};
constexpr Stack kInitiationGC{0.1, -2.8};
constexpr Stack kSymmetry{0, -1.4};

Stack Initiation(char terminal) { return terminal == 'A' || terminal == 'T' ? kInitiationAT : kInitiationGC; }

std::string Shown(std::string_view bases) {
    // A primer longer than 30 bases is cut to 30 plus "..." so an error message stays on one line.
    if (bases.size() <= kShownBases) return std::string(bases);
    return std::string(bases.substr(0, kShownBases)) + "...";
}

std::string Number(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    for (char& c : result)
        if (c == '.') c = ',';
    return result;
}

// "50 mM", "0,5 mM": as few decimals as the value needs, up to three.
std::string Quantity(double value) {
    // Formats three decimals, then strips trailing zeros and a bare comma: 0.5 gives "0,500" then
    // "0,5", and 50 gives "50".
    std::string text = Number(value, 3);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == ',') text.pop_back();
    return text;
}

} // namespace

PrimerReading ReadPrimer(std::string_view text) {
    PrimerReading reading;
    for (char c : text) {
        // Blanks are dropped first, so positions in messages count only the kept characters: "AC
        // GN" reports N at position 4.
        if (c == ' ' || c == '\t') continue;
        // Only ASCII a-z are upper-cased; any other byte fails the base check below.
        reading.bases.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    const std::string& bases = reading.bases;
    if (bases.empty()) {
        reading.reason = PrimerReason::Empty;
        reading.text = Fr("amorce vide");
        return reading;
    }
    for (std::size_t i = 0; i < bases.size(); ++i) {
        const char c = bases[i];
        if (c == 'A' || c == 'C' || c == 'G' || c == 'T') continue;
        reading.reason = PrimerReason::NotABase;
        reading.text = Fr("amorce « ") + Shown(bases) + Fr(" » : « ") + std::string(1, c) + Fr(" » en position ") +
                       std::to_string(i + 1) + Fr(" n'est pas une base A, C, G ou T");
        return reading;
    }
    // Lengths are checked only after every character is a base. A too-short primer is quoted whole
    // because it is shorter than 30 bases.
    if (bases.size() < kPrimerMinBases) {
        reading.reason = PrimerReason::TooShort;
        reading.text = Fr("amorce « ") + bases + Fr(" » : ") + std::to_string(bases.size()) +
                       Fr(" bases, il en faut au moins ") + std::to_string(kPrimerMinBases);
    } else if (bases.size() > kPrimerMaxBases) {
        reading.reason = PrimerReason::TooLong;
        reading.text = Fr("amorce « ") + Shown(bases) + Fr(" » : ") + std::to_string(bases.size()) + Fr(" bases, ") +
                       std::to_string(kPrimerMaxBases) + Fr(" au plus");
    }
    return reading;
}

Outcome<TmConditionsReason> CheckTmConditions(const TmConditions& conditions) {
    const double na = conditions.sodiumMillimolar;
    // The !(in range) form rejects NaN too. Sodium is checked first, and only the first failing
    // value is reported.
    if (!(na >= kSodiumMinMillimolar && na <= kSodiumMaxMillimolar))
        return {TmConditionsReason::SodiumOutOfRange, Fr("concentration en Na+ hors limites : ") + Quantity(na) +
                                                          Fr(" mM (de ") + Quantity(kSodiumMinMillimolar) + Fr(" à ") +
                                                          Quantity(kSodiumMaxMillimolar) + Fr(" mM)")};
    const double c = conditions.strandNanomolar;
    if (!(c >= kStrandMinNanomolar && c <= kStrandMaxNanomolar))
        return {TmConditionsReason::StrandOutOfRange, Fr("concentration des brins hors limites : ") + Quantity(c) +
                                                          Fr(" nM (de ") + Quantity(kStrandMinNanomolar) + Fr(" à ") +
                                                          Quantity(kStrandMaxNanomolar) + Fr(" nM)")};
    return {};
}

double GcPercent(std::string_view bases) {
    if (bases.empty()) return 0;
    std::size_t gc = 0;
    for (char c : bases)
        if (c == 'G' || c == 'C') ++gc;
    // "GGCA" has 2 of 4 bases as G or C, giving 50.
    return 100.0 * static_cast<double>(gc) / static_cast<double>(bases.size());
}

double WallaceTm(std::string_view bases) {
    double tm = 0;
    for (char c : bases)
        tm += c == 'G' || c == 'C' ? 4 : 2;
    return tm;
}

bool SelfComplementary(std::string_view bases) { return !bases.empty() && ReverseComplement(bases) == bases; }

double NearestNeighbourTm(std::string_view bases, const TmConditions& conditions) {
    if (bases.size() < 2) return 0;
    double dh = 0;
    double ds = 0;
    for (std::size_t i = 0; i + 1 < bases.size(); ++i) {
        // kStacks is indexed by the 5' base and then the next base: "GC" reads kStacks[2][1].
        const Stack& s = kStacks[BaseIndex(bases[i])][BaseIndex(bases[i + 1])];
        dh += s.dh;
        ds += s.ds;
    }
    // For "AC", the AC stack (-8.4, -22.4) plus the A (2.3, 4.1) and C (0.1, -2.8) end terms give
    // dH = -6.0 and dS = -21.1.
    for (const Stack& s : {Initiation(bases.front()), Initiation(bases.back())}) {
        dh += s.dh;
        ds += s.ds;
    }
    // Millimolar is divided by 1000 to give mol/L. Below 1 M the logarithm is negative, so dS
    // falls with each pair: 50 mM gives ln 0.05, about -3.0.
    ds += 0.368 * static_cast<double>(bases.size() - 1) * std::log(conditions.sodiumMillimolar / 1000);
    // Converts nanomolar to mol/L. The logarithms need positive values, and TmLines checks
    // CheckTmConditions before calling.
    double strands = conditions.strandNanomolar * 1e-9;
    if (SelfComplementary(bases))
        ds += kSymmetry.ds;
    else
        strands /= 4;
    // dH is multiplied by 1000 to turn kcal into the cal of dS, and subtracting 273.15 turns
    // kelvin into °C.
    return 1000 * dh / (ds + kGasConstant * std::log(strands)) - 273.15;
}

double MeltingTemperature(std::string_view bases, TmMethod method, const TmConditions& conditions) {
    return method == TmMethod::Wallace ? WallaceTm(bases) : NearestNeighbourTm(bases, conditions);
}

std::string FrenchCelsius(double celsius) { return Number(celsius, 2) + Fr(" °C"); }

std::string TmFormulaText(TmMethod method, const TmConditions& conditions, bool selfComplementary) {
    if (method == TmMethod::Wallace)
        return Fr("Wallace : Tm = 2 °C × (A+T) + 4 °C × (G+C) (oligos courts, environ 1 M de sel)");
    // Mirrors NearestNeighbourTm: C with the symmetry note for a self-complementary primer, C/4
    // otherwise.
    const std::string strands = selfComplementary ? "C" : "C/4";
    return Fr("plus proches voisins (SantaLucia 1998) : Tm = 1000 × dH / (dS + R × ln(") + strands +
           Fr(")) - 273,15, R = 1,987 cal/(K.mol), dS corrigée de 0,368 × (N - 1) × ln[Na+]") +
           (selfComplementary ? Fr(" et de la symétrie (-1,4)") : std::string()) + Fr(" ; Na+ ") +
           Quantity(conditions.sodiumMillimolar) + Fr(" mM, brins C = ") + Quantity(conditions.strandNanomolar) +
           Fr(" nM");
}

} // namespace tavorix
