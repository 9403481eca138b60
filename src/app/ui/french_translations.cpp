/*
 * Makes French the default locale and installs Qt's own qtbase French catalogue, read from Qt's
 * translations folder, so that Qt's built-in texts appear in French.
 */
#include "app/ui/french_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavorix {

bool InstallFrenchTranslations(QCoreApplication& application) {
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    auto* translator = new QTranslator(&application);
    if (!translator->load(french, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is deleted at once rather than left parented to the
        // application, and the caller gets false.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace tavorix
