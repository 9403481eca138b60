#pragma once
// What "A propos de" tells: the program's name, version and licence.
#include <string>

namespace tavorix {

inline constexpr const char* kProgramName = "Tavorix";
inline constexpr const char* kProgramVersion = "0.1.0"; // the project's version in CMakeLists.txt

// The text of the "A propos de" box (Windows-1252).
std::string AboutText();

} // namespace tavorix
