/*
 * Sets up and tears down the main window for window tests: StartWorkbench creates a temporary
 * folder, opens the window in it and gives the window scripted messages and file dialogs, while
 * StopWorkbench destroys them in reverse order.
 */
#include "support/ui/workbench_under_test.h"

#include <QTest>

namespace tavorix::test {

void WorkbenchUnderTest::StartWorkbench(Shown shown) {
    dir = std::make_unique<TempDir>();
    main = std::make_unique<TTavorixMain>(dir->path());
    auto scriptedMessages = std::make_unique<ScriptedMessages>();
    // The raw pointer is taken before the move; the window then owns the script, so the pointer is
    // valid only while `main` lives.
    messages = scriptedMessages.get();
    main->SetMessages(std::move(scriptedMessages));
    auto scriptedDialogs = std::make_unique<ScriptedFileDialogs>();
    dialogs = scriptedDialogs.get();
    main->SetFileDialogs(std::move(scriptedDialogs));
    // Shown::No never shows the window; AtItsOwnSize shows it without resizing.
    if (shown == Shown::No) return;
    if (shown == Shown::Yes) main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
}

void WorkbenchUnderTest::StopWorkbench() {
    // The window goes first because it owns the scripts and works inside the folder.
    main.reset();
    messages = nullptr;
    dialogs = nullptr;
    dir.reset();
}

} // namespace tavorix::test
