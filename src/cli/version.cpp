// `tavorix-cli version`: the program's version.
#include <iostream>

#include "app/about.h"
#include "cli/command.h"

namespace tavorix::cli {
namespace {

RunFunction Setup(CLI::App&) {
    return [] { std::cout << "tavorix " << kProgramVersion << "\n"; };
}

const bool registered = RegisterCommand({"version", "Écrire la version du programme", Setup});

} // namespace
} // namespace tavorix::cli
