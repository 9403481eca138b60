#pragma once
// The result of the last comparison kept for one sequence: the stretches of
// its residues that fall in each comparison class, and how each class shows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorix {

constexpr int kClassCount = 4;
enum class ComparisonClass : std::uint8_t { Different = 0, Identical = 1, Equivalent = 2, Related = 3 };
inline constexpr std::array<ComparisonClass, kClassCount> kComparisonClasses{
    ComparisonClass::Different, ComparisonClass::Identical, ComparisonClass::Equivalent, ComparisonClass::Related};

// One value per comparison class, indexed by the class.
template <typename T> struct PerClass {
    std::array<T, kClassCount> values{};

    T& operator[](ComparisonClass c) { return values[static_cast<std::size_t>(c)]; }
    const T& operator[](ComparisonClass c) const { return values[static_cast<std::size_t>(c)]; }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    bool operator==(const PerClass&) const = default;
};

// How the viewer draws a class's residues; the values are the numbers the
// options dialog lists and the command line takes ("sphères" ... "fil de fer").
enum class ViewerStyle : std::uint8_t {
    Spheres = 0,
    Ribbons = 1,
    Backbone = 2,
    Strands = 3,
    BallAndStick = 4,
    Wireframe = 5
};
inline constexpr int kViewerStyleCount = 6;

// The symbol of each class in a comparison line: ' ', '*', ':', '.'.
char ClassSymbol(ComparisonClass comparisonClass);
// The class of a comparison-line symbol, if it is one.
std::optional<ComparisonClass> ClassOfSymbol(char symbol);

struct TRun {
    std::int32_t first = 0; // residue positions counted from 1, without gaps
    std::int32_t last = 0;
    bool operator==(const TRun&) const = default;
};

class TComparaison {
public:
    TComparaison();

    std::string text;
    PerClass<std::vector<TRun>> runs;
    PerClass<std::uint32_t> colours;
    PerClass<ViewerStyle> styles{}; // spheres for every class
    bool displayed = true;

    int RunCount(ComparisonClass comparisonClass) const { return static_cast<int>(runs[comparisonClass].size()); }

    // Fills the runs from an aligned row ("-" for gaps) and its class line.
    void BuildComparison(std::string_view alignedText, std::string_view classLine);
    void ClearComparison();
    bool HasComparison() const;
};

} // namespace tavorix
