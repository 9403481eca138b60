#pragma once
// Qt's own texts in French: standard buttons, the context menus of text
// fields, the colour, font and file dialogs. Loaded once at start.
class QCoreApplication;

namespace tavorix {

// Makes French the default locale and installs Qt's French translations
// (Debian's qt6-translations-l10n); false when they are not installed, in
// which case Qt's own texts stay English.
bool InstallFrenchTranslations(QCoreApplication& application);

} // namespace tavorix
