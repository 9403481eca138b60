#pragma once
// Modal dialogs in tests: act on the dialog once exec() has shown it, then
// press one of its buttons (found by object name), so exec() returns.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace tavorix::test {

inline void WhenModal(std::function<void(QWidget*)> act, const char* button) {
    QTimer::singleShot(0, [act, button] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog != nullptr);
        if (act) act(dialog);
        auto* press = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(press != nullptr);
        press->click();
    });
}

} // namespace tavorix::test
