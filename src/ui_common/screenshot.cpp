/*
 * Schedules three timed steps on the main window when TAVORIX_SCREENSHOT is set. At 800 ms it
 * triggers the listed actions, at 1200 ms it fills and clicks inside the named window, and at 1600
 * ms it saves the picture and quits. The timers are tied to the window, so none fires once the
 * window is gone.
 */
#include "ui_common/screenshot.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace tavorix {
namespace {

QWidget* TopLevelNamed(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible()) return top;
    return nullptr;
}

QStringList ListIn(const char* variable) { return qEnvironmentVariable(variable).split(',', Qt::SkipEmptyParts); }

void PrepareWindow(QWidget& window) {
    if (auto* text = window.findChild<QPlainTextEdit*>(); text && qEnvironmentVariableIsSet("TAVORIX_SCREENSHOT_TEXT"))
        text->setPlainText(qEnvironmentVariable("TAVORIX_SCREENSHOT_TEXT"));
    // Buttons are clicked in the listed order, and names with no matching button are skipped.
    for (const QString& name : ListIn("TAVORIX_SCREENSHOT_CLICKS"))
        if (auto* button = window.findChild<QAbstractButton*>(name)) button->click();
}

} // namespace

void ScheduleScreenshotIfAsked(QWidget& window) {
    const QString target = qEnvironmentVariable("TAVORIX_SCREENSHOT");
    if (target.isEmpty()) return;
    const QString pictured = qEnvironmentVariable("TAVORIX_SCREENSHOT_WINDOW");
    // Timers set now still fire inside a modal dialog's own event loop.
    QTimer::singleShot(1200, &window, [pictured] {
        if (QWidget* shown = pictured.isEmpty() ? nullptr : TopLevelNamed(pictured)) PrepareWindow(*shown);
    });
    QTimer::singleShot(1600, &window, [&window, target, pictured] {
        QWidget* shown = pictured.isEmpty() ? &window : TopLevelNamed(pictured);
        (shown ? shown : &window)->grab().save(target, "PNG");
        QApplication::quit();
    });
    QTimer::singleShot(800, &window, [&window] {
        for (const QString& name : ListIn("TAVORIX_SCREENSHOT_ACTIONS"))
            for (QAction* action : window.findChildren<QAction*>(name))
                action->trigger();
    });
}

} // namespace tavorix
