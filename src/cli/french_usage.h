#pragma once
// The command-line parser speaks English; this puts its help pages and its
// usage errors in French, like the rest of the program.
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace tavorix::cli {

// Labels, help flags and the error line of the whole tool; call it on the
// main application before the commands are added, which inherit it.
void UseFrenchUsage(CLI::App& app);

// A usage error as one French line, without the program's name.
std::string FrenchUsageError(const CLI::Error& error);

// Validators whose help and messages are French.
CLI::Validator WholeNumberFrom(int min, int max);
CLI::Validator OneOfWords(std::vector<std::string> words);

} // namespace tavorix::cli
