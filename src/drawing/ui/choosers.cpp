/*
 * Wraps the system colour and font dialogs as chooser functions that answer nothing when
 * cancelled, and converts a font choice to and from a QFont so that the font dialog opens on the
 * current choice and its answer comes back in the sheet's own form.
 */
#include "drawing/ui/choosers.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPointer>

#include "ui_common/qt_text.h"

namespace tavorix {

ColourChooser SystemColourChooser(QWidget* parent) {
    // The parent is held as a QPointer, so if that window is destroyed before the chooser runs,
    // the dialog opens with no parent instead of a dangling one.
    return [window = QPointer<QWidget>(parent)](std::uint32_t current) -> std::optional<std::uint32_t> {
        const QColor chosen = QColorDialog::getColor(QColor::fromRgba(current), window);
        if (!chosen.isValid()) return std::nullopt;
        return chosen.rgb() | 0xFF000000u; // stored fully opaque
    };
}

FontChooser SystemFontChooser(QWidget* parent) {
    return [window = QPointer<QWidget>(parent)](const TFontChoice& current) -> std::optional<TFontChoice> {
        bool accepted = false;
        const QFont chosen = QFontDialog::getFont(&accepted, ToQFont(current), window);
        if (!accepted) return std::nullopt;
        return FromQFont(chosen);
    };
}

QFont ToQFont(const TFontChoice& font) {
    QFont qfont(ToQString(font.name));
    // A size of zero or less opens the dialog at 10 points; e.g. a choice with size 0 shows as 10
    // pt.
    qfont.setPointSizeF(font.size > 0 ? font.size : 10);
    qfont.setBold(font.style & kFontBold);
    qfont.setItalic(font.style & kFontItalic);
    qfont.setUnderline(font.style & kFontUnderline);
    qfont.setStrikeOut(font.style & kFontStrikeOut);
    return qfont;
}

TFontChoice FromQFont(const QFont& font) {
    TFontChoice choice;
    choice.name = FromQString(font.family());
    // pointSizeF() is -1 for a font sized in pixels, so such a font comes back at 10 points.
    choice.size = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    // Each QFont flag that is on sets its own bit; e.g. a bold italic font gives kFontBold |
    // kFontItalic.
    choice.style =
        static_cast<std::uint8_t>((font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
                                  (font.underline() ? kFontUnderline : 0) | (font.strikeOut() ? kFontStrikeOut : 0));
    return choice;
}

} // namespace tavorix
