/*
 * Translates Qt key codes into the Windows virtual-key codes the key tables use, and back, through
 * one shared table of pairs; letters and digits pass through unchanged both ways.
 */
#include "app/ui/virtual_keys.h"

#include <array>
#include <utility>

namespace tavorix {
namespace {

// Both directions search this list in order, and Return and Enter share 13, so the reverse lookup
// of 13 gives Key_Return.
constexpr std::array<std::pair<int, int>, 16> kKeys = {{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
}};

} // namespace

int VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    // Qt's codes for A to Z and 0 to 9 are their ASCII values, which the virtual-key codes share.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    for (const auto& [qt, vk] : kKeys)
        if (qt == key) return vk;
    return 0;
}

Qt::Key QtKeyOf(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return static_cast<Qt::Key>(virtualKey);
    for (const auto& [qt, vk] : kKeys)
        if (vk == virtualKey) return static_cast<Qt::Key>(qt);
    return Qt::Key_unknown;
}

} // namespace tavorix
