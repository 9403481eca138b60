// `tavorix-cli version`: the program's version.
#include <iostream>

#include "cli/command.h"

namespace tavorix::cli {
namespace {

RunFunction Setup(CLI::App&) {
    return [] { std::cout << "tavorix 0.1.0\n"; };
}

const bool registered = RegisterCommand({"version", "Écrire la version du programme", Setup});

} // namespace
} // namespace tavorix::cli
