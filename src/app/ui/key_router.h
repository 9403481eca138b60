#pragma once
// The application-wide key handler: an event filter on the application that
// sees every key press before the focused control, and hands it to the window
// the main window names (digestion window, active document window), which
// consumes it. While the external aligner runs, Escape requests cancelling.
#include <QObject>

namespace tavorix {

class TTavorixMain;

class TKeyRouter : public QObject {
    Q_OBJECT
public:
    explicit TKeyRouter(TTavorixMain& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TTavorixMain& main_;
};

} // namespace tavorix
