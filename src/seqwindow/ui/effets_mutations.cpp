/*
 * Renders a mutation-effects report as a read-only table and as an HTML view of the original and
 * mutant proteins side by side. Fill sizes the table to the report's lines and puts the mutation
 * text, effect class name and protein change in each row. It then hands the whole report to
 * ProteinesCoteACote, which walks the differences vector in blocks of kResiduesPerLine. Line
 * renders one block of one protein and marks each flagged position in bold red. Show refills the
 * window and brings it forward.
 */
#include "seqwindow/ui/effets_mutations.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui_common/qt_text.h"

namespace tavorix {
namespace {

constexpr int kResiduesPerLine = 60;

QString Line(const std::string& protein, const std::vector<bool>& differences, std::size_t from) {
    QString html;
    // The differences vector sets the length, not the protein. A position past the protein's end
    // prints '-', so a shorter protein stays aligned with the longer one.
    for (std::size_t i = from; i < from + kResiduesPerLine && i < differences.size(); ++i) {
        const QChar residue = i < protein.size() ? QChar(protein[i]) : QChar('-');
        html += differences[i] ? QStringLiteral("<span style=\"color:#c80000;font-weight:bold\">%1</span>").arg(residue)
                               : QString(residue);
    }
    return html;
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Only the editable flag is cleared, so cells can still be selected and copied.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

QString ProteinesCoteACote(const RapportEffets& rapport) {
    QString html = QStringLiteral("<pre style=\"font-family:monospace\">");
    // 130 differences give blocks starting at 0, 60 and 120; the last block holds 10 positions.
    for (std::size_t from = 0; from < rapport.differences.size(); from += kResiduesPerLine) {
        // Each block is headed by its 1-based first position: 1, 61, 121.
        html += QStringLiteral("%1\n").arg(from + 1);
        html += QStringLiteral("originale : ") + Line(rapport.proteineOriginale, rapport.differences, from) + "\n";
        // The two labels are padded to the same width, so the residues line up column for column
        // in the monospace block.
        html += QStringLiteral("mutante   : ") + Line(rapport.proteineMutante, rapport.differences, from) + "\n\n";
    }
    return html + QStringLiteral("</pre>");
}

TEffetsMutations::TEffetsMutations(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EffetsMutations"));
    setWindowTitle(QStringLiteral("Effets des mutations"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QStringLiteral("TableEffets"));
    table_->setAccessibleName(QStringLiteral("Mutations et leurs effets"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Mutation"), QStringLiteral("Classe"), QStringLiteral("Protéine")});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    layout->addWidget(table_);
    proteins_ = new QTextBrowser(this);
    proteins_->setObjectName(QStringLiteral("Proteines"));
    proteins_->setAccessibleName(QStringLiteral("Protéines originale et mutante"));
    layout->addWidget(proteins_, 1);
    resize(760, 520);
}

void TEffetsMutations::Show(const RapportEffets& rapport) {
    Fill(rapport);
    show();
    raise();
}

void TEffetsMutations::Fill(const RapportEffets& rapport) {
    setWindowTitle(rapport.titre.empty() ? QStringLiteral("Effets des mutations")
                                         : QStringLiteral("Effets des mutations - ") + ToQString(rapport.titre));
    table_->setRowCount(static_cast<int>(rapport.lignes.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const LigneEffet& line = rapport.lignes[static_cast<std::size_t>(row)];
        table_->setItem(row, 0, Cell(ToQString(line.modification.texte)));
        table_->setItem(row, 1, Cell(ToQString(EffectClassName(line.effet.classe))));
        table_->setItem(row, 2, Cell(ToQString(line.effet.proteine)));
    }
    // Run after every cell is set, so each column fits its widest text.
    table_->resizeColumnsToContents();
    proteins_->setHtml(ProteinesCoteACote(rapport));
}

} // namespace tavorix
