#pragma once
// The configuration file "configtavorix.txt" of the start folder: the open
// dialog's initial folder (relative to the start folder), the folder where
// the external aligner writes its work files, and the aligner chosen. Each
// value stands on its own line and may be preceded by one comment line
// beginning with "//".
#include <filesystem>
#include <istream>

#include "align/aligner_choice.h"
#include "core/atomic_file.h"

namespace tavorix {

inline constexpr const char* kConfigurationFileName = "configtavorix.txt";

struct TConfiguration {
    std::filesystem::path openFolder;
    std::filesystem::path temporaryFolder;
    AlignerChoice aligner; // ClustalW when the file names none, or none it knows
};

// What a missing or unreadable file gives: the start folder's "Sauve"
// subfolder and the system's temporary folder.
TConfiguration DefaultConfiguration(const std::filesystem::path& startFolder);

// Reads the values. Leading blanks are dropped; only one comment line is
// skipped before each value. A missing value leaves the open folder at the
// start folder and the temporary folder at the system's one (an empty folder
// would scatter the aligner's files in whatever folder is current).
TConfiguration ReadConfiguration(std::istream& in, const std::filesystem::path& startFolder);

// Reads startFolder/configtavorix.txt, or gives the defaults, silently.
TConfiguration LoadConfiguration(const std::filesystem::path& startFolder);

// The file's text with the aligner set to choice: the lines of the two
// folders are kept as they are (a missing file gets the defaults' lines), the
// aligner's value and its comment replace the former ones, and what follows
// them is kept.
std::string ConfigurationWithAligner(std::istream* former, const AlignerChoice& choice);

// Remembers the aligner in startFolder/configtavorix.txt.
[[nodiscard]] WriteResult SaveAlignerChoice(const std::filesystem::path& startFolder, const AlignerChoice& choice);

} // namespace tavorix
