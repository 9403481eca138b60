/*
 * Derives an enzyme record's cut offsets from the start of its site, then the strand positions of
 * each cut at a found site.
 */
#include "enzymes/cut_descriptor.h"

namespace tavorix {
namespace {

// The sum is made in int and cast to 8 bits, so 100 + 50 wraps to -106.
std::int32_t WrappedSum(std::int8_t a, std::int8_t b) { return static_cast<std::int8_t>(a + b); }

} // namespace

TCoupures DescripteurCoupures(const TEnzymeRest& record) {
    TCoupures cuts;
    cuts.Longueur = record.Longueur;
    const std::int32_t length = record.Longueur;
    // Downstream offsets are counted from the site's start: Longueur 6 with CoupAval -5 gives 1.
    const std::int32_t downstreamTop = length + record.CoupAval;
    const std::int32_t downstreamBottom = length + WrappedSum(record.CoupAval, record.DecalAval);
    // kSansCoupure in CoupAmont means no upstream cut, so the downstream cut becomes the only one.
    if (record.CoupAmont != kSansCoupure) {
        cuts.DeuxCoupures = true;
        cuts.Coupe1Haut = record.CoupAmont;
        cuts.Coupe1Bas = WrappedSum(record.CoupAmont, record.DecalAmont);
        cuts.Coupe2Haut = downstreamTop;
        cuts.Coupe2Bas = downstreamBottom;
    } else {
        cuts.Coupe1Haut = downstreamTop;
        cuts.Coupe1Bas = downstreamBottom;
    }
    return cuts;
}

int CoupureBasAval(const TEnzymeRest& record) { return WrappedSum(record.CoupAval, record.DecalAval); }

std::vector<MarcheCoupure> MarchesCoupure(std::int32_t site, const TCoupures& cuts) {
    auto step = [&](std::int32_t top, std::int32_t bottom) {
        // Forward site: site 10 with offset 1 gives 10, the gap between residues 10 and 11.
        if (site > 0) return MarcheCoupure{site + top - 1, site + bottom - 1};
        // Reverse site, mirrored with top and bottom swapped: site -10, Longueur 6, top 1, bottom
        // 5 gives haut 10, bas 14.
        return MarcheCoupure{-site + cuts.Longueur - bottom - 1, -site + cuts.Longueur - top - 1};
    };
    std::vector<MarcheCoupure> steps{step(cuts.Coupe1Haut, cuts.Coupe1Bas)};
    if (cuts.DeuxCoupures) steps.push_back(step(cuts.Coupe2Haut, cuts.Coupe2Bas));
    return steps;
}

} // namespace tavorix
