/*
 * Adds a button box to a dialog's layout with the catalogue's OK and Annuler texts. The buttons
 * get object names for tests, and accepted and rejected are wired to close the dialog.
 */
#include "ui_common/ok_cancel_buttons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "ui_common/catalogue_text.h"

namespace tavorix {

void AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(TrQ(Msg::kOK), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    buttons->addButton(TrQ(Msg::kAnnuler), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Annuler"));
    layout.addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
}

} // namespace tavorix
