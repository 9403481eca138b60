// `tavorix-cli map FILE [--enzyme NAME]... [--enzymes LIST] [--size WxH]
// [--name] [--enzyme-names] -o OUT`: the map of the first record as the
// drawing sheet composes it ("Dessiner la séquence", then "choix
// d'affichage"), saved as a picture chosen by the extension of OUT.
#include <QImage>

#include <memory>
#include <optional>
#include <string_view>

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

// "WxH": two whole numbers of one to five digits joined by x or X.
std::optional<MapSize> ReadSize(const std::string& text) {
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        if (digits.empty() || digits.size() > 5) return std::nullopt;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const auto width = number(std::string_view(text).substr(0, cross));
    const auto height = number(std::string_view(text).substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return MapSize{*width, *height};
}

// The validator of --size: an empty text when the size is acceptable.
std::string CheckSize(const std::string& text) {
    const std::optional<MapSize> size = ReadSize(text);
    if (!size) return "LxH en pixels attendu, par exemple 400x200";
    for (int side : {size->width, size->height})
        if (side < kMinMapSide || side > kMaxMapSide) return "chaque côté doit faire de 40 à 5000 pixels";
    return {};
}

// The size asked for (already checked), else the size "Dessiner la séquence" gives.
MapSize ParseSize(const std::string& text, bool circular) {
    return ReadSize(text).value_or(MapSize{300, circular ? 300 : 150});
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
        for (TAnnotation& annotation : options.annotations)
            annotation.showName = 0;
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
    if (!written.Ok()) throw CommandError(Cp1252ToUtf8(written.text));
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->file, "Fichier de séquences ; la carte montre son premier enregistrement")
        ->required();
    app.add_option("--enzyme", options->enzymes, "Montrer les coupures de cette enzyme (à répéter pour plusieurs)");
    app.add_option("--enzymes", options->enzymeList,
                   "Liste d'enzymes où les prendre (par défaut : la liste par défaut)");
    app.add_option("--size", options->size,
                   "Taille de la carte en pixels, LxH (par défaut 300x300 circulaire, 300x150 linéaire)")
        ->check(CLI::Validator(CheckSize, "LxH"));
    app.add_flag("--name", options->name, "Écrire le nom de la séquence en titre");
    app.add_flag("--enzyme-names", options->enzymeNames, "Écrire le nom de chaque enzyme dans sa couleur");
    app.add_option("-o,--output", options->output,
                   "Fichier d'image : .png, .gif, .jpg, toute autre extension en bitmap")
        ->required();
    return [options] { Run(*options); };
}

const bool registered =
    RegisterCommand({"map", "Dessiner la carte d'une séquence avec les coupures d'enzymes, en image", Setup});

} // namespace
} // namespace tavorix::cli
