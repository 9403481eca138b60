#pragma once
// A table of distances between named taxa: the comparison table of an
// alignment, or a table read from a file. Square, symmetric, with a zero
// diagonal; names are Windows-1252 and unique.
#include <cstddef>
#include <string>
#include <vector>

namespace tavorix {

struct DistanceMatrix {
    std::vector<std::string> names;
    std::vector<double> values; // names² distances, row-major

    DistanceMatrix() = default;
    // Every distance 0.
    explicit DistanceMatrix(std::vector<std::string> taxa);

    int Count() const { return static_cast<int>(names.size()); }
    double At(int i, int j) const { return values[Index(i, j)]; }
    // Sets both (i, j) and (j, i).
    void Set(int i, int j, double distance);
    // The taxon of that name, or -1.
    int Find(const std::string& name) const;

private:
    std::size_t Index(int i, int j) const {
        return static_cast<std::size_t>(i) * names.size() + static_cast<std::size_t>(j);
    }
};

} // namespace tavorix
