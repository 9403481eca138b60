#include "app/configuration.h"

#include <fstream>
#include <string>
#include <system_error>

#include "core/encoding.h"

namespace tavorix {
namespace {

std::filesystem::path SystemTemporaryFolder() {
    std::error_code error;
    auto folder = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : folder;
}

// A folder name is short; a longer line is cut here, so that a file without
// line breaks cannot fill the memory.
constexpr std::size_t kLineMax = 64 * 1024;

// One line without its end (CR, LF or CR LF: std::getline would take a file
// of CR-ended lines for one line) and without leading blanks.
bool ReadTrimmedLine(std::istream& in, std::string& line) {
    using Traits = std::char_traits<char>;
    line.clear();
    const std::istream::sentry ready(in, true);
    if (!ready) return false;
    std::streambuf& buffer = *in.rdbuf();
    try {
        int c = buffer.sbumpc();
        if (c == Traits::eof()) {
            in.setstate(std::ios::eofbit | std::ios::failbit);
            return false;
        }
        for (; c != Traits::eof() && c != '\n' && c != '\r'; c = buffer.sbumpc())
            if (line.size() < kLineMax) line += static_cast<char>(c);
        if (c == '\r' && buffer.sgetc() == '\n') buffer.sbumpc();
        if (c == Traits::eof()) in.setstate(std::ios::eofbit);
    } catch (...) {
        in.setstate(std::ios::badbit);
        return false;
    }
    const auto first = line.find_first_not_of(" \t");
    line.erase(0, first == std::string::npos ? line.size() : first);
    return true;
}

bool IsComment(const std::string& line) { return line.rfind("//", 0) == 0; }

// The next value, after at most one comment line; empty when the file ends.
std::string ReadValue(std::istream& in) {
    std::string line;
    if (!ReadTrimmedLine(in, line)) return {};
    if (IsComment(line) && !ReadTrimmedLine(in, line)) return {};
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
    const std::string open = ReadValue(in);
    const std::string temporary = ReadValue(in);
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
