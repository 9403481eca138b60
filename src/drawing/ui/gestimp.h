#pragma once
// Tgestimp, "Choix de l'impression": prints one picture (the composed
// sheet) as a grid of identical copies. The page and its layout are a
// TPrintPage; the dialog shows its fields, the preview and the copy size,
// and prints through Qt's print support. The destination list always offers
// a PDF file first, then the printers a PrintPlatform knows; a print that
// fails says why.
#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

#include "core/user_messages.h"
#include "drawing/print_layout.h"
#include "drawing/print_outcome.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tavorix {

class FileDialogs;
class PrintPlatform;
class TPagePreview;

class Tgestimp : public QDialog {
    Q_OBJECT
public:
    explicit Tgestimp(QWidget* parent = nullptr);
    ~Tgestimp() override;

    // Shows the dialog for the picture and prints it on OK. A picture under
    // 5 × 5 pixels is refused with "Le document est trop petit". False when
    // nothing was printed; a failure is told with its reason.
    bool PrintPicture(const QImage& picture, UserMessages& messages);
    const TPrintPage& Page() const { return page_; }
    QComboBox* Destinations() const { return printers_; }

    // Test seams: the printers, and the dialog asking for the PDF file.
    void SetPrintPlatform(std::unique_ptr<PrintPlatform> platform);
    void SetFileDialogs(std::unique_ptr<FileDialogs> dialogs);

private:
    QWidget* BuildMargins();
    QWidget* BuildGrid();
    QWidget* BuildChoices();
    QSpinBox* AddNumber(QWidget* parent, const QString& caption, const char* name, int low, int high, int value);
    void MarginsEdited();
    void Relayout();
    void ShowPage();
    void FillDestinations();
    Outcome<PrintReason> PrintToPdf();
    Outcome<PrintReason> PrintToPrinter(const QString& name);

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
    QLabel* noPrinter_ = nullptr;
    TPagePreview* preview_ = nullptr;
    QLabel* size_ = nullptr;
    QLabel* warning_ = nullptr;
    QPushButton* check_ = nullptr; // "Vérifier"
    bool syncing_ = false;
    std::unique_ptr<PrintPlatform> platform_;
    std::unique_ptr<FileDialogs> dialogs_;
};

} // namespace tavorix
