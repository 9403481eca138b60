#include "core/portions.h"

#include <charconv>
#include <cstdint>

#include "core/encoding.h"

namespace tavorix {
namespace {

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// A whole field must be a number, as the conversion routine of the original
// tool demanded (trailing blanks make it unreadable).
bool ReadNumber(std::string_view text, std::int32_t& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    if (*begin == '+') ++begin;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && begin != end;
}

// One portion "first-last"; false when a number cannot be read, when it
// starts before position 1 (there is no residue 0), or when last < first.
bool ReadPortion(std::string_view part, std::int32_t& first, std::int32_t& last) {
    const auto dash = part.find('-');
    if (dash == std::string_view::npos) return false;
    if (!ReadNumber(part.substr(0, dash), first)) return false;
    if (!ReadNumber(TrimLeft(part.substr(dash + 1)), last)) return false;
    return first >= 1 && last >= first;
}

} // namespace

Outcome<PortionsReason> ParsePortions(std::string_view text, std::vector<TPortion>& list) {
    list.clear();
    std::int32_t offset = 1;
    // Absurd ranges ("0-2147483647,1-9") would overflow the counts: such a
    // portion counts as unreadable.
    auto append = [&](std::int32_t first, std::int32_t last) {
        const std::int64_t count = std::int64_t{last} - first + 1;
        if (count > INT32_MAX || offset + count > INT32_MAX) return false;
        list.push_back({first, static_cast<std::int32_t>(count), offset});
        offset += static_cast<std::int32_t>(count);
        return true;
    };
    text = TrimLeft(text);
    std::int32_t first = 0, last = 0;
    for (auto comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
        const std::string_view part = text.substr(0, comma);
        text = TrimLeft(text.substr(comma + 1));
        if (!ReadPortion(part, first, last) || !append(first, last)) break;
    }
    if (ReadPortion(TrimLeft(text), first, last)) (void)append(first, last);
    if (list.empty()) return {PortionsReason::Unreadable, Fr("Erreur dans la définition des portions à copier")};
    return PortionsReason::Read;
}

} // namespace tavorix
