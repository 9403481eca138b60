#pragma once
// The Newick text of a tree, on one line ending with ";": children in their
// order, each leaf's name, each branch's length with up to six significant
// digits as computed (negative lengths of neighbour joining are kept).
#include <string>

#include "phylo/phylo_tree.h"

namespace tavorix {

// A name kept as it is, or between single quotes (doubling the quotes it
// holds) when it holds a blank, a control character or one of ()[]':;,
// which Newick reads otherwise.
std::string NewickName(const std::string& name);

// A length with up to `digits` significant digits in plain decimal notation,
// without trailing zeros: 16.5, 0.000123457, 1234570, 0.
std::string FormatSignificant(double value, int digits = 6);

// Names stay Windows-1252, as in the engine.
std::string WriteNewick(const PhyloTree& tree);

} // namespace tavorix
