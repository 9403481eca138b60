#pragma once
// Windows that fit small screens: a window opens no larger than what its
// screen leaves once the desktop has put its title bar, borders and task bar
// round it, so that its buttons stay reachable at 1024×768 and at 150 %.
#include <QRect>
#include <QSize>

class QWidget;

namespace tavorix {

// What a desktop adds round a window's client area, in logical pixels.
struct ChromeDesktop {
    int barreDeTitre = 32;
    int bord = 4;
    int barreDesTaches = 48; // counted only when the screen reserves none itself
};

// The largest client area a window may take on a screen whose whole and
// available geometries are given: a screen whose available part is the whole
// (no window manager told of a task bar) still keeps room for one.
QSize PlaceSurEcran(const QRect& ecran, const QRect& disponible, const ChromeDesktop& chrome = {});

// The same for the screen a window is on (the primary screen before it shows).
QSize PlaceSurEcran(const QWidget& window);

// Resizes a top-level window to wanted, bounded by the room its screen leaves.
void AjusterALEcran(QWidget& window, QSize wanted);

} // namespace tavorix
