/*
 * Builds the print dialog: margin, spacing, grid and copy fields, orientation and colour choices
 * and a destination list, beside a preview of the page. All layout arithmetic lives in the
 * TPrintPage page_; the fields write into it, and ShowPage copies its values back into the fields
 * while syncing_ is set, so those writes don't feed back into the page. PrintPicture gives the
 * page the picture's size, fills the destinations, lays out and runs the dialog, then prints to a
 * PDF file for entry 0 or to the named printer for any other entry.
 */
#include "drawing/ui/gestimp.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/atomic_file.h"
#include "core/encoding.h"
#include "drawing/ui/picture_printer.h"
#include "drawing/ui/print_platform.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/ok_cancel_buttons.h"
#include "ui_common/qt_text.h"

namespace tavorix {

// The small page with the frame "document(s)" where the copies go.
class TPagePreview : public QWidget {
public:
    // Holds a reference to the dialog's page, so each paint shows the current layout; the page
    // must outlive the preview.
    TPagePreview(const TPrintPage& page, QWidget* parent) : QWidget(parent), page_(page) {
        setObjectName(QStringLiteral("Apercu"));
        setAccessibleName(QStringLiteral("document(s)"));
    }
    QSize sizeHint() const override { return {182, 182}; }

protected:
    // Paints a white page of the preview size and, only when the layout is valid, a grey frame
    // labelled "document(s)" where the copies go.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(0, 0, page_.PreviewWidth(), page_.PreviewHeight(), Qt::white);
        painter.setPen(Qt::black);
        // One is taken off the width and height so the right and bottom edges of the border fall
        // inside the page.
        painter.drawRect(0, 0, page_.PreviewWidth() - 1, page_.PreviewHeight() - 1);
        if (!page_.Valid()) return;
        const TPreviewFrame frame = page_.Preview();
        painter.fillRect(QRectF(frame.x, frame.y, frame.width, frame.height), QColor(200, 200, 200));
        painter.drawText(QRectF(frame.x, frame.y, frame.width, frame.height), Qt::AlignCenter,
                         QStringLiteral("document(s)"));
    }

private:
    const TPrintPage& page_;
};

Tgestimp::Tgestimp(QWidget* parent)
    : QDialog(parent), platform_(std::make_unique<SystemPrintPlatform>()),
      dialogs_(std::make_unique<QtFileDialogs>(this)) {
    setObjectName(QStringLiteral("gestimp"));
    setWindowTitle(QStringLiteral("Choix de l'impression"));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* fields = new QVBoxLayout;
    fields->addWidget(BuildMargins());
    fields->addWidget(BuildGrid());
    fields->addWidget(BuildChoices());
    columns->addLayout(fields);
    auto* right = new QVBoxLayout;
    preview_ = new TPagePreview(page_, this);
    right->addWidget(preview_, 1);
    size_ = new QLabel(this);
    size_->setObjectName(QStringLiteral("TailleImage"));
    right->addWidget(size_);
    // The warning text is set once here; ShowPage only shows or hides it.
    warning_ = new QLabel(ToQString(PictureTooSmallWarning()), this);
    warning_->setObjectName(QStringLiteral("Avertissement"));
    warning_->setStyleSheet(QStringLiteral("color: red"));
    right->addWidget(warning_);
    columns->addLayout(right);
    layout->addLayout(columns);
    AddOkCancelButtons(*this, *layout);
}

Tgestimp::~Tgestimp() = default;

void Tgestimp::SetPrintPlatform(std::unique_ptr<PrintPlatform> platform) { platform_ = std::move(platform); }
void Tgestimp::SetFileDialogs(std::unique_ptr<FileDialogs> dialogs) { dialogs_ = std::move(dialogs); }

// The caption serves as both the row label and the accessible name; the parent must already have a
// QFormLayout, because the row is added to parent->layout().
QSpinBox* Tgestimp::AddNumber(QWidget* parent, const QString& caption, const char* name, int low, int high, int value) {
    auto* number = new QSpinBox(parent);
    number->setObjectName(QString::fromLatin1(name));
    number->setAccessibleName(caption);
    number->setRange(low, high);
    number->setValue(value);
    static_cast<QFormLayout*>(parent->layout())->addRow(caption, number);
    return number;
}

QWidget* Tgestimp::BuildMargins() {
    auto* box = new QGroupBox(QStringLiteral("Marges (mm)"), this);
    auto* form = new QFormLayout(box);
    // All four margins are bounded by kA4Height, the left and right ones included.
    top_ = AddNumber(box, QStringLiteral("marge du haut"), "MargeHaut", 0, kA4Height, kDefaultMargin);
    bottom_ = AddNumber(box, QStringLiteral("marge du bas"), "MargeBas", 0, kA4Height, kDefaultMargin);
    left_ = AddNumber(box, QStringLiteral("marge gauche"), "MargeGauche", 0, kA4Height, kDefaultMargin);
    right_ = AddNumber(box, QStringLiteral("marge droite"), "MargeDroite", 0, kA4Height, kDefaultMargin);
    spacing_ = AddNumber(box, QStringLiteral("espaces"), "Espaces", 0, kMaxPrintSpacing, kDefaultSpacing);
    // A margin or spacing edit only stores the values and shows the "Vérifier" button; the layout
    // is recomputed when that button or a centring button calls Relayout.
    for (QSpinBox* margin : {top_, bottom_, left_, right_, spacing_})
        connect(margin, &QSpinBox::valueChanged, this, &Tgestimp::MarginsEdited);
    auto* buttons = new QHBoxLayout;
    // Each pair is a caption and the object name used to find the button.
    const std::array<std::pair<const char*, const char*>, 4> named = {{{"Vérifier", "Verifier"},
                                                                       {"Centrer verticalement", "CentrerV"},
                                                                       {"Centrer horizontalement", "CentrerH"},
                                                                       {"RAZ", "RAZ"}}};
    std::array<QPushButton*, 4> made{};
    for (std::size_t i = 0; i < named.size(); ++i) {
        made[i] = new QPushButton(QString::fromUtf8(named[i].first), box);
        made[i]->setObjectName(QString::fromLatin1(named[i].second));
        made[i]->setAutoDefault(false);
        buttons->addWidget(made[i]);
    }
    // The "Vérifier" button is kept so that its visibility can follow whether the layout is stale
    // or invalid.
    check_ = made[0];
    connect(made[0], &QPushButton::clicked, this, &Tgestimp::Relayout);
    connect(made[1], &QPushButton::clicked, this, [this] {
        page_.CentreVertically();
        Relayout();
    });
    connect(made[2], &QPushButton::clicked, this, [this] {
        page_.CentreHorizontally();
        Relayout();
    });
    // Reset only refreshes the fields and preview from the page, with no call to Layout.
    connect(made[3], &QPushButton::clicked, this, [this] {
        page_.Reset();
        ShowPage();
    });
    form->addRow(buttons);
    return box;
}

QWidget* Tgestimp::BuildGrid() {
    auto* box = new QGroupBox(QStringLiteral("Disposition"), this);
    new QFormLayout(box);
    rows_ = AddNumber(box, QStringLiteral("nombre de lignes"), "Lignes", 1, kMaxGrid, 1);
    columns_ = AddNumber(box, QStringLiteral("nombre de colonnes"), "Colonnes", 1, kMaxGrid, 1);
    copies_ = AddNumber(box, QStringLiteral("nombre de copies"), "Copies", 1, kMaxCopies, 1);
    // Rows and columns take effect at once; syncing_ keeps the setValue calls in ShowPage from
    // writing the same value back into the page.
    connect(rows_, &QSpinBox::valueChanged, this, [this](int rows) {
        if (syncing_) return;
        page_.SetRows(rows);
        ShowPage();
    });
    connect(columns_, &QSpinBox::valueChanged, this, [this](int columns) {
        if (syncing_) return;
        page_.SetColumns(columns);
        ShowPage();
    });
    // Copies are stored without a refresh; when ShowPage sets the value, the page gets back its
    // own count, so the change has no effect.
    connect(copies_, &QSpinBox::valueChanged, this, [this](int copies) { page_.SetCopies(copies); });
    return box;
}

QWidget* Tgestimp::BuildChoices() {
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    auto* orientation = new QGroupBox(QStringLiteral(" orientation de la page "), box);
    auto* orientationLayout = new QVBoxLayout(orientation);
    auto* portrait = new QRadioButton(QStringLiteral("portrait"), orientation);
    portrait->setChecked(true);
    landscape_ = new QRadioButton(QStringLiteral("paysage"), orientation);
    landscape_->setObjectName(QStringLiteral("Paysage"));
    orientationLayout->addWidget(portrait);
    orientationLayout->addWidget(landscape_);
    // Only "paysage" is connected; choosing "portrait" unchecks it, which emits toggled(false) and
    // sets portrait in the page.
    connect(landscape_, &QRadioButton::toggled, this, [this](bool on) {
        if (syncing_) return;
        page_.SetLandscape(on);
        preview_->update();
        ShowPage();
    });
    auto* colour = new QGroupBox(QStringLiteral(" Couleur "), box);
    auto* colourLayout = new QVBoxLayout(colour);
    auto* inColour = new QRadioButton(QStringLiteral("Couleur"), colour);
    inColour->setChecked(true);
    grey_ = new QRadioButton(QStringLiteral("Niveaux de gris"), colour);
    grey_->setObjectName(QStringLiteral("NiveauxDeGris"));
    colourLayout->addWidget(inColour);
    colourLayout->addWidget(grey_);
    printers_ = new QComboBox(box);
    printers_->setObjectName(QStringLiteral("Imprimantes"));
    printers_->setAccessibleName(QStringLiteral("imprimante"));
    noPrinter_ = new QLabel(ToQString(NoPrinterNote()), box);
    noPrinter_->setObjectName(QStringLiteral("AucuneImprimante"));
    noPrinter_->setWordWrap(true);
    auto* destination = new QVBoxLayout;
    destination->addWidget(new QLabel(QStringLiteral("Imprimer sur :"), box));
    destination->addWidget(printers_);
    destination->addWidget(noPrinter_);
    destination->addStretch(1);
    layout->addWidget(orientation);
    layout->addWidget(colour);
    layout->addLayout(destination, 1);
    return box;
}

void Tgestimp::MarginsEdited() {
    // Without this check, each margin that ShowPage sets would store a half-updated set of margins
    // and show "Vérifier" again.
    if (syncing_) return;
    page_.SetMargins(top_->value(), bottom_->value(), left_->value(), right_->value());
    page_.SetSpacing(spacing_->value());
    check_->setVisible(true);
}

void Tgestimp::Relayout() {
    page_.Layout();
    ShowPage();
}

// syncing_ covers only the setValue and setChecked calls, so the preview and labels below still
// update normally.
void Tgestimp::ShowPage() {
    syncing_ = true;
    top_->setValue(page_.Top());
    bottom_->setValue(page_.Bottom());
    left_->setValue(page_.Left());
    right_->setValue(page_.Right());
    spacing_->setValue(page_.Spacing());
    rows_->setValue(page_.Rows());
    columns_->setValue(page_.Columns());
    copies_->setValue(page_.Copies());
    landscape_->setChecked(page_.Landscape());
    syncing_ = false;
    preview_->setFixedSize(page_.PreviewWidth(), page_.PreviewHeight());
    preview_->update();
    size_->setText(QStringLiteral("taille de l'image (mm) : ") +
                   (page_.Valid() ? ToQString(page_.SizeText()) : QString()));
    // An invalid layout shows both the warning and the "Vérifier" button; a valid one hides both.
    warning_->setVisible(!page_.Valid());
    check_->setVisible(!page_.Valid());
}

bool Tgestimp::PrintPicture(const QImage& picture, UserMessages& messages) {
    // A picture the page refuses is reported as a warning, and the dialog never opens.
    if (!page_.SetPicture(picture.width(), picture.height())) {
        messages.Show(DocumentTooSmallMessage(), MessageIcon::Warning);
        return false;
    }
    picture_ = picture;
    FillDestinations();
    Relayout();
    // Cancelling the dialog returns false and shows nothing.
    if (exec() != QDialog::Accepted) return false;
    const Outcome<PrintReason> printed =
        printers_->currentIndex() <= 0 ? PrintToPdf() : PrintToPrinter(printers_->currentText());
    // A failure that carries no text, as a cancelled PDF save returns, is not shown.
    if (!printed.Ok() && !printed.text.empty()) messages.Show(printed.text, MessageIcon::Error);
    return printed.Ok();
}

// The PDF file first, then the printers, the system's default one chosen.
void Tgestimp::FillDestinations() {
    printers_->clear();
    printers_->addItem(ToQString(PdfDestinationName()));
    const QStringList names = platform_->PrinterNames();
    printers_->addItems(names);
    // Above 0 means the default printer was found among the printers; -1 (not found) or 0 leaves
    // the PDF entry chosen. E.g. printers {A, B} with default B give index 2.
    const int preferred = printers_->findText(platform_->DefaultPrinter());
    printers_->setCurrentIndex(preferred > 0 ? preferred : 0);
    // The note appears only when the platform lists no printer.
    noPrinter_->setVisible(names.isEmpty());
}

Outcome<PrintReason> Tgestimp::PrintToPdf() {
    const auto choice = dialogs_->SaveFile(Fr("Document PDF (*.pdf)|*.pdf"), Fr("Imprimer dans un fichier PDF"));
    if (!choice) return {PrintReason::Cancelled};
    std::filesystem::path path = choice->file;
    // A name with no extension gets ".pdf": "figure" becomes "figure.pdf", while "figure.v2" keeps
    // its name.
    if (!path.has_extension()) path += ".pdf";
    const QByteArray pdf = PrintPictureToPdf(picture_, page_, grey_->isChecked());
    // An empty PDF is reported as an invalid layout, and no file is written.
    if (pdf.isEmpty()) return PrintFailure(PrintReason::LayoutInvalid, {});
    // The lambda returns the stream's state, so a failed write is reported as a PDF that wasn't
    // written, with the path.
    const WriteResult written = WriteFileAtomically(path, [&](std::ostream& out) {
        out.write(pdf.constData(), pdf.size());
        return static_cast<bool>(out);
    });
    if (!written.Ok()) return PrintFailure(PrintReason::PdfNotWritten, path.string(), written.text);
    return {PrintReason::Printed};
}

Outcome<PrintReason> Tgestimp::PrintToPrinter(const QString& name) {
    const std::unique_ptr<QPrinter> printer = platform_->Open(name);
    // A printer that can't be opened is reported as missing, with its name.
    if (!printer) return PrintFailure(PrintReason::PrinterMissing, FromQString(name));
    // The namespace is named because this class's own PrintPicture would otherwise hide the free
    // function of the same name.
    const PrintReason reason = tavorix::PrintPicture(*printer, picture_, page_, grey_->isChecked());
    if (reason == PrintReason::Printed) return {reason};
    return PrintFailure(reason, FromQString(name));
}

} // namespace tavorix
