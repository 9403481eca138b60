#pragma once
// How the open commands treat a chosen file, and the dialog filters.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavorix {

enum class FileRoute { Sequences, ClustalAlignment, AnageneAlignment, Pdb };

// By extension, compared without regard to case: ".aln", ".alg", ".pdb", or a
// sequence file for anything else.
FileRoute RouteOf(const std::filesystem::path& file);

struct FilterEntry {
    std::string label;                 // Windows-1252
    std::vector<std::string> patterns; // "*.ADN", ...
};

// Splits a "label|pattern;pattern|label|pattern" filter into its entries.
std::vector<FilterEntry> ParseFilter(const std::string& filter);

// The filter without the patterns of the files that cannot be opened (opens
// answers false for their route); an entry left without pattern goes.
std::string FilterOfOpenableFiles(const std::string& filter, const std::function<bool(FileRoute)>& opens);

// The patterns of an entry widened so that a file dialog comparing names
// with regard to case still finds every spelling of the extension: each
// letter of the extension becomes a class such as [aA].
std::vector<std::string> CaseInsensitivePatterns(const FilterEntry& entry);

// The save dialog's answer names a format by the index of its filter entry;
// a file name typed without extension gets the entry's extension.
std::filesystem::path WithDefaultExtension(const std::filesystem::path& file, const FilterEntry& entry);

} // namespace tavorix
