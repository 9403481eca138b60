#pragma once
// TSaisieTexte, "Saisie d'un texte": the text entry dialog of the drawing
// sheet. Its toggle buttons type the label markup around the selection
// (bold, italic, underline, superscript, subscript); it also gives the
// text's alignment and font.
#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "drawing/dessin.h"
#include "drawing/ui/choosers.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace tavorix {

struct TTextEntry {
    std::vector<std::string> lines; // Windows-1252, with markup
    TFontChoice font;
    std::int32_t alignment = kAlignLeft;
};

class TSaisieTexte : public QDialog {
    Q_OBJECT
public:
    explicit TSaisieTexte(QWidget* parent = nullptr);

    // Shows the dialog on a text (no lines for a new one) in the sheet's
    // colours; the text typed, or nothing when cancelled or left empty.
    std::optional<TTextEntry> Ask(const TTextEntry& start, std::uint32_t colour, std::uint32_t background);
    void SetFontChooser(FontChooser chooser) { fontChooser_ = std::move(chooser); }

    QPlainTextEdit* Editor() const { return editor_; }
    // The toggle of a tag ("<b>", "<i>", "<u>", "<sup>", "<sub>").
    QToolButton* Toggle(const char* openingTag) const;
    QLabel* Preview() const { return preview_; }

private:
    void Toggled(int index, bool down);
    void ChooseFont();
    void ApplyAlignment(int alignment);
    TTextEntry Entry() const;
    void UpdatePreview();

    QPlainTextEdit* editor_ = nullptr;
    std::array<QToolButton*, 5> toggles_{};
    QComboBox* alignment_ = nullptr;
    QLabel* preview_ = nullptr;
    std::uint32_t colour_ = 0xFF000000;
    TFontChoice font_;
    FontChooser fontChooser_;
};

} // namespace tavorix
