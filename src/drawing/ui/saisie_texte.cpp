/*
 * The text entry dialog: a plain-text editor, five toggles that wrap the selection in label markup
 * through ToggleTag, an alignment combo applied to every block, a font button and a rendered
 * preview. Ask loads the starting text and colours, clears the toggles and runs the dialog
 * modally. Entry turns the editor's lines back into a TTextEntry. Edits, alignment changes and
 * font choices all end in UpdatePreview, which renders the entry as a text drawing.
 */
#include "drawing/ui/saisie_texte.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include "drawing/markup_toggle.h"
#include "drawing/render/label_renderer.h"
#include "ui_common/ok_cancel_buttons.h"
#include "ui_common/qt_text.h"

namespace tavorix {
namespace {

// Each button shows its effect: "G" in bold, "I" in italics, "S"
// underlined, x with a raised 2, x with a lowered 2.
struct ToggleSpec {
    // The opening tag. Its closing form is built by inserting '/' after the '<'.
    const char* tag;
    const char* caption;
    const char* hint;
    const char* objectName;
    // Font flags that the button's own caption is drawn with. 0 leaves the caption plain, since
    // the caption itself shows the raised or lowered 2.
    std::uint8_t style;
};
constexpr std::array<ToggleSpec, 5> kToggles = {{{"<b>", "G", "gras", "Gras", kFontBold},
                                                 {"<i>", "I", "italique", "Italique", kFontItalic},
                                                 {"<u>", "S", "souligné", "Souligne", kFontUnderline},
                                                 {"<sup>", "x²", "exposant", "Exposant", 0},
                                                 {"<sub>", "x₂", "indice", "Indice", 0}}};

Qt::Alignment ToQtAlignment(int alignment) {
    // Any value other than the centre and right constants falls back to left.
    return alignment == kAlignCentre ? Qt::AlignHCenter : alignment == kAlignRight ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace

TSaisieTexte::TSaisieTexte(QWidget* parent) : QDialog(parent), fontChooser_(SystemFontChooser(this)) {
    setObjectName(QStringLiteral("SaisieTexte"));
    setWindowTitle(QStringLiteral("Saisie d'un texte"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Taper ci-dessous le texte à afficher"), this));
    auto* buttons = new QHBoxLayout;
    for (std::size_t i = 0; i < kToggles.size(); ++i) {
        auto* toggle = new QToolButton(this);
        toggle->setText(QString::fromUtf8(kToggles[i].caption));
        QFont shown = toggle->font();
        shown.setBold(kToggles[i].style & kFontBold);
        shown.setItalic(kToggles[i].style & kFontItalic);
        shown.setUnderline(kToggles[i].style & kFontUnderline);
        toggle->setFont(shown);
        // The tooltip shows the hint and the tag pair. For bold it reads "gras : <b>…</b>",
        // because insert(1, '/') turns "<b>" into "</b>".
        toggle->setToolTip(QString::fromUtf8(kToggles[i].hint) + QStringLiteral(" : ") +
                           QString::fromLatin1(kToggles[i].tag) + QStringLiteral("…") +
                           QString::fromLatin1(kToggles[i].tag).insert(1, QLatin1Char('/')));
        toggle->setAccessibleName(QString::fromUtf8(kToggles[i].hint));
        toggle->setObjectName(QString::fromLatin1(kToggles[i].objectName));
        toggle->setCheckable(true);
        // The index is captured so that Toggled can find the tag in kToggles.
        connect(toggle, &QToolButton::toggled, this, [this, i](bool down) { Toggled(static_cast<int>(i), down); });
        buttons->addWidget(toggle);
        toggles_[i] = toggle;
    }
    buttons->addSpacing(12);
    buttons->addWidget(new QLabel(QStringLiteral("Alignement"), this));
    alignment_ = new QComboBox(this);
    alignment_->setObjectName(QStringLiteral("Alignement"));
    alignment_->setAccessibleName(QStringLiteral("Alignement"));
    alignment_->addItems({QStringLiteral("à gauche"), QStringLiteral("centré"), QStringLiteral("à droite")});
    // Connected before the preview connection below, so the blocks are realigned before the
    // preview is redrawn.
    connect(alignment_, &QComboBox::currentIndexChanged, this, &TSaisieTexte::ApplyAlignment);
    buttons->addWidget(alignment_);
    auto* font = new QPushButton(QStringLiteral("Fonte"), this);
    font->setObjectName(QStringLiteral("Fonte"));
    connect(font, &QPushButton::clicked, this, &TSaisieTexte::ChooseFont);
    buttons->addWidget(font);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("Texte"));
    editor_->setAccessibleName(QStringLiteral("Taper ci-dessous le texte à afficher"));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(editor_, 1);
    // What the label will look like on the sheet, tags applied.
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("Apercu"));
    preview_->setAccessibleName(QStringLiteral("Aperçu du texte"));
    preview_->setMinimumHeight(40);
    preview_->setStyleSheet(QStringLiteral("background: white; border: 1px solid #a0a0a0"));
    layout->addWidget(new QLabel(QStringLiteral("Aperçu :"), this));
    layout->addWidget(preview_);
    connect(editor_, &QPlainTextEdit::textChanged, this, &TSaisieTexte::UpdatePreview);
    connect(alignment_, &QComboBox::currentIndexChanged, this, &TSaisieTexte::UpdatePreview);
    layout->addWidget(new QLabel(QStringLiteral("Agrandir la taille de la fenêtre si besoin (longue ligne)"), this));
    AddOkCancelButtons(*this, *layout);
    resize(420, 240);
}

QToolButton* TSaisieTexte::Toggle(const char* openingTag) const {
    for (std::size_t i = 0; i < kToggles.size(); ++i)
        if (std::string_view(kToggles[i].tag) == openingTag) return toggles_[i];
    return nullptr;
}

void TSaisieTexte::Toggled(int index, bool down) {
    QTextCursor cursor = editor_->textCursor();
    // The whole text with the selection as a start and a length, so that ToggleTag can return the
    // new text together with where the selection goes.
    const TTextEdit before{FromQString(editor_->toPlainText()), cursor.selectionStart(),
                           cursor.selectionEnd() - cursor.selectionStart()};
    const TTextEdit after = ToggleTag(before, kToggles[static_cast<std::size_t>(index)].tag, down);
    // Replacing the text resets the block formats and emits textChanged, which redraws the
    // preview; the alignment is therefore reapplied right after.
    editor_->setPlainText(ToQString(after.text));
    ApplyAlignment(alignment_->currentIndex());
    cursor = editor_->textCursor();
    // The caret is set first and then moved with KeepAnchor, which selects the text the tags now
    // surround.
    cursor.setPosition(after.caret);
    cursor.setPosition(after.caret + after.selectionLength, QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
    editor_->setFocus();
}

void TSaisieTexte::ApplyAlignment(int alignment) {
    // Alignment is a per-block format, so it is set on every paragraph rather than on the editor.
    for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(ToQtAlignment(alignment));
        cursor.setBlockFormat(format);
    }
}

void TSaisieTexte::ChooseFont() {
    // A chooser that gives nothing leaves the font, the editor and the preview unchanged.
    if (const auto chosen = fontChooser_(font_)) {
        font_ = *chosen;
        editor_->setFont(ToQFont(font_));
        UpdatePreview();
    }
}

void TSaisieTexte::UpdatePreview() {
    // Guards calls made before the preview label exists.
    if (!preview_) return;
    TDessin text;
    text.kind = kDessinText;
    text.lines = Entry().lines;
    text.font = font_;
    text.alignment = alignment_->currentIndex();
    text.colour = colour_;
    // With no lines, the preview is cleared instead of rendered.
    preview_->setPixmap(text.lines.empty() ? QPixmap() : QPixmap::fromImage(RenderLabel(text)));
}

TTextEntry TSaisieTexte::Entry() const {
    TTextEntry entry;
    entry.font = font_;
    entry.alignment = alignment_->currentIndex();
    for (const QString& line : editor_->toPlainText().split(QLatin1Char('\n')))
        entry.lines.push_back(FromQString(line));
    // Only trailing empty lines are dropped. For "ab\n\ncd\n\n" the split gives ["ab", "", "cd",
    // "", ""], which becomes ["ab", "", "cd"].
    while (!entry.lines.empty() && entry.lines.back().empty())
        entry.lines.pop_back();
    return entry;
}

std::optional<TTextEntry> TSaisieTexte::Ask(const TTextEntry& start, std::uint32_t colour, std::uint32_t background) {
    font_ = start.font;
    colour_ = colour;
    editor_->setFont(ToQFont(font_));
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Text, QColor::fromRgba(colour));
    palette.setColor(QPalette::Base, QColor::fromRgba(background));
    editor_->setPalette(palette);
    QStringList lines;
    for (const std::string& line : start.lines)
        lines << ToQString(line);
    editor_->setPlainText(lines.join(QLatin1Char('\n')));
    // Alignments outside 0..2 are clamped to a valid combo index.
    alignment_->setCurrentIndex(std::clamp(start.alignment, 0, 2));
    ApplyAlignment(alignment_->currentIndex());
    for (QToolButton* toggle : toggles_) {
        // Signals are blocked, so unchecking a toggle does not run Toggled and rewrite the freshly
        // loaded text.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(false);
    }
    UpdatePreview();
    editor_->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    TTextEntry entry = Entry();
    // A text made only of empty lines counts as a cancel.
    if (entry.lines.empty()) return std::nullopt; // nothing to show
    return entry;
}

} // namespace tavorix
