#pragma once
// Which external aligner "Alignement" runs: ClustalW (the default), Clustal
// Omega or MUSCLE, each found on the PATH by its Debian name, or a program
// named by its path and run as ClustalW is.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "align/aligner_platform.h"

namespace tavorix {

enum class AlignerKind { ClustalW, ClustalOmega, Muscle };

struct AlignerChoice {
    AlignerKind kind = AlignerKind::ClustalW;
    std::string program; // a path, or empty for the kind's own program on the PATH
    bool operator==(const AlignerChoice&) const = default;
};

// "clustalw", "clustalo" or "muscle" (any case), or a path (it holds a '/');
// nothing for any other text. An empty text is ClustalW.
std::optional<AlignerChoice> ParseAlignerChoice(std::string_view text);
// The text ParseAlignerChoice reads back (kept in the configuration).
std::string AlignerChoiceText(const AlignerChoice& choice);

// What the user knows it by: "ClustalW", "Clustal Omega", "MUSCLE", or the
// path of the program.
std::string AlignerName(const AlignerChoice& choice);
// Why it cannot be run, when its program is not found (Windows-1252).
std::string AlignerMissingText(const AlignerChoice& choice);

// The program to look for: the path, or the kind's name ("clustalo",
// "muscle"); empty for ClustalW, whose usual names are searched in turn.
std::string AlignerProgramName(const AlignerChoice& choice);

// The arguments after the program's name: ClustalW "-INFILE=<input>" (it
// writes its result beside the input); Clustal Omega asked for ClustalW
// text in result; MUSCLE 5 writing aligned FASTA in result.
std::vector<std::string> AlignerArguments(AlignerKind kind, const std::filesystem::path& input,
                                          const std::filesystem::path& result);
AlignerOutput OutputOf(AlignerKind kind);
// Only ClustalW is handed its own text: Clustal Omega would take the CR of
// the line ends for residues, and MUSCLE reads FASTA only.
bool ReadsClustalText(AlignerKind kind);

} // namespace tavorix
