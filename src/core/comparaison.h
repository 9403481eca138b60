#pragma once
// The result of the last comparison kept for one sequence: the stretches of
// its residues that fall in each comparison class, and how each class shows.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorix {

constexpr int kClassCount = 4;
enum ComparisonClass { kDifferent = 0, kIdentical = 1, kEquivalent = 2, kRelated = 3 };

// The symbol of each class in a comparison line: ' ', '*', ':', '.'.
char ClassSymbol(int comparisonClass);
// The class of a comparison-line symbol, or -1.
int ClassOfSymbol(char symbol);

struct TRun {
    std::int32_t first = 0; // residue positions counted from 1, without gaps
    std::int32_t last = 0;
    bool operator==(const TRun&) const = default;
};

class TComparaison {
public:
    TComparaison();

    std::string text;
    std::array<std::vector<TRun>, kClassCount> runs;
    std::array<std::uint32_t, kClassCount> colours;
    std::array<std::uint8_t, kClassCount> styles{}; // viewer style 0 to 5
    bool displayed = true;

    int RunCount(int comparisonClass) const { return static_cast<int>(runs[comparisonClass].size()); }

    // Fills the runs from an aligned row ("-" for gaps) and its class line.
    void BuildComparison(std::string_view alignedText, std::string_view classLine);
    void ClearComparison();
    bool HasComparison() const;
};

} // namespace tavorix
