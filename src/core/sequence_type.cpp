/*
 * Maps each sequence type to its file number and fixed texts by indexing tables in the enum's
 * order, so a new type needs an entry in every table. File numbers are the type plus one: Dna5to3
 * is 1, Protein is 4, and TypeFromFileNumber(3) returns Rna.
 */
#include "core/sequence_type.h"

namespace tavorix {
namespace {
std::size_t Index(SequenceType type) { return static_cast<std::size_t>(type); }
} // namespace

int TypeFileNumber(SequenceType type) { return static_cast<int>(type) + 1; }

std::optional<SequenceType> TypeFromFileNumber(int number) {
    if (number < 1 || number > kSequenceTypeCount) return std::nullopt;
    return kSequenceTypes[static_cast<std::size_t>(number - 1)];
}

const char* TypeMarker(SequenceType type) {
    static const char* const markers[] = {"<ADN>", "<ADN3>", "<ARN>", "<Pro>"};
    return markers[Index(type)];
}

const char* EdiTypeLine(SequenceType type) {
    static const char* const lines[] = {"; Type 1", "; Type 1", "; Type 2", "; Type 3"};
    return lines[Index(type)];
}

const char* EndLabel(int side, SequenceType type) {
    // Row 0 holds the left labels and row 1 the right; any nonzero side picks the right.
    static const char* const labels[2][4] = {{"5'", "3'", "5'", "N"}, {"3'", "5'", "3'", "C"}};
    return labels[side ? 1 : 0][Index(type)];
}

const char* TypeLabel(SequenceType type) {
    static const char* const labels[] = {"ADN (brin 5'-3')", "ADN (brin 3'-5')", "ARN", "prot\xE9ine"};
    return labels[Index(type)];
}

std::uint32_t TypeRowColour(SequenceType type) {
    static const std::uint32_t colours[] = {0xFFBE0000, 0xFF00BE00, 0xFF0000BE, 0xFF000000};
    return colours[Index(type)];
}

} // namespace tavorix
