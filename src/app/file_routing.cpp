/*
 * Decides how a chosen file is opened from its extension, and reshapes the "label|patterns" filter
 * strings of the file dialogs. FilterOfOpenableFiles cuts a filter into entries with ParseFilter.
 * It routes each pattern through RouteOf as if it were a file name, then rebuilds the string from
 * what the caller can open. The functions share no state.
 */
#include "app/file_routing.h"

#include <cctype>

namespace tavorix {
namespace {

// The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Always gives at least one part: "" gives {""}, "a||b" gives {"a", "", "b"}, and a trailing
// separator gives a final empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

} // namespace

FileRoute RouteOf(const std::filesystem::path& file) {
    const std::string extension = Lower(file.extension().string());
    if (extension == ".aln") return FileRoute::ClustalAlignment;
    if (extension == ".alg") return FileRoute::AnageneAlignment;
    if (extension == ".pdb") return FileRoute::Pdb;
    return FileRoute::Sequences;
}

std::vector<FilterEntry> ParseFilter(const std::string& filter) {
    const std::vector<std::string> parts = Split(filter, '|');
    std::vector<FilterEntry> entries;
    // Parts are taken in pairs, so a last label with no pattern part after it is dropped:
    // "A|*.adn|B" gives one entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        entries.push_back({parts[i], Split(parts[i + 1], ';')});
    return entries;
}

std::string FilterOfOpenableFiles(const std::string& filter, const std::function<bool(FileRoute)>& opens) {
    std::string kept;
    for (const FilterEntry& entry : ParseFilter(filter)) {
        std::string patterns;
        for (const std::string& pattern : entry.patterns)
            if (opens(RouteOf(pattern))) patterns += (patterns.empty() ? "" : ";") + pattern;
        if (patterns.empty()) continue;
        kept += (kept.empty() ? "" : "|") + entry.label + "|" + patterns;
    }
    return kept;
}

std::vector<std::string> CaseInsensitivePatterns(const FilterEntry& entry) {
    std::vector<std::string> widened;
    for (const std::string& pattern : entry.patterns) {
        std::string out;
        for (char c : pattern) {
            const auto u = static_cast<unsigned char>(c);
            // Every ASCII letter of the pattern is widened, not only those after the dot: "*.ADN"
            // becomes "*.[aA][dD][nN]". Bytes of 0x80 and above stay as they are.
            if (std::isalpha(u) && u < 0x80) {
                out += '[';
                out += static_cast<char>(std::tolower(u));
                out += static_cast<char>(std::toupper(u));
                out += ']';
            } else {
                out += c;
            }
        }
        widened.push_back(out);
    }
    return widened;
}

std::filesystem::path WithDefaultExtension(const std::filesystem::path& file, const FilterEntry& entry) {
    if (file.has_extension() || entry.patterns.empty()) return file;
    const std::string& pattern = entry.patterns.front();
    const auto dot = pattern.rfind('.');
    // Only the first pattern counts. "*.adn" turns "name" into "name.adn", while "*.*" or a
    // pattern without a dot leaves the name bare.
    if (dot == std::string::npos || pattern.find('*', dot) != std::string::npos) return file;
    std::filesystem::path result = file;
    result += pattern.substr(dot);
    return result;
}

} // namespace tavorix
