#include "app/ui/key_router.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/ui/tavorix_main.h"
#include "app/ui/virtual_keys.h"
#include "ui_common/key_receiver.h"

namespace tavorix {

TKeyRouter::TKeyRouter(TTavorixMain& main) : QObject(&main), main_(main) {}

bool TKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    // A key press that a control ignores travels up to its parents and passes
    // through here once per receiver: it is decided at its first receiver only.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr ? widget != focus : !widget->isWindow()) return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const int virtualKey = VirtualKeyOf(keyEvent);
    TLongWait& wait = main_.Workbench().Wait();
    if (wait.Busy()) {
        if (virtualKey == 27) wait.RequestCancel();
        return false;
    }
    if (virtualKey == 0 || (keyEvent.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    TKeyReceiver* receiver = main_.KeyTarget();
    if (receiver == nullptr) return false;
    receiver->HandleKey(virtualKey);
    return true;
}

} // namespace tavorix
