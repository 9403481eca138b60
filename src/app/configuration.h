#pragma once
// The configuration file "configtavorix.txt" of the start folder: the open
// dialog's initial folder (relative to the start folder) and the folder where
// the external aligner writes its work files. Each value stands on its own
// line and may be preceded by one comment line beginning with "//".
#include <filesystem>
#include <istream>

namespace tavorix {

inline constexpr const char* kConfigurationFileName = "configtavorix.txt";

struct TConfiguration {
    std::filesystem::path openFolder;
    std::filesystem::path temporaryFolder;
};

// What a missing or unreadable file gives: the start folder's "Sauve"
// subfolder and the system's temporary folder.
TConfiguration DefaultConfiguration(const std::filesystem::path& startFolder);

// Reads the two values. Leading blanks are dropped; only one comment line is
// skipped before each value. A missing value leaves the open folder at the
// start folder and the temporary folder at the system's one (an empty folder
// would scatter the aligner's files in whatever folder is current).
TConfiguration ReadConfiguration(std::istream& in, const std::filesystem::path& startFolder);

// Reads startFolder/configtavorix.txt, or gives the defaults, silently.
TConfiguration LoadConfiguration(const std::filesystem::path& startFolder);

} // namespace tavorix
