/*
 * Builds the symbols window once and keeps no state after construction. Two group boxes sit side
 * by side, one for the nucleotide codes and one for the amino acid table, with a close button
 * below them. Texts come from the catalogue through TrQ, except the extra ambiguity codes and
 * their heading, which are written here in French. Every widget is created with a parent, so Qt
 * deletes it with the window.
 */
#include "app/ui/codage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "core/alphabet.h"
#include "ui_common/catalogue_text.h"

namespace tavorix {
namespace {

// The amino acids in the order of the alphabet's table, with their names.
constexpr std::array<std::pair<Msg, char>, 20> kAminoAcids = {{
    {Msg::kAlanine, 'A'},    {Msg::kArginine, 'R'},      {Msg::kAsparagine, 'N'}, {Msg::kAcAspartique, 'D'},
    {Msg::kCysteine, 'C'},   {Msg::kAcGlutamique, 'E'},  {Msg::kGlutamine, 'Q'},  {Msg::kGlycine, 'G'},
    {Msg::kHistidine, 'H'},  {Msg::kIsoleucine, 'I'},    {Msg::kLeucine, 'L'},    {Msg::kLysine, 'K'},
    {Msg::kMethionine, 'M'}, {Msg::kPhenylalanine, 'F'}, {Msg::kProline, 'P'},    {Msg::kSerine, 'S'},
    {Msg::kThreonine, 'T'},  {Msg::kTryptophane, 'W'},   {Msg::kTyrosine, 'Y'},   {Msg::kValine, 'V'},
}};

// Two bases, then three (each line names the base it leaves out).
constexpr std::array<const char*, 6> kAmbiguityCodes = {
    "M : A ou C ;  K : G ou T", "S : G ou C ;  W : A ou T", "H : A, C ou T (pas G)",
    "B : C, G ou T (pas A)",    "V : A, C ou G (pas T)",    "D : A, G ou T (pas C)",
};

// Starting from the label's own font changes only the weight, not the family or size.
QLabel* Bold(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QGroupBox* BasesBlock(QWidget* parent) {
    auto* block = new QGroupBox(TrQ(Msg::kCodesDesBasesDesAcidesNucleiques), parent);
    auto* grid = new QGridLayout(block);
    // Every label of this block spans both grid columns, one label per row.
    grid->addWidget(Bold(TrQ(Msg::kBasesDeterminees), block), 0, 0, 1, 2);
    grid->addWidget(new QLabel(TrQ(Msg::kAAdenineGGuanine), block), 1, 0, 1, 2);
    grid->addWidget(new QLabel(TrQ(Msg::kCCytosineTThymineUUracile), block), 2, 0, 1, 2);
    grid->addWidget(new QLabel(TrQ(Msg::kADN) + QStringLiteral("  ") + TrQ(Msg::kARN2), block), 3, 0, 1, 2);
    grid->addWidget(Bold(TrQ(Msg::kBasesIndeterminees), block), 4, 0, 1, 2);
    grid->addWidget(new QLabel(TrQ(Msg::kNQuelconque), block), 5, 0, 1, 2);
    grid->addWidget(new QLabel(TrQ(Msg::kPurines) + QLatin1Char(' ') + TrQ(Msg::kPyrimidines), block), 6, 0, 1, 2);
    grid->addWidget(new QLabel(TrQ(Msg::kRPurineYPyrimidine), block), 7, 0, 1, 2);
    // The other codes of the enzyme sites, two bases or three.
    grid->addWidget(Bold(QStringLiteral("Autres bases indéterminées :"), block), 8, 0, 1, 2);
    // The six ambiguity lines take rows 9 to 14. The stretch on the empty row after them keeps the
    // labels together at the top when the block is taller than its content.
    int row = 9;
    for (const char* line : kAmbiguityCodes)
        grid->addWidget(new QLabel(QString::fromUtf8(line), block), row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    return block;
}

QGroupBox* AminoAcidsBlock(QWidget* parent) {
    auto* block = new QGroupBox(TrQ(Msg::kCodesDesAcidesAminesDesProteines), parent);
    auto* grid = new QGridLayout(block);
    // One pixel between rows keeps the header row and the twenty amino acid rows compact.
    grid->setVerticalSpacing(1);
    grid->addWidget(Bold(TrQ(Msg::kAcideAmine), block), 0, 0);
    grid->addWidget(Bold(TrQ(Msg::kN3Lettres), block), 0, 1);
    grid->addWidget(Bold(TrQ(Msg::kN1Lettre), block), 0, 2);
    int row = 1;
    for (const auto& [name, letter] : kAminoAcids) {
        grid->addWidget(new QLabel(TrQ(name), block), row, 0);
        // The view from ThreeLetterName is read as exactly three Latin-1 characters.
        grid->addWidget(new QLabel(QString::fromLatin1(ThreeLetterName(letter).data(), 3), block), row, 1);
        grid->addWidget(new QLabel(QString(QChar::fromLatin1(letter)), block), row, 2);
        ++row;
    }
    return block;
}

} // namespace

// Qt::Window makes the widget a window of its own even when it has a parent.
TCodage::TCodage(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // Object names give the window and its close button fixed names that findChild can look up.
    setObjectName(QStringLiteral("Codage"));
    setWindowTitle(TrQ(Msg::kSymbolesUtilises2));
    auto* layout = new QVBoxLayout(this);
    auto* blocks = new QHBoxLayout;
    blocks->addWidget(BasesBlock(this));
    blocks->addWidget(AminoAcidsBlock(this));
    layout->addLayout(blocks);
    auto* close = new QPushButton(TrQ(Msg::kFermer), this);
    close->setObjectName(QStringLiteral("Fermer"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);
}

} // namespace tavorix
