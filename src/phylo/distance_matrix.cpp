/*
 * Keeps the distances in one row-major vector of names² entries. Set writes both mirror cells so
 * symmetry holds, and Find searches the names linearly, returning -1 when a name is absent.
 */
#include "phylo/distance_matrix.h"

#include <algorithm>

namespace tavorix {

DistanceMatrix::DistanceMatrix(std::vector<std::string> taxa)
    : names(std::move(taxa)), values(names.size() * names.size(), 0.0) {}

void DistanceMatrix::Set(int i, int j, double distance) {
    values[Index(i, j)] = distance;
    values[Index(j, i)] = distance;
}

int DistanceMatrix::Find(const std::string& name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace tavorix
