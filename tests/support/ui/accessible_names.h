#pragma once
// Accessible names in tests: every control a screen reader (or an end-to-end
// test) meets must be named with its caption or its purpose.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace tavorix::test {

inline QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// The controls under root whose accessible name is empty, by class and object
// name. Parts the toolkit builds into its own widgets (a spin box's text
// field, a scroll area's bars, a menu bar's extension button, a table's
// headers and corner button) are left out: the widget that holds them
// carries the name.
inline QStringList UnnamedControls(QWidget* root) {
    QStringList unnamed;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QScrollBar*>(widget) ||
                             qobject_cast<QAbstractItemView*>(widget);
        const auto toolkitPart = [](const QWidget* w) { return w && w->objectName().startsWith(QLatin1String("qt_")); };
        const bool part = toolkitPart(widget) || toolkitPart(widget->parentWidget()) ||
                          qobject_cast<QAbstractItemView*>(widget->parentWidget());
        if (control && !part && AccessibleName(widget).isEmpty())
            unnamed << QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                   widget->objectName());
    }
    return unnamed;
}

} // namespace tavorix::test
