/*
 * Shows the program's messages and yes-or-no questions as Qt message boxes titled Tavorix over the
 * parent window, converting the std::string text with ToQString.
 */
#include "app/ui/qt_user_messages.h"

#include <QMessageBox>

#include "app/ui/qt_text.h"

namespace tavorix {

void QtUserMessages::Show(const std::string& text, MessageIcon icon) {
    const QString title = QStringLiteral("Tavorix");
    switch (icon) {
    case MessageIcon::Error:
        QMessageBox::critical(parent_, title, ToQString(text));
        break;
    case MessageIcon::Warning:
        QMessageBox::warning(parent_, title, ToQString(text));
        break;
    // Any icon other than Error and Warning gets an information box.
    default:
        QMessageBox::information(parent_, title, ToQString(text));
        break;
    }
}

bool QtUserMessages::Ask(const std::string& text) {
    // Cancel is the default button, so only an explicit Ok answer returns true.
    return QMessageBox::warning(parent_, QStringLiteral("Tavorix"), ToQString(text),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace tavorix
