#include "app/configuration.h"

#include <fstream>
#include <string>
#include <system_error>

#include "core/encoding.h"
#include "core/line_reader.h"

namespace tavorix {
namespace {

std::filesystem::path SystemTemporaryFolder() {
    std::error_code error;
    auto folder = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : folder;
}

// Every byte is kept as the file gives it. A folder name is short; a longer
// line is cut, so that a file without line breaks cannot fill the memory.
constexpr LineRules kConfigurationLines{.nulRefuses = false, .keepAtMost = 64 * 1024};

// One line without its end and without leading blanks.
bool ReadTrimmedLine(LineReader& lines, std::string& line) {
    if (lines.AtEnd()) return false;
    line = lines.ReadLine();
    const auto first = line.find_first_not_of(" \t");
    line.erase(0, first == std::string::npos ? line.size() : first);
    return true;
}

bool IsComment(const std::string& line) { return line.rfind("//", 0) == 0; }

// The next value, after at most one comment line; empty when the file ends.
std::string ReadValue(LineReader& lines) {
    std::string line;
    if (!ReadTrimmedLine(lines, line)) return {};
    if (IsComment(line) && !ReadTrimmedLine(lines, line)) return {};
    return line;
}

// The file is Windows-1252 and may use Windows separators.
std::filesystem::path ToPath(const std::string& value) {
    std::string utf8 = Cp1252ToUtf8(value);
    for (char& c : utf8)
        if (c == '\\') c = '/';
    while (!utf8.empty() && (utf8.back() == ' ' || utf8.back() == '\t'))
        utf8.pop_back();
    return std::filesystem::path(utf8);
}

} // namespace

TConfiguration DefaultConfiguration(const std::filesystem::path& startFolder) {
    return {startFolder / "Sauve", SystemTemporaryFolder()};
}

TConfiguration ReadConfiguration(std::istream& in, const std::filesystem::path& startFolder) {
    LineReader lines(in, kConfigurationLines);
    const std::string open = ReadValue(lines);
    const std::string temporary = ReadValue(lines);
    TConfiguration configuration;
    configuration.openFolder = open.empty() ? startFolder : startFolder / ToPath(open).relative_path();
    configuration.temporaryFolder = temporary.empty() ? SystemTemporaryFolder() : ToPath(temporary);
    return configuration;
}

TConfiguration LoadConfiguration(const std::filesystem::path& startFolder) {
    std::ifstream in(startFolder / kConfigurationFileName, std::ios::binary);
    if (!in) return DefaultConfiguration(startFolder);
    TConfiguration configuration = ReadConfiguration(in, startFolder);
    if (in.bad()) return DefaultConfiguration(startFolder);
    return configuration;
}

} // namespace tavorix
