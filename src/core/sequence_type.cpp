#include "core/sequence_type.h"

namespace tavorix {
namespace {
int Clamp(int type) { return type < 0 || type >= kSequenceTypeCount ? kDna5to3 : type; }
} // namespace

const char* TypeMarker(int type) {
    static const char* const markers[] = {"<ADN>", "<ADN3>", "<ARN>", "<Pro>"};
    return markers[Clamp(type)];
}

const char* EdiTypeLine(int type) {
    static const char* const lines[] = {"; Type 1", "; Type 1", "; Type 2", "; Type 3"};
    return lines[Clamp(type)];
}

const char* EndLabel(int side, int type) {
    static const char* const labels[2][4] = {{"5'", "3'", "5'", "N"}, {"3'", "5'", "3'", "C"}};
    return labels[side ? 1 : 0][Clamp(type)];
}

const char* TypeLabel(int type) {
    static const char* const labels[] = {"ADN (brin 5'-3')", "ADN (brin 3'-5')", "ARN", "prot\xE9ine"};
    return labels[Clamp(type)];
}

std::uint32_t TypeRowColour(int type) {
    static const std::uint32_t colours[] = {0xFFBE0000, 0xFF00BE00, 0xFF0000BE, 0xFF000000};
    return colours[Clamp(type)];
}

} // namespace tavorix
