/*
 * Maps comparison classes to their symbols and turns an aligned row and its class line into runs
 * of residue positions for each class. BuildComparison clears the earlier runs first, so each call
 * replaces the previous result.
 */
#include "core/comparaison.h"

namespace tavorix {

char ClassSymbol(ComparisonClass comparisonClass) {
    static constexpr PerClass<char> symbols{{' ', '*', ':', '.'}};
    return symbols[comparisonClass];
}

std::optional<ComparisonClass> ClassOfSymbol(char symbol) {
    for (ComparisonClass c : kComparisonClasses)
        if (ClassSymbol(c) == symbol) return c;
    return std::nullopt;
}

TComparaison::TComparaison() : colours{{0xFFFF0000, 0xFF00FF00, 0xFFFF0000, 0xFFFF0000}} {}

void TComparaison::ClearComparison() {
    for (auto& list : runs)
        list.clear();
}

bool TComparaison::HasComparison() const {
    for (const auto& list : runs)
        if (!list.empty()) return true;
    return false;
}

void TComparaison::BuildComparison(std::string_view aligned, std::string_view classLine) {
    ClearComparison();
    std::int32_t residueCount = 0;
    for (char c : aligned)
        if (c != '-') ++residueCount;
    if (aligned.empty()) return;

    const std::size_t lastColumn = aligned.size() - 1;
    std::size_t i = 0;
    while (i < lastColumn && aligned[i] == '-')
        ++i;
    if (i == lastColumn) return;

    // p is the position of the next residue, counted from 1 without gaps. A run closes only when a
    // residue's symbol changes, so gaps do not split a run: aligned "AB-C" with class line "**  "
    // gives Identical {1,2} and Different {3,3}.
    std::int32_t p = 1;
    int currentSymbol = -1; // no class line holds it
    ComparisonClass currentClass = ComparisonClass::Different;
    std::int32_t runStart = 1;
    auto closeRun = [&] {
        if (p > 1 && p - 1 >= runStart) runs[currentClass].push_back({runStart, p - 1});
    };
    while (i < classLine.size() && p <= residueCount) {
        const bool residue = i < aligned.size() && aligned[i] != '-';
        const int symbol = static_cast<unsigned char>(classLine[i]);
        if (symbol != currentSymbol && residue) {
            closeRun();
            currentSymbol = symbol;
            // A symbol that names no class still starts a new run, but that run keeps the previous
            // class.
            if (const auto found = ClassOfSymbol(classLine[i])) currentClass = *found;
            runStart = p;
        }
        if (residue) ++p;
        ++i;
    }
    closeRun();
}

} // namespace tavorix
