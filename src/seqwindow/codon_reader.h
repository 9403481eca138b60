#pragma once
// Codons read straight from a row's bytes, for the translation rows of
// sequences of several megabases. Each byte value is classed once as U, C,
// A, G or other after the strand's conversion, and each codon is one of the
// 125 class triples, whose amino acids are named once per genetic code: a
// scan for start and stop codons then costs a few table reads per base.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/sequence_type.h"

namespace tavorix {

// The conversion from a stored byte to the character the row shows.
using CharMap = char (*)(char);

class TCodonReader {
public:
    // bases: the stored bytes (they must outlive the reader); map: what the
    // RNA row shows for each; code: the genetic code, as TranslateCodon takes it.
    TCodonReader(std::string_view bases, CharMap map, GeneticCode code);

    std::int64_t Size() const { return static_cast<std::int64_t>(bases_.size()); }
    // The RNA character at index, as the row shows it.
    char Base(std::int64_t index) const { return map_(bases_[static_cast<std::size_t>(index)]); }
    // The three-letter name of the codon at first, first + 1, first + 2
    // (empty for a stop or an unreadable codon); the bases need not follow.
    const std::string& Name(std::int64_t first, std::int64_t second, std::int64_t third) const {
        return names_[Triple(first, second, third)];
    }
    const std::string& Name(std::int64_t first) const { return Name(first, first + 1, first + 2); }
    // The first index from `from` on where A U G starts (in either case), or -1.
    std::int64_t FindStart(std::int64_t from) const;
    // From first, the end of the run of named codons that lie wholly before
    // limit: first + 3 x the number of codons read before a stop, an
    // unreadable codon or the limit.
    std::int64_t RunEnd(std::int64_t first, std::int64_t limit) const;
    // True when every base from `from` on is a blank.
    bool OnlyBlanksFrom(std::int64_t from) const;

private:
    // A class fits in three bits, a codon in nine: a codon's index is its
    // three classes side by side, which a scan rolls along base by base.
    enum BaseClass : std::uint8_t { kU, kC, kA, kG, kOther };
    static constexpr unsigned kCodons = 512;
    static constexpr unsigned kStartCodon = (kA << 6) | (kU << 3) | kG;
    unsigned ClassAt(std::int64_t index) const {
        return class_[static_cast<unsigned char>(bases_[static_cast<std::size_t>(index)])];
    }
    unsigned Triple(std::int64_t first, std::int64_t second, std::int64_t third) const {
        return (ClassAt(first) << 6) | (ClassAt(second) << 3) | ClassAt(third);
    }

    std::string_view bases_;
    CharMap map_;
    std::array<std::uint8_t, 256> class_{};
    // Per byte: bit 0 when it reads A, bit 1 when U, bit 2 when G (the start codon's letters).
    std::array<std::uint8_t, 256> startLetters_{};
    std::array<std::string, kCodons> names_;
    std::array<bool, kCodons> named_{};
};

} // namespace tavorix
