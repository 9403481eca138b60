#pragma once
// VirtualPcrWindow: the "PCR virtuelle" window of a sequence window's "Action"
// menu. Its fields fill a PcrView, which runs again on every change: the two
// primers with their Tm by both methods and the formulas and conditions used,
// then the products of the checked DNA rows. "Ajouter au gel" hands the
// products to the digestion window's gel as lanes; "Conserver comme
// annotation" adds the primer sites to their rows.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "enzymes/gel.h"
#include "enzymes/pcr_view.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tavorix {

class TChildSeqGen;

class VirtualPcrWindow : public QWidget {
    Q_OBJECT
public:
    explicit VirtualPcrWindow(QWidget* parent = nullptr);

    // Shows the window over the checked DNA rows of that sequence window,
    // following its changes.
    void Open(TChildSeqGen& window);

    // Where "Ajouter au gel" sends the lanes.
    std::function<void(std::vector<RequestedLane>)> ajouterAuGel;

    const PcrView& View() const { return view_; }
    QLineEdit* ForwardField() const { return forward_; }
    QLineEdit* ReverseField() const { return reverse_; }
    QSpinBox* MismatchesField() const { return mismatches_; }
    QSpinBox* MaxLengthField() const { return maxLength_; }
    QDoubleSpinBox* SodiumField() const { return sodium_; }
    QDoubleSpinBox* StrandsField() const { return strands_; }
    QPlainTextEdit* TmText() const { return tm_; }
    QLabel* Summary() const { return summary_; }
    QTableWidget* Products() const { return products_; }
    QPushButton* GelButton() const { return gel_; }
    QPushButton* KeepButton() const { return keep_; }

    void AjouterAuGelClick();
    void ConserverCommeAnnotationClick();

private:
    QWidget* BuildPrimers();
    QWidget* BuildButtons();
    void FieldsChanged();
    void Refresh();

    PcrView view_;
    QPointer<TChildSeqGen> source_;
    QMetaObject::Connection sourceChanged_;
    QLineEdit* forward_ = nullptr;
    QLineEdit* reverse_ = nullptr;
    QSpinBox* mismatches_ = nullptr;
    QSpinBox* maxLength_ = nullptr;
    QDoubleSpinBox* sodium_ = nullptr;
    QDoubleSpinBox* strands_ = nullptr;
    QPlainTextEdit* tm_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* products_ = nullptr;
    QPushButton* gel_ = nullptr;
    QPushButton* keep_ = nullptr;
};

} // namespace tavorix
