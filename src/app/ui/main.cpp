// The workbench: the main window, started on the files named on the command line.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "app/ui/qt_text.h"
#include "app/ui/screenshot.h"
#include "app/ui/sequence_font.h"
#include "app/ui/tavorix_main.h"
#include "core/data_files.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorix"));
    tavorix::SetProgramPath(argv[0]);
    tavorix::InstallFontSubstitutions();
    tavorix::TTavorixMain window(tavorix::StartFolder());
    // Without a window manager (a virtual display) maximising does nothing.
    if (const QScreen* screen = QApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    std::vector<std::filesystem::path> files;
    for (const QString& argument : QApplication::arguments().mid(1))
        files.push_back(tavorix::QStringToPath(argument));
    QTimer::singleShot(0, &window, [&window, files] { window.OpenFiles(files, false); });
    tavorix::ScheduleScreenshotIfAsked(window);
    return app.exec();
}
