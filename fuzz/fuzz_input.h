#pragma once
// Small helpers shared by the fuzz targets: the input as text, a choice taken
// from its first byte, and a loud stop when a round trip loses something, so
// libFuzzer keeps the input as a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace tavorix::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Splits off the first byte as a choice among count options (0 when empty).
inline unsigned TakeChoice(std::string_view& text, unsigned count) {
    if (text.empty()) return 0;
    const unsigned choice = static_cast<unsigned char>(text.front()) % count;
    text.remove_prefix(1);
    return choice;
}

[[noreturn]] inline void RoundTripLost(const char* what) {
    std::fprintf(stderr, "round trip changed %s\n", what);
    std::abort();
}

inline void Expect(bool same, const char* what) {
    if (!same) RoundTripLost(what);
}

} // namespace tavorix::fuzz
