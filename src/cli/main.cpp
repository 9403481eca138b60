// tavorix-cli: batch commands over the Tavorix engine.
#include <iostream>
#include <map>
#include <new>

#include "cli/command.h"
#include "cli/french_usage.h"
#include "cli/output.h"
#include "core/data_files.h"

namespace tavorix::cli {
namespace {

std::map<std::string, Command>& Registry() {
    static std::map<std::string, Command> commands;
    return commands;
}

// A repeatable option takes one value each time it is given (--enzyme EcoRI
// --enzyme BamHI), so a file named after it stays a file and is not taken as
// a second value.
void OneValuePerOccurrence(CLI::App& command) {
    for (CLI::Option* option : command.get_options())
        if (!option->get_positional() && option->get_items_expected_max() > 1) option->allow_extra_args(false);
}

} // namespace

bool RegisterCommand(Command command) {
    const std::string name = command.name;
    Registry().emplace(name, std::move(command));
    return true;
}

} // namespace tavorix::cli

int main(int argc, char** argv) {
    using namespace tavorix::cli;
    tavorix::SetProgramPath(argv[0]);

    CLI::App app{"Tavorix : commandes sur les fichiers de séquences, d'alignements, de structures et d'enzymes",
                 "tavorix-cli"};
    UseFrenchUsage(app);
    app.require_subcommand(1);

    RunFunction run;
    for (auto& [name, command] : Registry()) {
        CLI::App* sub = app.add_subcommand(name, command.description);
        sub->group("Commandes");
        RunFunction commandRun = command.setup(*sub);
        OneValuePerOccurrence(*sub);
        sub->callback([&run, commandRun] { run = commandRun; });
    }

    // The parser would only say that a command is missing.
    if (argc > 1 && argv[1][0] != '-' && Registry().count(argv[1]) == 0) {
        std::cerr << "tavorix-cli: commande inconnue : " << argv[1] << " (voir --help)\n";
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : 2;
    }

    try {
        if (run) run();
    } catch (const CommandError& error) {
        // After any warnings, the failure is the last line.
        std::cerr << "tavorix-cli: " << OneLine(error.what()) << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        // A file too big for the memory left: say so plainly, not "std::bad_alloc".
        std::cerr << "tavorix-cli: mémoire insuffisante pour traiter ces fichiers\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "tavorix-cli: " << OneLine(error.what()) << '\n';
        return 1;
    }
    return 0;
}
