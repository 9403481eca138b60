#pragma once
// Moving the checked sequences one place up or down (the window's BHaut and
// BBas buttons), as a permutation the window applies to its rows.
#include <vector>

namespace tavorix {

// order[i] is the old index of the row that comes to place i; the check
// marks follow their sequences. Rules, with C the checked indices:
// - all checked: the first row goes to the end (up) / the last to the front (down);
// - one checked j: j changes places with its neighbour when it has one;
// - several: the run already at the top (bottom) stays, every other checked
//   row changes places with its neighbour, taken from the top (bottom).
std::vector<int> MoveCheckedUp(const std::vector<bool>& checked);
std::vector<int> MoveCheckedDown(const std::vector<bool>& checked);

// Applies a permutation from the functions above to any per-row list.
template <typename T> std::vector<T> Permuted(const std::vector<T>& rows, const std::vector<int>& order) {
    std::vector<T> out;
    out.reserve(rows.size());
    for (int from : order)
        out.push_back(rows[static_cast<std::size_t>(from)]);
    return out;
}

} // namespace tavorix
