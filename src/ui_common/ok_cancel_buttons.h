#pragma once
// The "OK" and "Annuler" buttons that close a dialog, named for the tests.
class QBoxLayout;
class QDialog;

namespace tavorix {

void AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout);

} // namespace tavorix
