#include "ui_common/sequence_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace tavorix {
namespace {

// "Courier" as every machine draws it the same: Liberation Mono when it is
// installed (it has Courier New's metrics), whatever fontconfig would pick.
QString CourierFamily() {
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Liberation Mono"))
                                      ? QStringLiteral("Liberation Mono")
                                      : QStringLiteral("Courier");
    return family;
}

} // namespace

void InstallFontSubstitutions() {
    // Other windows that ask for "Courier" by name get the same face.
    QFont::insertSubstitutions(QStringLiteral("Courier"),
                               QStringList() << QStringLiteral("Liberation Mono") << QStringLiteral("Courier New"));
}

QFont SequenceFont() {
    QFont font(CourierFamily(), 10, QFont::Bold);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Whole-pixel advances keep columns of millions of characters aligned.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont StrandLabelFont() {
    QFont font = SequenceFont();
    font.setItalic(true);
    return font;
}

} // namespace tavorix
