// `tavorix-cli gel FILE... --enzyme A [--enzyme B]... [--combined]
// [--ladder NAME] [--guess] (--bands | -o GEL.png)`: the virtual gel of the
// DNA records digested by one enzyme or by several together, beside a
// ladder; its bands as a table, or its picture.
#include <algorithm>
#include <iostream>

#include "cli/command.h"
#include "cli/enzyme_lists.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "core/encoding.h"
#include "drawing/picture_files.h"
#include "drawing/render/gel_picture.h"
#include "drawing/render/gui_session.h"
#include "drawing/render/image_buffer.h"
#include "enzymes/combined_digest.h"
#include "enzymes/gel.h"

namespace tavorix::cli {
namespace {

// ladder starts as "1kb". The clash between bands and output, and the count of enzymes, are
// checked in Setup's parse_complete_callback.
struct Options {
    std::vector<std::string> files;
    std::string list;
    std::vector<std::string> enzymes;
    bool combined = false;
    std::string ladder = "1kb";
    std::string ladderSizes;
    bool bands = false;
    bool guess = false;
    std::string output;
};

Ladder ChosenLadder(const Options& options) {
    // An unknown ladder name fails here, before any enzyme list or sequence file is read.
    std::optional<Ladder> ladder = BuiltInLadder(options.ladder);
    if (!ladder) throw CommandError("échelle inconnue : " + options.ladder + " (1kb ou 100bp)");
    // --ladder-sizes replaces only the sizes of the built-in ladder chosen by --ladder.
    if (!options.ladderSizes.empty()) {
        const LadderSizesReading read = ReadLadderSizes(options.ladderSizes);
        if (!read.Ok()) throw CommandError(Cp1252ToUtf8(read.text));
        ladder->tailles = read.tailles;
    }
    return *ladder;
}

// One lane per DNA record: the lengths of its fragments, or of the whole
// molecule when nothing cuts it.
std::vector<RequestedLane> Lanes(std::vector<TSequenceGen>& records, const TListeEnz& enzymes) {
    std::vector<RequestedLane> lanes;
    for (TSequenceGen& sequence : records) {
        // Records that are not DNA get no lane.
        if (!IsDna(sequence.Type())) continue;
        RequestedLane& lane = lanes.emplace_back();
        lane.nom = sequence.name;
        // All selected enzymes cut together, and each fragment's length becomes one band of the
        // lane.
        for (const FragmentCombine& f : DigererEnsemble(sequence, enzymes).fragments)
            lane.fragments.push_back(f.fragment.longueur);
        // An uncut record shows as a single band of its current length.
        if (lane.fragments.empty()) lane.fragments.push_back(static_cast<std::int64_t>(sequence.CurrentLength()));
    }
    // Raised only after every record has been examined, when none of them was DNA.
    if (lanes.empty()) throw CommandError("aucune séquence d'ADN dans les fichiers");
    return lanes;
}

void Run(const Options& options) {
    const Ladder ladder = ChosenLadder(options);
    // --enzyme is required, so SelectEnzymes always receives at least one name and never returns
    // the whole list here.
    const TListeEnz enzymes = SelectEnzymes(LoadEnzymeList(options.list), options.enzymes);
    std::vector<TSequenceGen> records = ReadSequenceInputs(options.files);
    const Gel gel = BuildGel(ladder, Lanes(records, enzymes));
    if (options.bands) {
        // The text path writes the band lines and builds no picture.
        for (const std::string& line : BandLines(gel))
            std::cout << ForTerminal(line) << '\n';
        return;
    }
    // The session object lives until Run returns, covering both rendering and saving.
    TGuiSession gui;
    const WriteResult written =
        SavePicture(options.output, ToPixelBuffer(RenderGelPicture(gel, {.deviner = options.guess})));
    if (!written.Ok()) throw CommandError(Cp1252ToUtf8(written.text));
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->files, "Fichiers de séquences (une piste par enregistrement d'ADN)")->required();
    app.add_option("--enzymes", options->list, kEnzymeListHelp);
    app.add_option("--enzyme", options->enzymes, "L'enzyme (répétable avec --combined)")->required();
    app.add_flag("--combined", options->combined, "Couper par toutes les enzymes --enzyme ensemble");
    app.add_option("--ladder", options->ladder, "Échelle de tailles : 1kb ou 100bp")->capture_default_str();
    app.add_option("--ladder-sizes", options->ladderSizes,
                   "Remplacer les tailles de l'échelle (pb, séparées par des espaces ou des virgules)");
    app.add_flag("--bands", options->bands, "Écrire les bandes (lane, size, count, distance_mm) au lieu de l'image");
    app.add_flag("--guess", options->guess, "Image « deviner la taille » : tailles cachées, courbe étalon");
    app.add_option("-o,--output", options->output,
                   "Fichier d'image : .png, .gif, .jpg, toute autre extension en bitmap");
    app.parse_complete_callback([options] {
        // Several --enzyme values are refused unless --combined is given. A single enzyme is
        // accepted with or without it.
        if (!options->combined && options->enzymes.size() > 1)
            throw CLI::ValidationError("--enzyme", "indiquez une seule enzyme, ou --combined");
        // True when both --bands and -o are given, or when neither is, so exactly one of the two
        // must be chosen.
        if (options->bands == !options->output.empty())
            throw CLI::ValidationError("--bands", "indiquez --bands ou -o FICHIER");
    });
    return [options] { Run(*options); };
}

const bool registered =
    RegisterCommand({"gel", "Gel virtuel des ADN digérés, à côté d'une échelle de tailles : bandes ou image", Setup});

} // namespace
} // namespace tavorix::cli
