#pragma once
// The colours of the digestion window's strip: the two strands' letters on
// white, and on the yellow of an enzyme's site.
#include <cstdint>

namespace tavorix {

inline constexpr std::uint32_t kStripBackground = 0xFFFFFFFFu;
inline constexpr std::uint32_t kSiteBackground = 0xFFFFFF00u;
inline constexpr std::uint32_t kCutColour = 0xFFFF0000u;
inline constexpr std::uint32_t kTopStrandColour = 0xFFBE0000u;    // the 5'-3' strand's row colour
inline constexpr std::uint32_t kBottomStrandColour = 0xFF00BE00u; // the 3'-5' strand's

// A strand's letters: its colour in the shade that reads on the site's
// yellow, and so on white too.
std::uint32_t StrandTextColour(bool top);

} // namespace tavorix
