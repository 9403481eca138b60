// The print dialog: its fields follow the page's layout, and printing 2 × 3
// copies on one page puts them where the layout says, read back from the PDF.
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include "core/encoding.h"
#include "drawing/ui/gestimp.h"
#include "seqwindow/ui/when_modal.h"
#include "support/testsupport.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

template <typename T> T* Child(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

PrinterFactory PdfInto(const QString& path) {
    return [path](const QString&) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return printer;
    };
}

// The page rendered at one pixel a millimetre.
QImage RenderPage(const QString& pdf, const QString& stem) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) return {};
    QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("25.4"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace

class TestPrintDialog : public QObject {
    Q_OBJECT
    ScriptedMessages messages;

private slots:
    void aTinyPictureIsRefused() {
        Tgestimp dialog;
        QImage tiny(4, 40, QImage::Format_ARGB32);
        QVERIFY(!dialog.PrintPicture(tiny, messages));
        QCOMPARE(messages.shown.back().text, std::string("Le document est trop petit"));
    }

    void fieldsFollowTheLayoutAndWarn() {
        Tgestimp dialog;
        test::WhenModal(
            [](QWidget* shown) {
                QCOMPARE(shown->windowTitle(), QStringLiteral("Choix de l'impression"));
                // Twice as wide as high: 190 × 95 mm, top and bottom grown to centre it.
                QCOMPARE(Child<QLabel>(shown, "TailleImage")->text(),
                         QStringLiteral("taille de l'image (mm) : 190 x 95"));
                QCOMPARE(Child<QSpinBox>(shown, "MargeHaut")->value(), 101);
                Child<QSpinBox>(shown, "Espaces")->setValue(200);
                Child<QSpinBox>(shown, "Colonnes")->setValue(10);
                QVERIFY(!Child<QLabel>(shown, "Avertissement")->isHidden());
                Child<QSpinBox>(shown, "Colonnes")->setValue(1);
                QVERIFY(Child<QLabel>(shown, "Avertissement")->isHidden());
            },
            "Annuler");
        QImage wide(400, 200, QImage::Format_ARGB32);
        wide.fill(Qt::red);
        QVERIFY(!dialog.PrintPicture(wide, messages));
    }

    void printsTwoRowsOfThreeCopiesWhereTheLayoutPutsThem() {
        test::TempDir dir;
        const QString pdf = QString::fromStdString((dir / "copies.pdf").string());
        Tgestimp dialog;
        dialog.SetPrinterFactory(PdfInto(pdf));
        test::WhenModal(
            [](QWidget* shown) {
                Child<QSpinBox>(shown, "Lignes")->setValue(2);
                Child<QSpinBox>(shown, "Colonnes")->setValue(3);
            },
            "OK");
        QImage picture(300, 200, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 190));
        QVERIFY(dialog.PrintPicture(picture, messages));
        const TPrintPage& page = dialog.Page();
        QCOMPARE(page.CopyCells().size(), std::size_t{6});

        const QImage rendered = RenderPage(pdf, QString::fromStdString((dir / "page").string()));
        if (rendered.isNull()) QSKIP("pdftoppm (poppler-utils) is not installed");
        QVERIFY(std::abs(rendered.width() - 210) <= 1); // A4, the last pixel rounded up
        QVERIFY(std::abs(rendered.height() - 297) <= 1);
        auto blue = [&](int x, int y) { return qBlue(rendered.pixel(x, y)) > 150 && qRed(rendered.pixel(x, y)) < 80; };
        for (const TCopyCell& cell : page.CopyCells()) {
            // Inside each cell the picture, just outside it the paper.
            QVERIFY(blue(cell.left + 2, cell.top + 2));
            QVERIFY(blue(cell.left + cell.width - 3, cell.top + cell.height - 3));
            QVERIFY(!blue(cell.left - 2, cell.top + cell.height / 2));
            QVERIFY(!blue(cell.left + cell.width / 2, cell.top + cell.height + 2));
        }
    }
};

QTEST_MAIN(TestPrintDialog)
#include "test_print_dialog.moc"
