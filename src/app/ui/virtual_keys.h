#pragma once
// Qt key codes turned into the Windows virtual-key codes the key tables use.
#include <QKeyEvent>

namespace tavorix {

// 0 for a key without a code the windows care about.
int VirtualKeyOf(const QKeyEvent& event);
// The reverse, for tests that press keys by their code.
Qt::Key QtKeyOf(int virtualKey);

} // namespace tavorix
