#pragma once
// The lines of a text the alignment writers produced (CR LF ends).
#include <string>
#include <vector>

namespace tavorix::test {

inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

} // namespace tavorix::test
