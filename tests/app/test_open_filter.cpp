// The open dialog offers only the files some window can open.
#include <gtest/gtest.h>

#include "app/file_routing.h"

namespace tavorix {
namespace {

// Every routed extension appears in "Courants" and in an entry of its own, and "*.*" closes the
// list.
const std::string kFilter =
    "Courants|*.ADN;*.edi;*.alg;*.ALN;*.pdb|ADN|*.ADN|Anagène alg|*.alg|ALN|*.aln|PDB|*.pdb|Tous|*.*";

TEST(OpenFilter, DropsThePatternsOfRoutesWithoutReader) {
    const auto noAlignments = [](FileRoute route) {
        return route != FileRoute::ClustalAlignment && route != FileRoute::AnageneAlignment;
    };
    // Patterns whose route the predicate refuses are removed, an entry left without patterns is
    // dropped with its label, and "*.*" is kept.
    EXPECT_EQ(FilterOfOpenableFiles(kFilter, noAlignments), "Courants|*.ADN;*.edi;*.pdb|ADN|*.ADN|PDB|*.pdb|Tous|*.*");
    const auto onlySequences = [](FileRoute route) { return route == FileRoute::Sequences; };
    EXPECT_EQ(FilterOfOpenableFiles(kFilter, onlySequences), "Courants|*.ADN;*.edi|ADN|*.ADN|Tous|*.*");
    // When every route is readable, the filter comes back byte for byte.
    EXPECT_EQ(FilterOfOpenableFiles(kFilter, [](FileRoute) { return true; }), kFilter);
}

} // namespace
} // namespace tavorix
