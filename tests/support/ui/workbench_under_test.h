#pragma once
// The workbench as the window tests start it: a main window working in a
// fresh temporary folder, whose messages and file dialogs are scripted.
// A test class derives from it beside QObject and calls StartWorkbench() in
// init() and StopWorkbench() in cleanup(); its slots reach the window as
// `main`, the scripts as `messages` and `dialogs`, the folder as `dir`.
#include <memory>

#include "app/ui/tavorix_main.h"
#include "support/testsupport.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"

namespace tavorix::test {

class WorkbenchUnderTest {
public:
    enum class Shown { No, Yes, AtItsOwnSize };

protected:
    // A new main window, shown at 1000×700 and exposed unless told otherwise.
    void StartWorkbench(Shown shown = Shown::Yes);
    // The window first, then its folder.
    void StopWorkbench();

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<TTavorixMain> main;
    ScriptedMessages* messages = nullptr;
    ScriptedFileDialogs* dialogs = nullptr;
};

} // namespace tavorix::test
