/*
 * Small helpers for the enzyme list readers: reading the next line through LineReader, strict
 * integer parsing, upper-casing, and trimming of plain spaces only.
 */
#include "enzymes/text_lines.h"

#include <cctype>
#include <charconv>

namespace tavorix {

std::optional<std::string> NextEnzymeLine(LineReader& lines) {
    if (lines.AtEnd()) return std::nullopt;
    std::string line = lines.ReadLine();
    // A line given up as too long ends reading just as the end of the text does.
    if (lines.Fault() == LineFault::LineTooLong) return std::nullopt;
    return line;
}

std::optional<int> ParseInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts a leading minus but not a plus, so the plus is removed here; "+-5" is
        // refused so that the two signs cannot combine.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, as in "12a", and values outside int both give nothing; tabs are not
    // trimmed, so "\t7" fails.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

std::string_view SkipSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

} // namespace tavorix
