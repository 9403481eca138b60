#pragma once
// Tgestimp, "Choix de l'impression": prints one picture (the composed
// sheet) as a grid of identical copies. The page and its layout are a
// TPrintPage; the dialog shows its fields, the preview and the copy size,
// and prints through Qt's print support. Where the printer comes from is
// a function, so tests print into a PDF file.
#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

#include "core/user_messages.h"
#include "drawing/print_layout.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tavorix {

class TPagePreview;

// The printer for a name of the list (empty when no printer is installed).
using PrinterFactory = std::function<std::unique_ptr<QPrinter>(const QString& printerName)>;

class Tgestimp : public QDialog {
    Q_OBJECT
public:
    explicit Tgestimp(QWidget* parent = nullptr);
    ~Tgestimp() override;

    // Shows the dialog for the picture and prints it on OK. A picture under
    // 5 × 5 pixels is refused with "Le document est trop petit". False when
    // nothing was printed.
    bool PrintPicture(const QImage& picture, UserMessages& messages);
    void SetPrinterFactory(PrinterFactory factory) { printerFactory_ = std::move(factory); }
    const TPrintPage& Page() const { return page_; }

private:
    QWidget* BuildMargins();
    QWidget* BuildGrid();
    QWidget* BuildChoices();
    QSpinBox* AddNumber(QWidget* parent, const QString& caption, const char* name, int low, int high, int value);
    void MarginsEdited();
    void Relayout();
    void ShowPage();

    TPrintPage page_;
    QImage picture_;
    QSpinBox* top_ = nullptr;
    QSpinBox* bottom_ = nullptr;
    QSpinBox* left_ = nullptr;
    QSpinBox* right_ = nullptr;
    QSpinBox* spacing_ = nullptr;
    QSpinBox* rows_ = nullptr;
    QSpinBox* columns_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QRadioButton* grey_ = nullptr;
    QComboBox* printers_ = nullptr;
    TPagePreview* preview_ = nullptr;
    QLabel* size_ = nullptr;
    QLabel* warning_ = nullptr;
    QPushButton* check_ = nullptr; // "Vérifier"
    bool syncing_ = false;
    PrinterFactory printerFactory_;
};

} // namespace tavorix
