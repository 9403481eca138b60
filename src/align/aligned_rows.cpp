#include "align/aligned_rows.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace tavorix {
namespace {

// The name as the aligner reads it from "> name": its first word.
std::string_view FirstWord(std::string_view name) {
    const std::size_t start = name.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    name.remove_prefix(start);
    return name.substr(0, name.find_first_of(" \t"));
}

} // namespace

bool RowsAreTheWrittenOnes(const TAlignment& alignment, const std::vector<std::string>& writtenNames) {
    if (alignment.rows.size() != writtenNames.size()) return false;
    std::vector<std::string_view> names;
    names.reserve(writtenNames.size());
    for (const std::string& name : writtenNames)
        names.push_back(FirstWord(name));
    // Longest labels first: a label can only stand for names it begins, so
    // the names a longer label may take are also open to every shorter label
    // that begins it, and taking any of them never blocks a later row.
    std::vector<std::size_t> order(alignment.rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return alignment.rows[a].label.size() > alignment.rows[b].label.size();
    });
    std::vector<bool> taken(names.size(), false);
    for (const std::size_t row : order) {
        const std::string_view label = alignment.rows[row].label;
        if (label.empty()) return false;
        auto match = [&](bool whole) {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (!taken[i] && (whole ? names[i] == label : names[i].starts_with(label))) return i;
            return names.size();
        };
        std::size_t found = match(true);
        if (found == names.size()) found = match(false);
        if (found == names.size()) return false;
        taken[found] = true;
    }
    return true;
}

} // namespace tavorix
