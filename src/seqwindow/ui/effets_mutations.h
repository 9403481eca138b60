#pragma once
// TEffetsMutations: the report "Effets des mutations" of the sequence of the
// selected mutation row: a table of its edits with their class and protein
// change, and the protein before the edits beside the protein after them,
// the residues that differ in red.
#include <QDialog>

#include "seqwindow/mutation_effects.h"

class QTableWidget;
class QTextBrowser;

namespace tavorix {

class TEffetsMutations : public QDialog {
    Q_OBJECT
public:
    explicit TEffetsMutations(QWidget* parent = nullptr);
    void Show(const RapportEffets& rapport);
    // Shows another report in place, without raising the window (the edits
    // changed under it).
    void Fill(const RapportEffets& rapport);

    QTableWidget* Table() const { return table_; }
    QTextBrowser* Proteins() const { return proteins_; }

private:
    QTableWidget* table_;
    QTextBrowser* proteins_;
};

// The two proteins side by side as HTML, 60 residues a line, differences in red.
QString ProteinesCoteACote(const RapportEffets& rapport);

} // namespace tavorix
