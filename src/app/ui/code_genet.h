#pragma once
// TCodeGenet: the genetic code window ("Code Génétique"), an interactive
// codon table. The grid, the base buttons and the two choices paint and
// forward to TGeneticCodeGrid, which builds codons and knows the cells.
#include <QWidget>
#include <array>

#include "app/genetic_code_grid.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tavorix {

class TCodeGenet : public QWidget {
    Q_OBJECT
public:
    explicit TCodeGenet(QWidget* parent = nullptr);

    TGeneticCodeGrid& Grid() { return grid_; }
    QTableWidget* Table() const { return table_; }
    QPushButton* BaseButton(TGeneticCodeGrid::Position position, int index) const;

private:
    void BuildGrid();
    void BuildChoices();
    QPushButton* AddBaseButton(TGeneticCodeGrid::Position position, int index);
    void Sync();

    TGeneticCodeGrid grid_;
    QTableWidget* table_ = nullptr;
    std::array<QPushButton*, 4> firstButtons_{};
    std::array<QPushButton*, 4> secondButtons_{};
    std::array<QPushButton*, TGeneticCodeGrid::kRows> thirdButtons_{};
    QLineEdit* codon_ = nullptr;
    QLineEdit* aminoAcid_ = nullptr;
    QRadioButton* dna_ = nullptr;
    QRadioButton* mitochondrial_ = nullptr;
    bool syncing_ = false;
};

} // namespace tavorix
