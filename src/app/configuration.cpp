#include "app/configuration.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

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

bool IsComment(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line.substr(first).starts_with("//");
}

// The next value, after at most one comment line; empty when the file ends.
std::string ReadValue(LineReader& lines) {
    std::string line;
    if (!ReadTrimmedLine(lines, line)) return {};
    if (IsComment(line) && !ReadTrimmedLine(lines, line)) return {};
    return line;
}

// The file is Windows-1252 and may use Windows separators.
std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

std::filesystem::path ToPath(const std::string& value) {
    std::string utf8 = Cp1252ToUtf8(value);
    for (char& c : utf8)
        if (c == '\\') c = '/';
    return std::filesystem::path(WithoutTrailingBlanks(std::move(utf8)));
}

// A name the program does not know leaves ClustalW, as a missing value does.
AlignerChoice ToAligner(const std::string& value) {
    return ParseAlignerChoice(WithoutTrailingBlanks(Cp1252ToUtf8(value))).value_or(AlignerChoice{});
}

// The lines of the next value as the file holds them: its comment line, if
// any, and its own line; empty at the end of the file.
std::vector<std::string> ReadValueLines(LineReader& lines) {
    std::vector<std::string> raw;
    if (lines.AtEnd()) return raw;
    raw.push_back(lines.ReadLine());
    if (IsComment(raw.back()) && !lines.AtEnd()) raw.push_back(lines.ReadLine());
    return raw;
}

// A value the file lacks is written empty (an empty value reads as a missing
// one), after a comment saying what it is, so that the lines that follow keep
// their places.
void WriteValueLines(std::ostream& out, std::vector<std::string> raw, std::string_view comment,
                     std::string_view valueIfMissing) {
    if (raw.empty()) raw.push_back(Fr(comment));
    if (raw.size() == 1 && IsComment(raw.back())) raw.emplace_back(valueIfMissing);
    for (const std::string& line : raw)
        out << line << "\r\n";
}

constexpr std::string_view kOpenComment = "// Dossier d'ouverture des fichiers, dans le dossier de départ";
constexpr std::string_view kTemporaryComment =
    "// Dossier des fichiers de travail de l'aligneur (vide : le dossier temporaire du système)";
constexpr std::string_view kAlignerComment =
    "// Aligneur : clustalw, clustalo (Clustal Omega), muscle, ou le chemin d'un programme lancé comme ClustalW";

} // namespace

TConfiguration DefaultConfiguration(const std::filesystem::path& startFolder) {
    return {startFolder / "Sauve", SystemTemporaryFolder()};
}

TConfiguration ReadConfiguration(std::istream& in, const std::filesystem::path& startFolder) {
    LineReader lines(in, kConfigurationLines);
    const std::string open = ReadValue(lines);
    const std::string temporary = ReadValue(lines);
    const std::string aligner = ReadValue(lines);
    TConfiguration configuration;
    configuration.openFolder = open.empty() ? startFolder : startFolder / ToPath(open).relative_path();
    configuration.temporaryFolder = temporary.empty() ? SystemTemporaryFolder() : ToPath(temporary);
    configuration.aligner = ToAligner(aligner);
    return configuration;
}

TConfiguration LoadConfiguration(const std::filesystem::path& startFolder) {
    std::ifstream in(startFolder / kConfigurationFileName, std::ios::binary);
    if (!in) return DefaultConfiguration(startFolder);
    TConfiguration configuration = ReadConfiguration(in, startFolder);
    if (in.bad()) return DefaultConfiguration(startFolder);
    return configuration;
}

std::string ConfigurationWithAligner(std::istream* former, const AlignerChoice& choice) {
    std::istringstream nothing;
    LineReader lines(former != nullptr ? *former : nothing, kConfigurationLines);
    const std::vector<std::string> open = ReadValueLines(lines);
    const std::vector<std::string> temporary = ReadValueLines(lines);
    (void)ReadValueLines(lines); // the former aligner, replaced
    std::ostringstream out;
    // Without a file the open folder is the start folder's "Sauve", which an
    // empty value would not give.
    WriteValueLines(out, open, kOpenComment, former != nullptr ? "" : "Sauve");
    WriteValueLines(out, temporary, kTemporaryComment, "");
    WriteValueLines(out, {}, kAlignerComment, Utf8ToCp1252(AlignerChoiceText(choice)));
    while (!lines.AtEnd())
        out << lines.ReadLine() << "\r\n";
    return out.str();
}

WriteResult SaveAlignerChoice(const std::filesystem::path& startFolder, const AlignerChoice& choice) {
    const std::filesystem::path file = startFolder / kConfigurationFileName;
    std::ifstream in(file, std::ios::binary);
    const std::string text = ConfigurationWithAligner(in ? &in : nullptr, choice);
    return WriteFileAtomically(file, [&](std::ostream& out) { return static_cast<bool>(out << text); });
}

} // namespace tavorix
