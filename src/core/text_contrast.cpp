#include "core/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace tavorix {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

double Linear(std::uint32_t argb, int shift) {
    const double c = static_cast<double>((argb >> shift) & 0xFFu) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour moved a fraction t (0 to 1) of the way to `target`, alpha kept.
std::uint32_t Towards(std::uint32_t colour, std::uint32_t target, double t) {
    std::uint32_t result = colour & 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        const double from = static_cast<double>((colour >> shift) & 0xFFu);
        const double to = static_cast<double>((target >> shift) & 0xFFu);
        const auto channel = static_cast<std::uint32_t>(std::lround(from + (to - from) * t));
        result |= std::min<std::uint32_t>(channel, 255u) << shift;
    }
    return result;
}

} // namespace

double RelativeLuminance(std::uint32_t argb) {
    return 0.2126 * Linear(argb, 16) + 0.7152 * Linear(argb, 8) + 0.0722 * Linear(argb, 0);
}

double ContrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t ReadableOn(std::uint32_t background, std::uint32_t wanted, double least) {
    if (ContrastRatio(background, wanted) >= least) return wanted;
    const std::uint32_t target =
        ContrastRatio(background, kWhite) >= ContrastRatio(background, kBlack) ? kWhite : kBlack;
    // Black or white reads on any background (at least 4.58:1): the least
    // step towards it that reads, to the nearest 1/64.
    for (int step = 1; step <= 64; ++step) {
        const std::uint32_t shade = Towards(wanted, target, step / 64.0);
        if (ContrastRatio(background, shade) >= least) return shade;
    }
    return (wanted & 0xFF000000u) | (target & 0x00FFFFFFu);
}

} // namespace tavorix
