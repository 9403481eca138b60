/*
 * Builds the virtual gel: the built-in ladders or sizes typed by the user, a log-linear migration
 * model spread over the ladder's size span, bands merged by size, and a least-squares standard
 * curve over a ladder lane. BuildGel derives the model from the ladder first so that every sample
 * lane shares it, and places the ladder lane first. BandLines flattens the gel into tab-separated
 * rows.
 */
#include "enzymes/gel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "core/encoding.h"

namespace tavorix {
namespace {

// Ten sizes from 1000 down to 100 in steps of 100, largest first as a Ladder requires.
std::vector<std::int64_t> CentEnCent() {
    std::vector<std::int64_t> sizes;
    for (std::int64_t size = 1000; size >= 100; size -= 100)
        sizes.push_back(size);
    return sizes;
}

// Carriage returns and line feeds count as separators, so sizes pasted on several lines read as
// one list.
bool Separateur(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\r' || c == '\n'; }

std::string Decimale(double value) {
    char text[32];
    // Two decimals whatever the value: 8 gives "8.00".
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

const std::vector<Ladder>& EchellesIntegrees() {
    // Built once, on the first call, and shared afterwards.
    static const std::vector<Ladder> ladders{
        {"1kb", {10000, 8000, 6000, 5000, 4000, 3000, 2000, 1500, 1000, 500}},
        {"100bp", CentEnCent()},
    };
    return ladders;
}

std::optional<Ladder> BuiltInLadder(std::string_view nom) {
    for (const Ladder& ladder : EchellesIntegrees())
        if (ladder.nom == nom) return ladder;
    return std::nullopt;
}

LadderSizesReading ReadLadderSizes(std::string_view texte) {
    LadderSizesReading lecture;
    std::size_t i = 0;
    while (i < texte.size()) {
        if (Separateur(texte[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < texte.size() && !Separateur(texte[end]))
            ++end;
        const std::string_view word = texte.substr(i, end - i);
        i = end;
        std::int64_t size = 0;
        for (char c : word) {
            if (c < '0' || c > '9') {
                lecture.reason = LadderReason::UnreadableSize;
                lecture.text = Fr("Taille illisible dans l'échelle : ") + std::string(word);
                return lecture;
            }
            // The running value stops at one past the maximum, so a long string of digits cannot
            // overflow, and the range test below still rejects it.
            size = std::min<std::int64_t>(size * 10 + (c - '0'), kTailleMaxEchelle + 1);
        }
        // "0" reads as 0 and is refused here as well, like anything above 1000000.
        if (size < 1 || size > kTailleMaxEchelle) {
            lecture.reason = LadderReason::SizeOutOfRange;
            lecture.text = Fr("Les tailles de l'échelle vont de 1 à 1000000 pb : ") + std::string(word);
            return lecture;
        }
        lecture.tailles.push_back(size);
    }
    // A descending sort through reverse iterators brings duplicates together for std::unique:
    // "500, 1000 500" keeps 1000 500.
    std::sort(lecture.tailles.rbegin(), lecture.tailles.rend());
    lecture.tailles.erase(std::unique(lecture.tailles.begin(), lecture.tailles.end()), lecture.tailles.end());
    // Text made only of separators reaches this point with no size and is reported as empty.
    if (lecture.tailles.empty()) {
        lecture.reason = LadderReason::Empty;
        lecture.text = Fr("L'échelle n'a aucune taille");
    }
    return lecture;
}

std::string LadderSizesText(const std::vector<std::int64_t>& tailles) {
    std::string text;
    for (std::int64_t size : tailles)
        text += (text.empty() ? "" : " ") + std::to_string(size);
    return text;
}

// Default model: span 80 - 8 - 8 = 64, so 10000 bp runs 8 mm and 500 bp runs 72 mm; sizes outside
// the range go beyond these points until clamped to 0..80, and sizes of 0 or below are treated as
// 1.
double MigrationModel::Distance(std::int64_t taille) const {
    const double top = std::log(static_cast<double>(tailleMax));
    const double bottom = std::log(static_cast<double>(tailleMin));
    const double span = longueurMm - hautMm - basMm;
    const double d =
        hautMm + span * (top - std::log(static_cast<double>(std::max<std::int64_t>(taille, 1)))) / (top - bottom);
    return std::clamp(d, 0.0, longueurMm);
}

MigrationModel MigrationModelForLadder(const Ladder& echelle, double longueurMm) {
    MigrationModel modele;
    modele.longueurMm = longueurMm;
    // Each margin is a tenth of the gel: 8 mm on an 80 mm gel.
    modele.hautMm = modele.basMm = longueurMm / 10;
    // An empty ladder keeps the default range of 10000 to 500.
    if (echelle.tailles.empty()) return modele;
    const auto [smallest, largest] = std::minmax_element(echelle.tailles.begin(), echelle.tailles.end());
    modele.tailleMax = std::max<std::int64_t>(*largest, 1);
    modele.tailleMin = std::max<std::int64_t>(*smallest, 1);
    // Equal limits would make the log span zero in Distance; a single 1000 bp band gives a range
    // of 2000 to 500.
    if (modele.tailleMin == modele.tailleMax) {
        // A ladder of one band: a range of a factor of four around it.
        modele.tailleMax *= 2;
        modele.tailleMin = std::max<std::int64_t>(modele.tailleMin / 2, 1);
    }
    return modele;
}

std::vector<Band> Bands(const std::vector<std::int64_t>& tailles, const MigrationModel& modele) {
    // std::greater orders the map largest first, as Lane::bandes expects; sizes of 0 or below are
    // skipped.
    std::map<std::int64_t, int, std::greater<>> counts;
    for (std::int64_t size : tailles)
        if (size > 0) ++counts[size];
    std::vector<Band> bands;
    for (const auto& [size, count] : counts)
        bands.push_back({size, count, modele.Distance(size)});
    return bands;
}

// One fragment gives 0.6, two give 0.8, three or more give 1; zero also gives 0.6.
double Eclat(int nombre) { return std::min(1.0, 0.6 + 0.2 * std::max(0, nombre - 1)); }

Gel BuildGel(const Ladder& echelle, const std::vector<RequestedLane>& pistes) {
    Gel gel;
    // Uses the default gel length of 80 mm.
    gel.modele = MigrationModelForLadder(echelle);
    gel.pistes.push_back({echelle.nom, true, Bands(echelle.tailles, gel.modele)});
    for (const RequestedLane& piste : pistes)
        gel.pistes.push_back({piste.nom, false, Bands(piste.fragments, gel.modele)});
    return gel;
}

// Undoes the fitted logarithm: exp(origine + pente * distance).
double CalibrationCurve::EstimatedSize(double distanceMm) const { return std::exp(origine + pente * distanceMm); }

CalibrationCurve FitCalibrationCurve(const Lane& echelle) {
    CalibrationCurve courbe;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Band& band : echelle.bandes) {
        courbe.points.push_back(band);
        // Each band becomes a point (distance, ln size); sizes coming from Bands are positive, so
        // the logarithm is defined.
        const double x = band.distanceMm, y = std::log(static_cast<double>(band.taille));
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    // n times the sum of squared deviations of the distances; it is zero when every band sits at
    // the same distance.
    const double spread = n * sxx - sx * sx;
    // With fewer than two points, or no spread, the slope stays 0 and the curve returns the
    // geometric mean of the sizes; with no band at all it returns exp(0) = 1.
    if (n < 2 || spread <= 0) {
        courbe.origine = n > 0 ? sy / n : 0;
        return courbe;
    }
    // Ordinary least-squares slope and intercept of ln(size) against distance.
    courbe.pente = (n * sxy - sx * sy) / spread;
    courbe.origine = (sy - courbe.pente * sx) / n;
    return courbe;
}

std::vector<std::string> BandLines(const Gel& gel) {
    // The header row comes first, even for a gel without bands.
    std::vector<std::string> lines{"lane\tsize\tcount\tdistance_mm"};
    for (const Lane& piste : gel.pistes)
        for (const Band& band : piste.bandes)
            lines.push_back(piste.nom + "\t" + std::to_string(band.taille) + "\t" + std::to_string(band.nombre) + "\t" +
                            Decimale(band.distanceMm));
    return lines;
}

} // namespace tavorix
