#include "enzymes/text_lines.h"

#include <cctype>
#include <charconv>

namespace tavorix {

std::optional<std::string> ReadEnzymeLine(std::istream& in, KeepTabs keepTabs) {
    // Byte by byte on the stream buffer: istream::get() costs a sentry per
    // byte, which made a file of one long line take seconds.
    using Traits = std::char_traits<char>;
    const std::istream::sentry ready(in, true);
    if (!ready) return std::nullopt;
    std::streambuf& buffer = *in.rdbuf();
    std::string line;
    bool any = false;
    std::size_t length = 0;
    try {
        for (int c = buffer.sbumpc(); c != Traits::eof(); c = buffer.sbumpc()) {
            any = true;
            if (++length > kEnzymeLineGiveUp) {
                in.setstate(std::ios::badbit);
                return std::nullopt;
            }
            if (c == '\n') return line;
            if (c == '\r') {
                if (buffer.sgetc() == '\n') buffer.sbumpc();
                return line;
            }
            if (line.size() < kEnzymeLineMax && (c >= 32 || (c == '\t' && keepTabs == KeepTabs::Yes)))
                line += static_cast<char>(c);
        }
    } catch (...) {
        in.setstate(std::ios::badbit);
        return std::nullopt;
    }
    in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
    if (!any) return std::nullopt;
    return line;
}

std::optional<int> ParseInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
