#pragma once
// TTreeView: the state of the window "Arbre phylogénétique", without any
// widget. It holds the distances it was given (with a line saying how they
// were computed), the method and the outgroup chosen, the tree they give or
// the reason there is none, and what "Enregistrer l'arbre..." writes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "phylo/distance_matrix.h"
#include "phylo/phylo_tree.h"
#include "phylo/tree_drawing.h"

namespace tavorix {

enum class TreeFileFormat { Newick, Svg, Png, Pdf };

// By the extension, in any case: ".nwk", ".newick", ".tre"; ".svg"; ".png";
// ".pdf". Nothing for another extension.
std::optional<TreeFileFormat> TreeFormatForPath(const std::filesystem::path& path);

// "Enregistrer l'arbre...": the save dialog's filter (catalogue form,
// Windows-1252), Newick first, then SVG, PNG and PDF.
std::string TreeSaveFilter();
// The name chosen, with the extension of the filter chosen added when it
// has none of the four.
std::filesystem::path TreeSavePath(const std::filesystem::path& chosen, int filterIndex);

// The Newick text on one line, in UTF-8 for the programs that read it.
[[nodiscard]] WriteResult SaveNewick(const PhyloTree& tree, const std::filesystem::path& path);

class TTreeView {
public:
    // New distances; the method is kept, and the outgroup too while its
    // name is still among the taxa. origin: how the distances were
    // computed, shown under the tree.
    void SetDistances(DistanceMatrix distances, std::string origin);
    // The distances could not be computed: no tree, and why.
    void SetFailure(std::string why);

    void SetMethod(TreeMethod method);
    // An outgroup only for neighbour joining; none roots at the last join.
    void SetOutgroup(std::optional<std::string> name);

    TreeMethod Method() const { return method_; }
    const std::optional<std::string>& Outgroup() const { return outgroup_; }
    // The outgroup choice applies: neighbour joining of three taxa or more.
    bool OutgroupAvailable() const;
    const DistanceMatrix& Distances() const { return distances_; }
    const std::string& Origin() const { return origin_; }

    bool HasTree() const { return result_.Ok() && result_.tree.root >= 0; }
    const PhyloTree& Tree() const { return result_.tree; }
    // Why there is no tree (Windows-1252), empty when there is one.
    const std::string& Problem() const { return problem_; }
    std::string Newick() const;
    // The line under the tree: method, root, and how the distances came.
    std::string Description() const;
    TreeFigure Figure(const TextMeasure& measure) const;

private:
    void Rebuild();

    DistanceMatrix distances_;
    std::string origin_;
    TreeMethod method_ = TreeMethod::NeighbourJoining;
    std::optional<std::string> outgroup_;
    TreeResult result_;
    std::string problem_;
};

} // namespace tavorix
