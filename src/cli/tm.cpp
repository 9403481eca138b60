// `tavorix-cli tm PRIMER... [--method nn|wallace] [--na MILLIMOLAR]
// [--conc NANOMOLAR]`: the melting temperature of each primer, as the table
// "primer length gc tm" (gc in %, tm in °C, two decimals each).
#include <cstdio>
#include <iostream>

#include "cli/command.h"
#include "cli/french_usage.h"
#include "core/encoding.h"
#include "enzymes/primer_tm.h"

namespace tavorix::cli {
namespace {

// conditions starts from TmConditions' defaults, which the help shows through capture_default_str.
struct Options {
    std::vector<std::string> primers;
    std::string method = "nn";
    TmConditions conditions;
};

// Fixed two decimals; for example, 61.456 prints as "61.46".
std::string TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void Run(const Options& options) {
    // Conditions are checked even with the wallace method, which the help says does not use them.
    const Outcome<TmConditionsReason> checked = CheckTmConditions(options.conditions);
    if (!checked.Ok()) throw CommandError(Cp1252ToUtf8(checked.text));
    // Any text other than "wallace" means nearest neighbour; the validator limits it to the two
    // words.
    const TmMethod method = options.method == "wallace" ? TmMethod::Wallace : TmMethod::NearestNeighbour;
    std::vector<std::string> primers;
    // Every primer is read and checked before the header, so one bad primer fails the command with
    // no partial table.
    for (const std::string& text : options.primers) {
        PrimerReading read = ReadPrimer(Utf8ToCp1252(text));
        if (!read.Ok()) throw CommandError(Cp1252ToUtf8(read.text));
        // The table prints the bases ReadPrimer returns, not the typed text.
        primers.push_back(std::move(read.bases));
    }
    std::cout << "primer\tlength\tgc\ttm\n";
    for (const std::string& bases : primers)
        std::cout << bases << '\t' << bases.size() << '\t' << TwoDecimals(GcPercent(bases)) << '\t'
                  << TwoDecimals(MeltingTemperature(bases, method, options.conditions)) << '\n';
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("AMORCE", options->primers, "Amorces de 8 à 100 bases A, C, G, T, écrites de 5' en 3'")->required();
    app.add_option("--method", options->method,
                   "nn : plus proches voisins (SantaLucia 1998) ; wallace : 2 °C × (A+T) + 4 °C × (G+C)")
        ->check(OneOfWords({"nn", "wallace"}))
        ->capture_default_str();
    app.add_option("--na", options->conditions.sodiumMillimolar, "Concentration en Na+ (mM), méthode nn")
        ->capture_default_str();
    app.add_option("--conc", options->conditions.strandNanomolar,
                   "Concentration totale des brins (nM : amorce et complément, moitié chacun), méthode nn")
        ->capture_default_str();
    return [options] { Run(*options); };
}

const bool registered =
    RegisterCommand({"tm", "Température de fusion (Tm) des amorces, avec sa méthode et ses conditions", Setup});

} // namespace
} // namespace tavorix::cli
