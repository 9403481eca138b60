#pragma once
// Plain records a sequence owns: simulated edits and annotations.
#include <cstdint>
#include <string>

namespace tavorix {

enum class EditKind : std::uint8_t { Deletion = 0, Insertion = 1, Substitution = 2 };

// One simulated mutation. The position counts from 1 in the text left by all
// earlier edits of the list.
struct TEdit {
    EditKind kind = EditKind::Deletion;
    std::int32_t position = 0;
    char residue = ' ';
    bool operator==(const TEdit&) const = default;
};

// In the order of the annotation dialog's "Flèche" choices: aucune, droite, double, gauche.
enum class ArrowKind : std::uint8_t { None = 0, Forward = 1, Both = 2, Backward = 3 };

// An annotated stretch of a sequence, with its display options.
struct TAnnotation {
    std::string label;      // at most 25 characters
    std::int32_t first = 0; // counted from 1, inclusive
    std::int32_t last = 0;  // inclusive; on a circular molecule may be < first
    std::uint32_t colour = 0xFF000000;
    std::uint8_t limits = 0; // limits flag
    std::uint8_t arrow = 0;  // 0 to 3
    std::uint8_t spare = 0;
    std::int32_t offset = 0; // vertical offset
    std::uint8_t showName = 0;
    std::uint8_t shown = 1;
    std::string featureType; // the feature key read from a GenBank or EMBL file ("CDS"); empty when made here
    bool operator==(const TAnnotation&) const = default;
};

} // namespace tavorix
