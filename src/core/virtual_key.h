#pragma once
// The key codes the windows' view models answer: the desktop's virtual-key
// values, converted from the toolkit's keys in one place by the main window.

namespace tavorix {

enum VirtualKey : int {
    kKeyTab = 9,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKeyA = 65,
    kKeyC = 67,
    kKeyG = 71,
    kKeyT = 84,
};

} // namespace tavorix
