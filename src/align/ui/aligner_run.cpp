#include "align/ui/aligner_run.h"

#include <QSocketNotifier>
#include <QTimer>

#include "align/ui/aligner_progress.h"

namespace tavorix {

TAlignerRun::TAlignerRun(const std::string& program, const std::filesystem::path& workingFolder,
                         const std::filesystem::path& temporaryFolder, QWidget* dialogParent, AlignerKind kind)
    : QObject(dialogParent), platform_(std::make_unique<PosixAlignerPlatform>(program, workingFolder, kind)),
      job_(std::make_unique<AlignerJob>(*platform_, temporaryFolder)), dialog_(new TAlignerProgress(dialogParent)),
      timer_(new QTimer(this)) {
    dialog_->setWindowModality(Qt::WindowModal);
    connect(dialog_, &TAlignerProgress::cancelWanted, this, &TAlignerRun::Cancel);
    connect(timer_, &QTimer::timeout, this, &TAlignerRun::Look);
}

TAlignerRun::~TAlignerRun() {
    job_.reset(); // stops an aligner still running before its platform goes
    delete dialog_;
}

void TAlignerRun::Start(TSequenceSet& set) {
    Start([&set](AlignerJob& job) { job.Start(set); });
}

void TAlignerRun::Start(const std::function<void(AlignerJob&)>& start) {
    start(*job_);
    if (job_->Finished()) {
        QTimer::singleShot(0, this, &TAlignerRun::finished);
        return;
    }
    dialog_->Show(job_->Progress());
    dialog_->open(); // no nested event loop: the timer keeps watching the job
    timer_->start(kAlignerPollMilliseconds);
    WatchOutput();
}

void TAlignerRun::Cancel() { job_->Cancel(); }

void TAlignerRun::Look() {
    if (cancelRequested && cancelRequested()) Cancel();
    const bool ended = job_->Poll();
    WatchOutput();
    if (!ended) {
        dialog_->Show(job_->Progress());
        return;
    }
    timer_->stop();
    dialog_->hide();
    emit finished();
}

// The output's descriptor changes with each pass of the aligner and is no
// longer watched once closed (it would stay readable at its end): the timer
// alone then sees the aligner end.
void TAlignerRun::WatchOutput() {
    const int fd = job_->WatchFd();
    const int pass = job_->Progress().pass;
    if (output_ != nullptr && output_->socket() == fd && watchedPass_ == pass) return;
    if (output_ != nullptr) {
        output_->setEnabled(false);
        output_->deleteLater();
        output_ = nullptr;
    }
    if (fd < 0) return;
    output_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    watchedPass_ = pass;
    connect(output_, &QSocketNotifier::activated, this, &TAlignerRun::Look);
}

} // namespace tavorix
