#pragma once
// Builds PDB records in the standard fixed columns for the structure tests.
#include <cstdio>
#include <string>

namespace tavorix::test {

struct AtomSpec {
    int serial = 1;
    const char* atom = "CA";
    const char* residue = "ALA";
    char chain = 'A';
    int number = 1;
    char insertion = ' ';
    const char* record = "ATOM";
};

inline std::string AtomLine(const AtomSpec& a) {
    char line[96];
    std::snprintf(line, sizeof line, "%-6s%5d  %-3s %3s %c%4d%c   %8.3f%8.3f%8.3f%6.2f%6.2f", a.record, a.serial,
                  a.atom, a.residue, a.chain, a.number, a.insertion, 1.0, 2.0, 3.0, 1.0, 20.0);
    return line;
}

// Joins records with a line end.
inline std::string Lines(std::initializer_list<std::string> lines, const std::string& eol = "\r\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + eol;
    return text;
}

} // namespace tavorix::test
