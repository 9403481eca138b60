#pragma once
// The four ways the protein row translates a nucleic sequence.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tavorix {

enum class TranslationModes : std::uint8_t {
    ToFirstStop,    // from the start to the first stop codon
    FirstOrf,       // from the first open reading frame
    ToEnd,          // from the start to the end, stops as blanks
    SuccessiveOrfs, // every open reading frame in turn
};
// In the order of the "Traduction" sub-menu.
inline constexpr std::array<TranslationModes, 4> kTranslationModes{TranslationModes::ToFirstStop,
                                                                   TranslationModes::FirstOrf, TranslationModes::ToEnd,
                                                                   TranslationModes::SuccessiveOrfs};

// The mode as the command line numbers it (0 to 3, in the sub-menu's order);
// other numbers name no mode.
inline int TranslationModeNumber(TranslationModes mode) { return static_cast<int>(mode); }
inline std::optional<TranslationModes> TranslationModeFromNumber(int number) {
    if (number < 0 || number >= static_cast<int>(kTranslationModes.size())) return std::nullopt;
    return kTranslationModes[static_cast<std::size_t>(number)];
}

// Modes that read from the frame shift (the others find their own start).
inline bool IsFramedMode(TranslationModes mode) {
    return mode == TranslationModes::ToFirstStop || mode == TranslationModes::ToEnd;
}

} // namespace tavorix
