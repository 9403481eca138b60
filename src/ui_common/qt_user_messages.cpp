/*
 * Shows the engine's messages in modal Qt boxes titled "Tavorix", each text first passed through
 * MessageBoxText. Show picks the kind of box by icon, Ask answers true only on OK, and AskSave
 * maps the clicked button of three named ones to a SaveAnswer.
 */
#include "ui_common/qt_user_messages.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "ui_common/qt_text.h"

namespace tavorix {

QString MessageBoxText(const std::string& text) {
    // French puts a space before "?", "!", ":" and ";"; a non-breaking one
    // keeps the sign on the line of its last word when the box wraps.
    QString shown = ToQString(text);
    static const QRegularExpression kSpaceBeforeSign(QStringLiteral(" ([?!:;])"));
    shown.replace(kSpaceBeforeSign, QStringLiteral("\u00a0\\1"));
    return shown;
}

void QtUserMessages::Show(const std::string& text, MessageIcon icon) {
    const QString title = QStringLiteral("Tavorix");
    switch (icon) {
    case MessageIcon::Error:
        QMessageBox::critical(parent_, title, MessageBoxText(text));
        break;
    case MessageIcon::Warning:
        QMessageBox::warning(parent_, title, MessageBoxText(text));
        break;
    // Any other icon gets an information box.
    default:
        QMessageBox::information(parent_, title, MessageBoxText(text));
        break;
    }
}

// Cancel is the default button, so pressing Enter without a choice declines.
bool QtUserMessages::Ask(const std::string& text) {
    return QMessageBox::warning(parent_, QStringLiteral("Tavorix"), MessageBoxText(text),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

SaveAnswer QtUserMessages::AskSave(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tavorix"), MessageBoxText(text), QMessageBox::NoButton,
                    parent_);
    QPushButton* save = box.addButton(QStringLiteral("Enregistrer"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Ne pas enregistrer"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("Enregistrer"));
    discard->setObjectName(QStringLiteral("NePasEnregistrer"));
    cancel->setObjectName(QStringLiteral("Annuler"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // Anything but the save or discard button, Escape included, answers Cancel.
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

} // namespace tavorix
