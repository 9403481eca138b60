#pragma once
// Where the program finds the data files it ships (the default enzyme list,
// the headers, the information-text template): first the start folder, then
// the installed data folder (share/tavorix beside the binary's bin/ folder, or
// the folder named by TAVORIX_DATA).
#include <filesystem>
#include <string_view>

namespace tavorix {

// Called once by each front end with argv[0] (or the running executable's path).
void SetProgramPath(const std::filesystem::path& executable);
// The start folder: the current folder when SetProgramPath was called.
std::filesystem::path StartFolder();
std::filesystem::path InstalledDataFolder();
// The path of a data file, or an empty path when it is found nowhere.
std::filesystem::path FindDataFile(std::string_view fileName);

} // namespace tavorix
