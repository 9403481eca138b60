#include "drawing/render/gui_session.h"

#include <QGuiApplication>

#include <cstdio>

namespace tavorix {
namespace {

int argumentCount = 1;
char programName[] = "tavorix";
char* arguments[] = {programName, nullptr};

// Qt's notes about the environment (no runtime folder, no display) are not
// the tool's output: only real failures get through, on the error stream.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

TGuiSession::TGuiSession() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler_ = qInstallMessageHandler(QuietMessages);
    application_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
}

TGuiSession::~TGuiSession() {
    if (!application_) return;
    application_.reset();
    qInstallMessageHandler(previousHandler_);
}

} // namespace tavorix
