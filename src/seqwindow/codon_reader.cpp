/*
 * Builds the codon tables once, in the constructor, and then answers scans by table reads. Each of
 * the 256 byte values is passed through the row's map and classed. From the class comes a
 * start-letter mask, and each of the 125 class triples is translated once, with a blank spelling
 * the other class. FindStart, RunEnd and Name then index these tables straight from the stored
 * bytes.
 */
#include "seqwindow/codon_reader.h"

#include <algorithm>

#include "core/alphabet.h"

namespace tavorix {

TCodonReader::TCodonReader(std::string_view bases, CharMap map, GeneticCode code) : bases_(bases), map_(map) {
    // Translation folds ASCII case and reads every other character alike.
    for (int byte = 0; byte < 256; ++byte) {
        switch (map(static_cast<char>(byte))) {
        case 'U':
        case 'u':
            class_[byte] = kU;
            break;
        case 'C':
        case 'c':
            class_[byte] = kC;
            break;
        case 'A':
        case 'a':
            class_[byte] = kA;
            break;
        case 'G':
        case 'g':
            class_[byte] = kG;
            break;
        default:
            class_[byte] = kOther;
        }
        const unsigned cls = class_[byte];
        // The classes exclude each other, so each byte gets at most one bit.
        startLetters_[byte] = static_cast<std::uint8_t>((cls == kA) | (cls == kU) << 1 | (cls == kG) << 2);
    }
    constexpr char kSpelling[] = {'U', 'C', 'A', 'G', ' '};
    for (unsigned first = kU; first <= kOther; ++first)
        for (unsigned second = kU; second <= kOther; ++second)
            for (unsigned third = kU; third <= kOther; ++third) {
                const char codon[3] = {kSpelling[first], kSpelling[second], kSpelling[third]};
                // The same packing as Triple, so only 125 of the 512 slots are filled. The rest
                // keep an empty name and stay unnamed.
                const unsigned triple = (first << 6) | (second << 3) | third;
                names_[triple] = TranslateCodon(std::string_view(codon, 3), false, code);
                named_[triple] = !names_[triple].empty();
            }
}

std::int64_t TCodonReader::FindStart(std::int64_t from) const {
    from = std::max<std::int64_t>(from, 0);
    const std::int64_t size = Size();
    if (from + 3 > size) return -1;
    // The three bases in view are held and moved along: each base costs one
    // table read, and no test waits for the one before.
    const auto letters = [this](std::int64_t i) {
        return startLetters_[static_cast<unsigned char>(bases_[static_cast<std::size_t>(i)])];
    };
    unsigned first = letters(from), second = letters(from + 1);
    for (std::int64_t i = from + 2; i < size; ++i) {
        const unsigned third = letters(i);
        // The AND takes bit 0 (A) of the first base, bit 1 (U) of the second shifted down and bit
        // 2 (G) of the third shifted down, so it is 1 only for AUG. The start lies two bases
        // before i.
        if (first & (second >> 1) & (third >> 2) & 1) return i - 2;
        first = second;
        second = third;
    }
    return -1;
}

std::int64_t TCodonReader::RunEnd(std::int64_t first, std::int64_t limit) const {
    // With limit 10 on a 20-base row, last is 7: codons at 0, 3 and 6 fit, and one at 9 would not.
    // A limit below 3 makes last negative and the run empty.
    const std::int64_t last = std::min(limit, Size()) - 3; // the last codon start that fits
    std::int64_t i = first;
    while (i <= last && named_[Triple(i, i + 1, i + 2)])
        i += 3;
    return i;
}

bool TCodonReader::OnlyBlanksFrom(std::int64_t from) const {
    // A negative from starts at 0. A from at or past the end gives true.
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i < Size(); ++i)
        if (Base(i) != ' ') return false;
    return true;
}

} // namespace tavorix
