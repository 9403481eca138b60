// Fuzzes the reader of tables of distances and the trees built from what it
// reads: every table read gives a tree of both methods with one leaf per
// name, and a Newick text ending with ";".
#include <sstream>

#include "fuzz_input.h"
#include "phylo/distance_table.h"
#include "phylo/newick.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = tavorix::fuzz::AsText(data, size);
    std::istringstream in{std::string(text)};
    const tavorix::DistanceTableResult read = tavorix::ReadDistanceTable(in, "fuzz.tsv");
    if (!read.Ok() || read.matrix.Count() > 60) return 0;
    for (tavorix::TreeMethod method : {tavorix::TreeMethod::NeighbourJoining, tavorix::TreeMethod::Upgma}) {
        const tavorix::TreeResult tree = tavorix::BuildTree(read.matrix, {method, {}});
        tavorix::fuzz::Expect(tree.Ok(), "the tree of a table read");
        tavorix::fuzz::Expect(tree.tree.LeafCount() == read.matrix.Count(), "the leaves");
        tavorix::fuzz::Expect(tavorix::WriteNewick(tree.tree).ends_with(";"), "the Newick text");
    }
    return 0;
}
