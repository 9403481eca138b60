#pragma once
// Each file of this folder adds one batch command to tavorix-cli by
// registering it at start:
//
//   static const bool registered = RegisterCommand({"info", "Lists the records", Setup});
//
// Setup adds the command's options to its CLI11 sub-command and returns the
// function that runs it. Commands report problems by throwing CommandError;
// main() prints "tavorix-cli: <message>" and exits with status 1.
#include <CLI/CLI.hpp>

#include <functional>
#include <stdexcept>
#include <string>

namespace tavorix::cli {

using RunFunction = std::function<void()>;

struct Command {
    std::string name;
    std::string description;
    std::function<RunFunction(CLI::App&)> setup;
};

bool RegisterCommand(Command command);

// A problem with input or environment (exit status 1). The message is UTF-8.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavorix::cli
