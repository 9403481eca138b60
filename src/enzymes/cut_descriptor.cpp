#include "enzymes/cut_descriptor.h"

namespace tavorix {
namespace {

std::int32_t WrappedSum(std::int8_t a, std::int8_t b) { return static_cast<std::int8_t>(a + b); }

} // namespace

TCoupures DescripteurCoupures(const TEnzymeRest& record) {
    TCoupures cuts;
    cuts.Longueur = record.Longueur;
    const std::int32_t length = record.Longueur;
    const std::int32_t downstreamTop = length + record.CoupAval;
    const std::int32_t downstreamBottom = length + WrappedSum(record.CoupAval, record.DecalAval);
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

} // namespace tavorix
