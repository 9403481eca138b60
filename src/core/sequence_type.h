#pragma once
// The four sequence types and the texts tied to each.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tavorix {

enum class SequenceType : std::uint8_t {
    Dna5to3, // DNA, strand read 5' to 3'
    Dna3to5, // DNA, strand read 3' to 5'
    Rna,
    Protein,
};
// The code a sequence is translated by (the files mark the mitochondrial one).
enum class GeneticCode : std::uint8_t { Universal, Mitochondrial };

constexpr int kSequenceTypeCount = 4;
inline constexpr std::array<SequenceType, kSequenceTypeCount> kSequenceTypes{
    SequenceType::Dna5to3, SequenceType::Dna3to5, SequenceType::Rna, SequenceType::Protein};

inline bool IsDna(SequenceType type) { return type == SequenceType::Dna5to3 || type == SequenceType::Dna3to5; }
inline bool IsNucleic(SequenceType type) { return type != SequenceType::Protein; }

// One value per sequence type (flags, menu checks), indexed by the type.
template <typename T> struct PerSequenceType {
    std::array<T, kSequenceTypeCount> values{};
    T& operator[](SequenceType type) { return values[static_cast<std::size_t>(type)]; }
    const T& operator[](SequenceType type) const { return values[static_cast<std::size_t>(type)]; }
    void fill(const T& value) { values.fill(value); }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    bool operator==(const PerSequenceType&) const = default;
};

// The type as the file readers number it: the type + 1, as in the reader's
// type code (where 0 means "not known yet") and in the type imposed on an
// alignment file. Numbers other than 1 to 4 fix no type.
int TypeFileNumber(SequenceType type);
std::optional<SequenceType> TypeFromFileNumber(int number);

// Marker written in descriptions: "<ADN>", "<ADN3>", "<ARN>", "<Pro>".
const char* TypeMarker(SequenceType type);
// "; Type 1" for DNA, "; Type 2" for RNA, "; Type 3" for protein.
const char* EdiTypeLine(SequenceType type);
// Two-character end labels: side 0 left, 1 right ("5'", "3'", "N", "C").
const char* EndLabel(int side, SequenceType type);
// The label shown to the user ("ADN (brin 5'-3')", ..., "protéine"), Windows-1252.
const char* TypeLabel(SequenceType type);

// ARGB colours of the rows of each type in the sequence window.
std::uint32_t TypeRowColour(SequenceType type);

} // namespace tavorix
