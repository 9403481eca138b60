#pragma once
// TAlignerProgress: the dialog shown while the aligner runs. It shows the
// elapsed time and the stage the aligner has reached (in French), and "Annuler" (or the
// Escape key) asks the job to stop. The dialog never waits itself: the
// caller watches the job on a timer and feeds it the progress.
#include <QDialog>

#include "align/aligner_job.h"

class QLabel;
class QPushButton;

namespace tavorix {

class TAlignerProgress : public QDialog {
    Q_OBJECT
public:
    explicit TAlignerProgress(QWidget* parent = nullptr);
    void Show(const AlignerProgress& progress);

signals:
    void cancelWanted();

protected:
    void reject() override; // Escape and "Annuler"

private:
    QLabel* elapsed_ = nullptr;
    QLabel* lastLine_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tavorix
