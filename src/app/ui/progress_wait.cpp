#include "app/ui/progress_wait.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

namespace tavorix {
namespace {

// Shared with the thread's end, which may come after the wait was cancelled.
struct WaitState {
    bool finished = false;
    QPointer<QEventLoop> loop;
};

} // namespace

WaitOutcome RunWithProgress(QWidget* parent, const QString& label, std::function<void()> work, int showAfterMs) {
    QEventLoop loop;
    auto state = std::make_shared<WaitState>();
    state->loop = &loop;
    QThread* thread = QThread::create(std::move(work));
    QObject::connect(thread, &QThread::finished, thread, [state] {
        state->finished = true;
        if (state->loop) state->loop->quit();
    });
    // A cancelled work goes on alone and deletes its thread once done.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();

    // Short work: no dialog, and no click reaches the windows meanwhile.
    QTimer::singleShot(showAfterMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (state->finished) return WaitOutcome::Finished;

    QProgressDialog progress(label, QStringLiteral("Annuler"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("Progression"));
    progress.setWindowTitle(QStringLiteral("Tavorix"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    bool cancelled = false;
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&cancelled, &loop] {
        cancelled = true;
        loop.quit();
    });
    progress.show();
    if (!state->finished) loop.exec();
    return state->finished && !cancelled ? WaitOutcome::Finished : WaitOutcome::Cancelled;
}

} // namespace tavorix
