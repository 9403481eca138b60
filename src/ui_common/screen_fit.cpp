/*
 * Bounds a window's size by the room its screen leaves after the title bar, borders and task bar.
 */
#include "ui_common/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tavorix {

QSize PlaceSurEcran(const QRect& ecran, const QRect& disponible, const ChromeDesktop& chrome) {
    // The default task bar is subtracted only when the available area equals the whole screen. On
    // 1024×768 with nothing reserved, the result is 1016×684.
    const int barreDesTaches = disponible == ecran ? chrome.barreDesTaches : 0;
    return {std::max(1, disponible.width() - 2 * chrome.bord),
            std::max(1, disponible.height() - barreDesTaches - chrome.barreDeTitre - chrome.bord)};
}

QSize PlaceSurEcran(const QWidget& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the size is left practically unbounded.
    if (screen == nullptr) return {1 << 14, 1 << 14};
    return PlaceSurEcran(screen->geometry(), screen->availableGeometry());
}

void AjusterALEcran(QWidget& window, QSize wanted) { window.resize(wanted.boundedTo(PlaceSurEcran(window))); }

} // namespace tavorix
