#include "ui_common/window_accessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMainWindow>
#include <QScrollBar>
#include <QWidget>

namespace tavorix {
namespace {

// A window keeps its title as its name when minimised, where Qt would read
// its icon text, usually empty.
class FenetreAccessible : public QAccessibleWidget {
public:
    explicit FenetreAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) text = widget()->windowTitle();
        return text;
    }
};

} // namespace

QAccessibleInterface* InterfaceDeFenetre(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Asked once per class of the widget, most derived first: only that
    // first question is answered, so Qt's own widgets keep their interfaces.
    if (widget == nullptr || className != QLatin1String(object->metaObject()->className())) return nullptr;
    // A widget made without a parent is a window only until it is placed in
    // one; the tool windows have their owner as parent.
    if (widget->windowType() != Qt::Window || widget->parentWidget() == nullptr || qobject_cast<QMainWindow*>(widget) ||
        qobject_cast<QDialog*>(widget))
        return nullptr;
    return new FenetreAccessible(widget);
}

void NommerLesBarresDeDefilement(QWidget& window) {
    for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        if (!bar->accessibleName().isEmpty()) continue;
        // A scroll area's bars sit in containers of their own, below the area.
        QWidget* area = bar->parentWidget();
        while (area != nullptr && area != &window && qobject_cast<QAbstractScrollArea*>(area) == nullptr)
            area = area->parentWidget();
        QString scrolled = area != nullptr ? area->accessibleName() : QString();
        if (scrolled.isEmpty()) scrolled = window.windowTitle();
        const QString direction = bar->orientation() == Qt::Horizontal ? QStringLiteral("Défilement horizontal")
                                                                       : QStringLiteral("Défilement vertical");
        bar->setAccessibleName(scrolled.isEmpty() ? direction : direction + QStringLiteral(" : ") + scrolled);
    }
}

void ExposerLesFenetresCommeFenetres() {
    QAccessible::removeFactory(InterfaceDeFenetre);
    QAccessible::installFactory(InterfaceDeFenetre);
}

} // namespace tavorix
