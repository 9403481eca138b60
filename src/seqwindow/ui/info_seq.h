#pragma once
// TInfoSeq: the information window. A text listing each sequence with its
// length and description, and the composition table in numbers or
// percentages; both can be copied. Not modal; refilled whenever the choice
// between numbers and percentages changes.
#include <QWidget>
#include <functional>
#include <vector>

#include "core/sequence.h"
#include "seqwindow/composition.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;

namespace tavorix {

// What the window shows: the sequences in display order, and whether their
// window shows the DNA 5'-3' row (the base table needs it).
struct TInfoSource {
    std::vector<const TSequenceGen*> sequences;
    bool dna5to3Shown = false;
};

class TInfoSeq : public QWidget {
    Q_OBJECT
public:
    explicit TInfoSeq(QWidget* parent = nullptr);

    // "Informations": fills the window from the source, refills it from the
    // same source when the choice changes, and shows it.
    void ShowFor(std::function<TInfoSource()> source);
    // Fills text and table from the remembered source.
    void Fill();

    bool Percentages() const;
    void SetPercentages(bool percentages);
    QTableWidget* Table() const { return table_; }
    QPlainTextEdit* Text() const { return memo_; }
    QLabel* Title() const { return title_; }
    // The size that shows the whole table, within the available screen size.
    QSize FittingSize(const QSize& available) const;

public slots:
    void CopyTable();
    void CopyText();

private:
    void FillTable(const TCompositionTable& composition);
    void FitColumns(int defaultWidth);
    void FitWindow();

    std::function<TInfoSource()> source_;
    QLabel* title_ = nullptr;        // PanelTitre
    QTableWidget* table_ = nullptr;  // StringGrid1
    QPlainTextEdit* memo_ = nullptr; // Memo
    QWidget* choicePanel_ = nullptr; // Pan_Choix
    QRadioButton* numbers_ = nullptr;
    QRadioButton* percentages_ = nullptr;
};

} // namespace tavorix
