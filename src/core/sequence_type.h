#pragma once
// The four sequence types and the texts tied to each.
#include <cstdint>
#include <string>

namespace tavorix {

enum SequenceType : std::uint8_t {
    kDna5to3 = 0, // DNA, strand read 5' to 3'
    kDna3to5 = 1, // DNA, strand read 3' to 5'
    kRna = 2,
    kProtein = 3,
};
constexpr int kSequenceTypeCount = 4;

inline bool IsDna(int type) { return type == kDna5to3 || type == kDna3to5; }
inline bool IsNucleic(int type) { return type >= kDna5to3 && type <= kRna; }

// Marker written in descriptions: "<ADN>", "<ADN3>", "<ARN>", "<Pro>".
const char* TypeMarker(int type);
// "; Type 1" for DNA, "; Type 2" for RNA, "; Type 3" for protein.
const char* EdiTypeLine(int type);
// Two-character end labels: side 0 left, 1 right ("5'", "3'", "N", "C").
const char* EndLabel(int side, int type);
// The label shown to the user ("ADN (brin 5'-3')", ..., "protéine"), Windows-1252.
const char* TypeLabel(int type);

// ARGB colours of the rows of each type in the sequence window.
std::uint32_t TypeRowColour(int type);

} // namespace tavorix
