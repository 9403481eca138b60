// The print dialog: its fields follow the page's layout, and printing 2 × 3
// copies on one page puts them where the layout says, read back from the PDF.
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include "core/encoding.h"
#include "drawing/ui/gestimp.h"
#include "drawing/ui/print_platform.h"
#include "support/testsupport.h"
#include "support/ui/when_modal.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

template <typename T> T* Child(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// A machine with the printers given; Open answers what open makes of a name.
class FakePrintPlatform : public PrintPlatform {
public:
    // These are the printer names the dialog lists; preferred is the one it should select first.
    QStringList names;
    QString preferred;
    // By default no printer can be opened, which is the "gone" case of the data-driven test.
    std::function<std::unique_ptr<QPrinter>(const QString&)> open = [](const QString&) { return nullptr; };
    QStringList PrinterNames() const override { return names; }
    QString DefaultPrinter() const override { return preferred; }
    std::unique_ptr<QPrinter> Open(const QString& name) const override { return open(name); }
};

// A printer whose service cannot start the document (here: its output goes
// into a folder that does not exist).
std::unique_ptr<QPrinter> RefusingPrinter(const QString&) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QStringLiteral("/nonexistent-folder/tavorix/page.pdf"));
    return printer;
}

// A scripted file dialog whose only save answer is the given path, with choice 0.
std::unique_ptr<ScriptedFileDialogs> PdfNamed(const std::filesystem::path& path) {
    auto dialogs = std::make_unique<ScriptedFileDialogs>();
    dialogs->saveAnswers.push_back(SaveChoice{path, 0});
    return dialogs;
}

// The page rendered at one pixel a millimetre.
QImage RenderPage(const QString& pdf, const QString& stem) {
    // Returns a null image when pdftoppm is not installed; the caller turns that into a skipped
    // test.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) return {};
    // At 25.4 dots per inch, one pixel is one millimetre; -singlefile writes stem.png with no page
    // suffix.
    QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("25.4"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace

class TestPrintDialog : public QObject {
    Q_OBJECT
    ScriptedMessages messages;

private slots:
    // Only a refusal is expected here, with no WhenModal script, since the 4 × 40 picture is
    // refused with a message.
    void aTinyPictureIsRefused() {
        Tgestimp dialog;
        QImage tiny(4, 40, QImage::Format_ARGB32);
        QVERIFY(!dialog.PrintPicture(tiny, messages));
        QCOMPARE(messages.shown.back().text, std::string("Le document est trop petit"));
    }

    // The 400 × 200 picture fills 190 mm of width, so it is 95 mm high, and the top margin becomes
    // (297 − 95) / 2 = 101.
    void fieldsFollowTheLayoutAndWarn() {
        Tgestimp dialog;
        test::WhenModal(
            [](QWidget* shown) {
                QCOMPARE(shown->windowTitle(), QStringLiteral("Choix de l'impression"));
                // Twice as wide as high: 190 × 95 mm, top and bottom grown to centre it.
                QCOMPARE(Child<QLabel>(shown, "TailleImage")->text(),
                         QStringLiteral("taille de l'image (mm) : 190 x 95"));
                QCOMPARE(Child<QSpinBox>(shown, "MargeHaut")->value(), 101);
                // Spacing of 200 with ten columns cannot fit, so the warning shows; going back to
                // one column hides it.
                Child<QSpinBox>(shown, "Espaces")->setValue(200);
                Child<QSpinBox>(shown, "Colonnes")->setValue(10);
                QVERIFY(!Child<QLabel>(shown, "Avertissement")->isHidden());
                Child<QSpinBox>(shown, "Colonnes")->setValue(1);
                QVERIFY(Child<QLabel>(shown, "Avertissement")->isHidden());
            },
            "Annuler");
        QImage wide(400, 200, QImage::Format_ARGB32);
        wide.fill(Qt::red);
        // The script ends with "Annuler", so PrintPicture reports that nothing was printed.
        QVERIFY(!dialog.PrintPicture(wide, messages));
    }

    void printsTwoRowsOfThreeCopiesWhereTheLayoutPutsThem() {
        test::TempDir dir;
        const QString pdf = QString::fromStdString((dir / "copies.pdf").string());
        messages = {};
        Tgestimp dialog;
        // A platform with no printers leaves the PDF file entry as the only choice, so the
        // scripted file dialog gives the output.
        dialog.SetPrintPlatform(std::make_unique<FakePrintPlatform>());
        // The answer has no extension; ".pdf" is added, which is why the page is read back from
        // copies.pdf.
        dialog.SetFileDialogs(PdfNamed(dir / "copies")); // the extension is added
        test::WhenModal(
            [](QWidget* shown) {
                Child<QSpinBox>(shown, "Lignes")->setValue(2);
                Child<QSpinBox>(shown, "Colonnes")->setValue(3);
            },
            "OK");
        QImage picture(300, 200, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 190));
        QVERIFY(dialog.PrintPicture(picture, messages));
        // On failure, the first message shown is printed along with the check.
        QVERIFY2(messages.shown.empty(), messages.shown.empty() ? "" : messages.shown[0].text.c_str());
        const TPrintPage& page = dialog.Page();
        QCOMPARE(page.CopyCells().size(), std::size_t{6});

        const QImage rendered = RenderPage(pdf, QString::fromStdString((dir / "page").string()));
        if (rendered.isNull()) QSKIP("pdftoppm (poppler-utils) is not installed");
        // Rendered at one pixel per millimetre, A4 comes out near 210 × 297.
        QVERIFY(std::abs(rendered.width() - 210) <= 1); // A4, the last pixel rounded up
        QVERIFY(std::abs(rendered.height() - 297) <= 1);
        // The loose colour thresholds allow for rendering and antialiasing at the cell edges.
        auto blue = [&](int x, int y) { return qBlue(rendered.pixel(x, y)) > 150 && qRed(rendered.pixel(x, y)) < 80; };
        for (const TCopyCell& cell : page.CopyCells()) {
            // Inside each cell the picture, just outside it the paper.
            QVERIFY(blue(cell.left + 2, cell.top + 2));
            // left + width is one past the cell, so −3 stays two pixels inside, just as +2 does on
            // the left.
            QVERIFY(blue(cell.left + cell.width - 3, cell.top + cell.height - 3));
            // Two pixels outside the left edge and below the bottom edge must be paper, so the
            // copies do not run into the spacing.
            QVERIFY(!blue(cell.left - 2, cell.top + cell.height / 2));
            QVERIFY(!blue(cell.left + cell.width / 2, cell.top + cell.height + 2));
        }
    }

    // Without any printer, the list offers the PDF file, says why, and prints into it.
    void withoutPrinterThePdfFileIsOfferedAndPrinted() {
        test::TempDir dir;
        messages = {};
        Tgestimp dialog;
        dialog.SetPrintPlatform(std::make_unique<FakePrintPlatform>());
        dialog.SetFileDialogs(PdfNamed(dir / "feuille.pdf"));
        test::WhenModal(
            [](QWidget* shown) {
                auto* list = Child<QComboBox>(shown, "Imprimantes");
                // With no printers, the list holds only the PDF file entry.
                QCOMPARE(list->count(), 1);
                QCOMPARE(list->currentText(), QStringLiteral("Fichier PDF..."));
                QVERIFY(!Child<QLabel>(shown, "AucuneImprimante")->isHidden());
                QVERIFY(Child<QLabel>(shown, "AucuneImprimante")->text().startsWith("Aucune imprimante"));
            },
            "OK");
        QImage picture(300, 200, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(dialog.PrintPicture(picture, messages));
        QVERIFY(test::ReadFile(dir / "feuille.pdf").starts_with("%PDF"));
    }

    // A printer that fails is named with the reason, and nothing is claimed printed.
    void aFailingPrinterIsNamedWithItsReason_data() {
        // present chooses the printer: one that opens but refuses the document, or one that no
        // longer opens (nullptr).
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("expected");
        QTest::newRow("refused") << true << QStringLiteral("« Salle 12 » a refusé le document");
        QTest::newRow("gone") << false << QStringLiteral("« Salle 12 » n'est plus disponible");
    }
    void aFailingPrinterIsNamedWithItsReason() {
        QFETCH(bool, present);
        QFETCH(QString, expected);
        messages = {};
        Tgestimp dialog;
        auto platform = std::make_unique<FakePrintPlatform>();
        platform->names = {QStringLiteral("Salle 12")};
        platform->preferred = QStringLiteral("Salle 12");
        if (present) platform->open = RefusingPrinter;
        dialog.SetPrintPlatform(std::move(platform));
        test::WhenModal(
            [](QWidget* shown) {
                auto* list = Child<QComboBox>(shown, "Imprimantes");
                // The PDF entry comes first, and the platform's preferred printer is the one
                // selected.
                QCOMPARE(list->count(), 2);
                QCOMPARE(list->itemText(0), QStringLiteral("Fichier PDF..."));
                QCOMPARE(list->currentText(), QStringLiteral("Salle 12"));
                QVERIFY(Child<QLabel>(shown, "AucuneImprimante")->isHidden());
            },
            "OK");
        QImage picture(300, 200, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        // A failed print returns false with exactly one message naming the printer and the reason.
        QVERIFY(!dialog.PrintPicture(picture, messages));
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QVERIFY2(ToQString(messages.shown[0].text).contains(expected), messages.shown[0].text.c_str());
    }

    // A PDF file that cannot be written says which.
    void anUnwritablePdfFileIsNamed() {
        messages = {};
        Tgestimp dialog;
        dialog.SetPrintPlatform(std::make_unique<FakePrintPlatform>());
        // The folder does not exist, so the PDF cannot be written.
        dialog.SetFileDialogs(PdfNamed("/nonexistent-folder/tavorix/feuille.pdf"));
        // The dialog is accepted as it opens; the empty script changes no field.
        test::WhenModal([](QWidget*) {}, "OK");
        QImage picture(300, 200, QImage::Format_ARGB32);
        QVERIFY(!dialog.PrintPicture(picture, messages));
        QVERIFY(ToQString(messages.shown.at(0).text).contains(QStringLiteral("feuille.pdf » n'a pas pu être écrit")));
    }
};

QTEST_MAIN(TestPrintDialog)
#include "test_print_dialog.moc"
