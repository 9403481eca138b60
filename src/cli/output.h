#pragma once
// Where a command's result goes: standard output, or the file named with -o,
// written to a temporary name and renamed at the end.
#include <functional>
#include <ostream>
#include <string>

namespace tavorix::cli {

// Runs write on standard output when path is empty, else on the file; throws
// CommandError when the file cannot be written.
void WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write);

// Engine text (Windows-1252) as the terminal shows it (UTF-8).
std::string ForTerminal(const std::string& engineText);

} // namespace tavorix::cli
