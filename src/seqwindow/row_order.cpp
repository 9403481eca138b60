#include "seqwindow/row_order.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tavorix {
namespace {

std::vector<int> Identity(std::size_t count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The rule for moving up; moving down is the same on reversed lists.
std::vector<int> MoveUp(const std::vector<bool>& checked) {
    std::vector<int> order = Identity(checked.size());
    const auto count = static_cast<int>(checked.size());
    const int checkedCount = static_cast<int>(std::count(checked.begin(), checked.end(), true));
    if (count == 0 || checkedCount == 0) return order;
    if (checkedCount == count) {
        std::rotate(order.begin(), order.begin() + 1, order.end());
        return order;
    }
    // Several checked: skip the run already at 0, 1, 2...; a single checked
    // row at the top is that same run.
    std::vector<bool> state = checked;
    int j = 0;
    while (j < count && state[static_cast<std::size_t>(j)])
        ++j;
    for (; j < count; ++j) {
        if (!state[static_cast<std::size_t>(j)]) continue;
        std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(j - 1)]);
        std::vector<bool>::swap(state[static_cast<std::size_t>(j)], state[static_cast<std::size_t>(j - 1)]);
    }
    return order;
}

} // namespace

std::vector<int> MoveCheckedUp(const std::vector<bool>& checked) { return MoveUp(checked); }

std::vector<int> MoveCheckedDown(const std::vector<bool>& checked) {
    const std::vector<bool> reversed(checked.rbegin(), checked.rend());
    std::vector<int> order = MoveUp(reversed);
    const int last = static_cast<int>(checked.size()) - 1;
    std::reverse(order.begin(), order.end());
    for (int& from : order)
        from = last - from;
    return order;
}

} // namespace tavorix
