#pragma once
// Reading a table of distances written as tab-separated text, as `compare`
// writes it and a spreadsheet saves it:
//
//   Tableau des différences          optional title line (no tab)
//   Séquences <TAB> A <TAB> B ...    header: any first cell, then the names
//   A <TAB> 0 <TAB> 12 ...           one row per name, in any order
//
// The values fill the upper triangle, the lower triangle or the whole square
// (then (i, j) and (j, i) must agree); an empty cell is a missing value. A
// value has a decimal point or a decimal comma and may end with "%"; "NC"
// (a distance that could not be computed) is refused naming the pair. Every
// fault names its line and cell.
#include <filesystem>
#include <istream>
#include <string>

#include "core/outcome.h"
#include "phylo/distance_matrix.h"

namespace tavorix {

enum class DistanceTableReason {
    Read,
    CannotOpen,
    NotText,       // binary bytes or a line too long
    Malformed,     // no header, a duplicate or unknown name, not square
    BadValue,      // not a number, negative, a non-zero diagonal
    Asymmetric,    // (i, j) and (j, i) disagree
    MissingValue,  // neither (i, j) nor (j, i) given
    NotComputable, // "NC"
    TooFewTaxa,
    TooManyTaxa,
};

struct DistanceTableResult : Outcome<DistanceTableReason> {
    DistanceMatrix matrix;
};

// More taxa than a tree can be built from in a few seconds.
constexpr int kMaxTreeTaxa = 1000;

// name: how messages call the text (a file name).
DistanceTableResult ReadDistanceTable(std::istream& in, const std::string& name);
DistanceTableResult ReadDistanceTableFile(const std::filesystem::path& file);

} // namespace tavorix
