#pragma once
// Enzyme lists chosen by file extension: ".tvr" own format, ".zym" Seqaid,
// ".txt" REBASE (read only); and the default list shipped with the program.
#include <filesystem>

#include "core/enzyme_records.h"
#include "enzymes/enzyme_file_result.h"

namespace tavorix {

inline constexpr const char* kListeEnzymesDefaut = "ER_defaut.tvr";

enum class EnzymeFileFormat { Own, Seqaid, Rebase, Unknown };

// From the extension, case ignored.
EnzymeFileFormat FormatOfEnzymeFile(const std::filesystem::path& path);

// Replaces list with the file's enzymes through the matching reader (Seqaid
// and REBASE records get Cochee = checked). An own-format file is read into
// an empty list so nothing of a previous list survives.
EnzymeFileResult LireListeEnzymes(const std::filesystem::path& path, TListeEnz& list, std::uint8_t checked);

// Writes the list as an own-format or a Seqaid file (only checked records
// go into a Seqaid file); REBASE files cannot be written.
EnzymeFileResult EcrireListeEnzymes(const std::filesystem::path& path, const TListeEnz& list);

// The default list from the data folders, every Cochee cleared.
EnzymeFileResult LireListeDefaut(TListeEnz& list);

} // namespace tavorix
