#pragma once
// ReadingFramesWindow: "Cadres ouverts de lecture", the ORFs of the checked
// nucleic rows of a sequence window as a table an OrfList holds. A click on
// a column's header sorts by it, a click on a row scrolls the sequence window
// to that ORF, and "Conserver comme annotation" keeps the chosen ORFs as
// annotations of their rows.
#include <QPointer>
#include <QWidget>
#include <vector>

#include "seqwindow/orf_list.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tavorix {

class TChildSeqGen;

class ReadingFramesWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReadingFramesWindow(QWidget* parent = nullptr);

    // Shows the ORFs of that window's checked nucleic rows, following its changes.
    void Ouvrir(TChildSeqGen& window);

    const OrfList& List() const { return list_; }
    QSpinBox* MinimumField() const { return minimum_; }
    QLabel* Summary() const { return summary_; }
    QTableWidget* Table() const { return table_; }
    QPushButton* KeepButton() const { return keep_; }

    // Sorting by a column (its header clicked), showing an ORF (its row clicked).
    void SortBy(int column);
    void Show(int row);
    void ConserverCommeAnnotationClick();

private:
    void Refresh();
    void FillTable();

    OrfList list_;
    QPointer<TChildSeqGen> source_;
    QMetaObject::Connection sourceChanged_;
    QSpinBox* minimum_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* keep_ = nullptr;
    bool keeping_ = false;
};

} // namespace tavorix
