#pragma once
// Long work (reading a file of tens of megabytes) runs on a worker thread
// while the window stays drawn; past half a second a progress dialog offers
// "Annuler". The work must not touch widgets and must own what it fills
// (a cancelled work finishes unseen and its results are dropped).
#include <QString>
#include <functional>

class QWidget;

namespace tavorix {

enum class WaitOutcome { Finished, Cancelled };

WaitOutcome RunWithProgress(QWidget* parent, const QString& label, std::function<void()> work, int showAfterMs = 500);

} // namespace tavorix
