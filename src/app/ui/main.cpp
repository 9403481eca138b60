// The workbench: the main window, started on the files named on the command line.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/ui/french_translations.h"
#include "app/ui/tavorix_main.h"
#include "core/data_files.h"
#include "ui_common/qt_text.h"
#include "ui_common/screenshot.h"
#include "ui_common/sequence_font.h"

namespace {

// Without a display Qt aborts with a message about platform plugins; say
// instead, in one line, how to go on.
bool DisplayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return true;
    return false;
}

// The command-line tool, installed or built beside this program.
std::string CommandLineTool() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("tavorix-cli") : (self.parent_path() / "tavorix-cli").string();
}

[[noreturn]] void NoDisplay(const std::string& why) {
    std::cerr << "tavorix : aucun écran graphique (" << why
              << ") ; lancez le programme depuis une session graphique, sous xvfb-run, ou utilisez l'outil en ligne "
                 "de commande ("
              << CommandLineTool() << " --help).\n";
    std::_Exit(1);
}

// While Qt starts: a display named but not answering (a stale DISPLAY) ends
// Qt with a fatal message and an abort; that end becomes the French line, and
// the platform plugin's own complaints before it are left out.
void StartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        NoDisplay(display != nullptr && *display != '\0' ? std::string("l'écran ") + display + " ne répond pas"
                                                         : std::string("aucune plate-forme Qt ne démarre"));
    }
    if (context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa")) return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
}

} // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable()) NoDisplay("DISPLAY n'est pas défini");
    qInstallMessageHandler(StartupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    QApplication::setApplicationName(QStringLiteral("Tavorix"));
    QApplication::setOrganizationName(QStringLiteral("Tavorix"));
    // The desktop entry and the icon the package installs.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavorix.Tavorix"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tavorix")));
    tavorix::InstallFrenchTranslations(app);
    tavorix::SetProgramPath(argv[0]);
    tavorix::InstallFontSubstitutions();
    tavorix::TTavorixMain window(tavorix::StartFolder());
    window.UseSettings(std::make_unique<QSettings>());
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
