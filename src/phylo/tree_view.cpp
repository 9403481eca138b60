/*
 * Chooses a tree file's format from its extension, completes a saved file's name, writes Newick,
 * and keeps TTreeView's distance table, method and outgroup. Each setter except SetFailure
 * rebuilds the result through BuildTree. SetFailure clears the table and result and keeps only the
 * reason.
 */
#include "phylo/tree_view.h"

#include <algorithm>
#include <cctype>

#include "core/encoding.h"
#include "phylo/newick.h"

namespace tavorix {

std::optional<TreeFileFormat> TreeFormatForPath(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Lowercased first, so .NWK or .Svg are recognised.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".nwk" || extension == ".newick" || extension == ".tre") return TreeFileFormat::Newick;
    if (extension == ".svg") return TreeFileFormat::Svg;
    if (extension == ".png") return TreeFileFormat::Png;
    if (extension == ".pdf") return TreeFileFormat::Pdf;
    return std::nullopt;
}

std::string TreeSaveFilter() {
    return Fr("Arbre Newick (*.nwk)|*.nwk|Image SVG (*.svg)|*.svg|Image PNG (*.png)|*.png|Document PDF (*.pdf)|*.pdf");
}

// A known extension is kept; otherwise the filter's extension is appended. So arbre with index 2
// becomes arbre.png, and arbre.txt with index 1 becomes arbre.txt.svg. An out-of-range index falls
// back to Newick.
std::filesystem::path TreeSavePath(const std::filesystem::path& chosen, int filterIndex) {
    if (TreeFormatForPath(chosen)) return chosen;
    static constexpr const char* kExtensions[] = {".nwk", ".svg", ".png", ".pdf"};
    const int index = filterIndex >= 0 && filterIndex < 4 ? filterIndex : 0;
    std::filesystem::path path = chosen;
    path += kExtensions[index];
    return path;
}

WriteResult SaveNewick(const PhyloTree& tree, const std::filesystem::path& path) {
    // Names go from Windows-1252 to UTF-8, and the file ends with a newline. The writer reports
    // failure through the stream's state.
    const std::string text = Cp1252ToUtf8(WriteNewick(tree)) + "\n";
    return WriteFileAtomically(path, [&](std::ostream& out) {
        out << text;
        return static_cast<bool>(out);
    });
}

void TTreeView::SetDistances(DistanceMatrix distances, std::string origin) {
    distances_ = std::move(distances);
    origin_ = std::move(origin);
    // An outgroup missing from the new table is dropped before rebuilding.
    if (outgroup_ && distances_.Find(*outgroup_) < 0) outgroup_.reset();
    Rebuild();
}

void TTreeView::SetFailure(std::string why) {
    distances_ = {};
    origin_.clear();
    result_ = {};
    problem_ = std::move(why);
}

void TTreeView::SetMethod(TreeMethod method) {
    method_ = method;
    Rebuild();
}

void TTreeView::SetOutgroup(std::optional<std::string> name) {
    outgroup_ = std::move(name);
    Rebuild();
}

// With two taxa or UPGMA, the outgroup stays stored but unused. BuildTree never receives it in
// those cases, so it cannot refuse it.
bool TTreeView::OutgroupAvailable() const { return method_ == TreeMethod::NeighbourJoining && distances_.Count() >= 3; }

void TTreeView::Rebuild() {
    TreeOptions options;
    options.method = method_;
    if (OutgroupAvailable()) options.outgroup = outgroup_;
    result_ = BuildTree(distances_, options);
    // An empty problem marks success.
    problem_ = result_.Ok() ? std::string() : result_.text;
}

std::string TTreeView::Newick() const { return HasTree() ? WriteNewick(result_.tree) : std::string(); }

std::string TTreeView::Description() const {
    if (!HasTree()) return problem_;
    std::string text = TreeMethodName(method_);
    if (method_ == TreeMethod::NeighbourJoining)
        text += OutgroupAvailable() && outgroup_ ? Fr(", racine sur la branche de ") + *outgroup_
                                                 : Fr(", sans racine (tracé depuis la dernière jonction)");
    if (!origin_.empty()) text += " ; " + origin_;
    return text;
}

TreeFigure TTreeView::Figure(const TextMeasure& measure) const {
    return HasTree() ? DrawTree(result_.tree, measure) : TreeFigure{};
}

} // namespace tavorix
