/*
 * Derives each strand's letter colour through ReadableOn against the site's yellow background.
 */
#include "enzymes/strip_colours.h"

#include "core/text_contrast.h"

namespace tavorix {

std::uint32_t StrandTextColour(bool top) {
    return ReadableOn(kSiteBackground, top ? kTopStrandColour : kBottomStrandColour);
}

} // namespace tavorix
