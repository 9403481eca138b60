/*
 * When TAVORIX_SCREENSHOT is set, triggers the listed actions 800 ms after the call. At 1600 ms it
 * saves the window as a PNG to that path and quits the application.
 */
#include "app/ui/screenshot.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace tavorix {

void ScheduleScreenshotIfAsked(QWidget& window) {
    const QString target = qEnvironmentVariable("TAVORIX_SCREENSHOT");
    if (target.isEmpty()) return;
    // Empty items left by doubled or trailing commas are dropped. A name may match several actions
    // in the window, and all of them are triggered.
    const QStringList actions = qEnvironmentVariable("TAVORIX_SCREENSHOT_ACTIONS").split(',', Qt::SkipEmptyParts);
    QTimer::singleShot(800, &window, [&window, actions] {
        for (const QString& name : actions)
            for (QAction* action : window.findChildren<QAction*>(name))
                action->trigger();
    });
    QTimer::singleShot(1600, &window, [&window, target] {
        window.grab().save(target, "PNG");
        QApplication::quit();
    });
}

} // namespace tavorix
