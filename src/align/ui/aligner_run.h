#pragma once
// TAlignerRun: one "Alignement" under way. It owns the aligner platform and
// job, watches the job on a timer and on the aligner's output (the event
// loop keeps running: the main window repaints and moves; the end is seen
// as soon as the aligner closes its output), feeds the progress dialog, and turns
// "Annuler", Escape in the dialog or the main window's cancel request into
// a cancel of the job. It says finished() once the job has ended.
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "align/aligner_job.h"
#include "align/posix_aligner.h"

class QSocketNotifier;
class QTimer;

namespace tavorix {

class TAlignerProgress;

inline constexpr int kAlignerPollMilliseconds = 50;

class TAlignerRun : public QObject {
    Q_OBJECT
public:
    // program: as FindAlignerProgram takes it; workingFolder: the start
    // folder; temporaryFolder: where the work files go; kind: how the
    // program is asked and its result read.
    TAlignerRun(const std::string& program, const std::filesystem::path& workingFolder,
                const std::filesystem::path& temporaryFolder, QWidget* dialogParent,
                AlignerKind kind = AlignerKind::ClustalW);
    ~TAlignerRun() override;

    // Asked on every look at the job: true when the user pressed Escape in
    // the main window.
    std::function<bool()> cancelRequested;

    // Writes the aligner's input and starts it; finished() follows, at once
    // when there is nothing to align.
    void Start(TSequenceSet& set);
    // The same, the job being started by start (the workbench's command).
    void Start(const std::function<void(AlignerJob&)>& start);
    void Cancel();
    AlignerJob& Job() { return *job_; }
    TAlignerProgress* Dialog() const { return dialog_; }

signals:
    void finished();

private:
    void Look();
    void WatchOutput();

    std::unique_ptr<PosixAlignerPlatform> platform_;
    std::unique_ptr<AlignerJob> job_;
    QPointer<TAlignerProgress> dialog_;
    QTimer* timer_ = nullptr;
    QSocketNotifier* output_ = nullptr; // on the aligner's output while it is open
    int watchedPass_ = 0;
};

} // namespace tavorix
