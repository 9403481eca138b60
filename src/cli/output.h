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

// What the error output holds: any number of warnings, each one line
// "tavorix-cli: attention : <text>", and on failure one last line
// "tavorix-cli: <text>" (main prints it). Line ends inside a text become
// blanks, so that each message stays on its line.
std::string OneLine(std::string text);
// Prints one warning line; text is engine text (Windows-1252).
void Warn(const std::string& engineText);

} // namespace tavorix::cli
