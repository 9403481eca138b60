/*
 * Turns the aligner setting text into an AlignerChoice and back, and gives each choice its display
 * name, missing-program message, program to look for, arguments and output format. In every text
 * function, a non-empty program path comes before the kind.
 */
#include "align/aligner_choice.h"

#include <cctype>

#include "core/encoding.h"

namespace tavorix {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::optional<AlignerChoice> ParseAlignerChoice(std::string_view text) {
    const std::string name = Lower(text);
    if (name.empty() || name == "clustalw") return AlignerChoice{};
    if (name == "clustalo") return AlignerChoice{AlignerKind::ClustalOmega, {}};
    if (name == "muscle") return AlignerChoice{AlignerKind::Muscle, {}};
    // The names are matched first, so "MUSCLE" is the kind and never a path. A path keeps the case
    // it was given (text, not the lowered name) and always runs as ClustalW.
    if (text.find('/') != std::string_view::npos) return AlignerChoice{AlignerKind::ClustalW, std::string(text)};
    return std::nullopt;
}

std::string AlignerChoiceText(const AlignerChoice& choice) {
    if (!choice.program.empty()) return choice.program;
    switch (choice.kind) {
    case AlignerKind::ClustalOmega:
        return "clustalo";
    case AlignerKind::Muscle:
        return "muscle";
    case AlignerKind::ClustalW:
        break;
    }
    // ClustalW breaks out of the switch into this default, which also covers any value outside the
    // enum.
    return "clustalw";
}

std::string AlignerName(const AlignerChoice& choice) {
    if (!choice.program.empty()) return choice.program;
    switch (choice.kind) {
    case AlignerKind::ClustalOmega:
        return "Clustal Omega";
    case AlignerKind::Muscle:
        return "MUSCLE";
    case AlignerKind::ClustalW:
        break;
    }
    return "ClustalW";
}

std::string AlignerMissingText(const AlignerChoice& choice) {
    // The path is converted from UTF-8 to Windows-1252 before it is joined to the French text.
    if (!choice.program.empty())
        return Fr("Le programme ") + Utf8ToCp1252(choice.program) + Fr(" est introuvable ou ne peut pas être lancé.");
    // The Debian packages bear the programs' names.
    const std::string package = AlignerChoiceText(choice);
    return AlignerName(choice) + Fr(" n'est pas installé : installez le paquet « ") + package +
           Fr(" » pour aligner avec lui.");
}

std::string AlignerProgramName(const AlignerChoice& choice) {
    // For ClustalW the program string is returned unchanged, so it is empty when no path was
    // given.
    if (!choice.program.empty() || choice.kind == AlignerKind::ClustalW) return choice.program;
    return AlignerChoiceText(choice);
}

std::vector<std::string> AlignerArguments(AlignerKind kind, const std::filesystem::path& input,
                                          const std::filesystem::path& result) {
    switch (kind) {
    case AlignerKind::ClustalOmega:
        // "--outfmt=clustal" asks for the ClustalW text that OutputOf reports for Clustal Omega.
        return {"-i", input.string(), "-o", result.string(), "--outfmt=clustal", "--force"};
    case AlignerKind::Muscle:
        return {"-align", input.string(), "-output", result.string()};
    case AlignerKind::ClustalW:
        break;
    }
    return {"-INFILE=" + input.string()};
}

AlignerOutput OutputOf(AlignerKind kind) {
    // Only MUSCLE gives aligned FASTA; ClustalW and Clustal Omega both give Clustal text.
    return kind == AlignerKind::Muscle ? AlignerOutput::AlignedFasta : AlignerOutput::Clustal;
}

bool ReadsClustalText(AlignerKind kind) { return kind == AlignerKind::ClustalW; }

} // namespace tavorix
