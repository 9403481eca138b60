// `tavorix-cli map FILE [--enzyme NAME]... [--enzymes LIST] [--size WxH]
// [--name] [--enzyme-names] -o OUT`: the map of the first record as the
// drawing sheet composes it ("Dessiner la séquence", then "choix
// d'affichage"), saved as a picture chosen by the extension of OUT.
#include <QImage>

#include <memory>
#include <regex>

#include "cli/command.h"
#include "cli/enzyme_lists.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "core/encoding.h"
#include "drawing/picture_files.h"
#include "drawing/render/gui_session.h"
#include "drawing/render/image_buffer.h"
#include "drawing/render/sheet_renderer.h"
#include "enzymes/site_search.h"

namespace tavorix::cli {
namespace {

constexpr int kMinMapSide = 40;
constexpr int kMaxMapSide = 5000; // 100 million bytes a picture copy

// Distinct, dark enough on white, in the order the enzymes are named.
constexpr std::uint32_t kEnzymeColours[] = {0xFF0000C8, 0xFF008C00, 0xFFC86400, 0xFF8C00B4,
                                            0xFF0096A0, 0xFFB40064, 0xFF646400, 0xFF505050};

struct Options {
    std::string file;
    std::vector<std::string> enzymes;
    std::string enzymeList;
    std::string size;
    bool name = false;
    bool enzymeNames = false;
    std::string output;
};

struct MapSize {
    int width = 0;
    int height = 0;
};

const std::regex& SizePattern() {
    static const std::regex pattern("([0-9]{1,5})[xX]([0-9]{1,5})");
    return pattern;
}

// The validator of --size: an empty text when the size is acceptable.
std::string CheckSize(const std::string& text) {
    std::smatch match;
    if (!std::regex_match(text, match, SizePattern())) return "expected WxH in pixels, e.g. 400x200";
    for (int i : {1, 2})
        if (const int side = std::stoi(match[i]); side < kMinMapSide || side > kMaxMapSide)
            return "each side must be from 40 to 5000 pixels";
    return {};
}

// The size asked for (already checked), else the size "Dessiner la séquence" gives.
MapSize ParseSize(const std::string& text, bool circular) {
    std::smatch match;
    if (text.empty() || !std::regex_match(text, match, SizePattern())) return {300, circular ? 300 : 150};
    return {std::stoi(match[1]), std::stoi(match[2])};
}

// Applies the named enzymes to the sequence and marks them for display.
void ShowEnzymes(TSequenceGen& sequence, const TListeEnz& records, bool withNames) {
    std::size_t colour = 0;
    for (const TEnzymeRest& record : records) {
        const int index = AddEnzyme(sequence, record);
        if (index < 0) continue;
        TCoupEnzR& enzyme = sequence.enzymes[static_cast<std::size_t>(index)];
        enzyme.Affichee = true;
        enzyme.NomAffiche = withNames;
        enzyme.Couleur = kEnzymeColours[colour++ % std::size(kEnzymeColours)];
    }
}

// The sheet is made 10 pixels larger than the map, which is the room the
// sheet keeps around a frame, and the picture is then cut to the map's size.
QImage ComposeMap(const TSequenceGen& sequence, MapSize size, bool withName, bool withEnzymeNames) {
    TFeuilleModele sheet(size.width + static_cast<int>(kSurfaceSlack), size.height + static_cast<int>(kSurfaceSlack));
    const int map = sheet.AddSequenceMap(sequence, size.width, size.height);
    if (withName || withEnzymeNames) {
        TInFoSequence options = sheet.MapAt(map)->info;
        options.showName = withName;
        for (TAnnotation& annotation : options.annotations) annotation.showName = 0;
        sheet.ApplyMapOptions(map, options, LabelMeasure());
    }
    return ComposeSheet(sheet).copy(0, 0, size.width, size.height);
}

void Run(const Options& options) {
    std::vector<TSequenceGen> records = ReadSequenceInputs({options.file});
    TSequenceGen& sequence = records.front();
    if (!options.enzymes.empty()) {
        const TListeEnz list = LoadEnzymeList(options.enzymeList);
        ShowEnzymes(sequence, SelectEnzymes(list, options.enzymes), options.enzymeNames);
    }
    const MapSize size = ParseSize(options.size, sequence.circular);
    TGuiSession gui;
    const QImage picture = ComposeMap(sequence, size, options.name, options.enzymeNames);
    const WriteResult written = SavePicture(options.output, ToPixelBuffer(picture));
    if (!written) throw CommandError(Cp1252ToUtf8(written.error));
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FILE", options->file, "Sequence file; the map shows its first record")->required();
    app.add_option("--enzyme", options->enzymes, "Show the cuts of this enzyme (repeat for several)");
    app.add_option("--enzymes", options->enzymeList, "Enzyme list to take them from (default: the default list)");
    app.add_option("--size", options->size, "Map size in pixels, WxH (default 300x300 circular, 300x150 linear)")
        ->check(CLI::Validator(CheckSize, "WxH"));
    app.add_flag("--name", options->name, "Write the sequence's name as a title");
    app.add_flag("--enzyme-names", options->enzymeNames, "Write each enzyme's name as a label in its colour");
    app.add_option("-o,--output", options->output, "Picture file: .png, .gif, .jpg, anything else a bitmap")
        ->required();
    return [options] { Run(*options); };
}

const bool registered =
    RegisterCommand({"map", "Draw the map of a sequence with enzyme cuts as a picture", Setup});

} // namespace
} // namespace tavorix::cli
