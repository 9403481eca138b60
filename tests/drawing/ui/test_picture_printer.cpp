// Printing a picture as a grid of copies, into a PDF file.
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QtTest>

#include "drawing/ui/picture_printer.h"
#include "support/testsupport.h"

using namespace tavorix;

class TestPicturePrinter : public QObject {
    Q_OBJECT

private:
    // Prints a 400 × 200 red picture into a PDF in a temporary folder and returns its bytes; it
    // returns an empty array when PrintPicture reports anything but Printed, or when the file
    // cannot be read.
    static QByteArray PrintToPdf(const TPrintPage& page, bool grey) {
        test::TempDir dir;
        const QString path = QString::fromStdString((dir / "page.pdf").string());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QImage picture(400, 200, QImage::Format_ARGB32);
        picture.fill(QColor(190, 0, 0));
        if (PrintPicture(printer, picture, page, grey) != PrintReason::Printed) return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static int PageCount(const QByteArray& pdf) {
        // Counts the "/Type /Page" objects; "[^s]" keeps the "/Pages" tree nodes out of the count.
        return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
    }

private slots:
    // Three copies of a two-row layout give three pages, so the row count adds no pages.
    void printsOnePagePerCopy() {
        TPrintPage page;
        QVERIFY(page.SetPicture(400, 200));
        page.SetRows(2);
        page.SetCopies(3);
        const QByteArray pdf = PrintToPdf(page, false);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(PageCount(pdf), 3);
    }

    // The grey variant is printed landscape; the MediaBox width must exceed its height.
    void landscapePageIsWiderThanHigh() {
        TPrintPage page;
        QVERIFY(page.SetPicture(400, 200));
        page.SetLandscape(true);
        const QByteArray pdf = PrintToPdf(page, true);
        const QRegularExpressionMatch box =
            QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)").match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
        QCOMPARE(PageCount(pdf), 1);
    }

    // A 210 × 297 image painted at scale 1.0 gives one pixel per millimetre, so the expected cells
    // can be checked pixel by pixel.
    void gridCellsLandWhereTheLayoutPutsThem() {
        TPrintPage page;
        QVERIFY(page.SetPicture(200, 100));
        page.SetRows(2);
        // Two rows of 46 plus one gap of 5 make 97 mm; centred on 297, that puts the top at (297 −
        // 97) / 2 = 100.
        page.SetColumns(2); // cells of 92 × 46 mm from (10, 100), 5 mm apart
        QImage sheet(210, 297, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QImage picture(200, 100, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 190));
        QPainter painter(&sheet);
        PaintCopyGrid(painter, picture, page, 1.0, 1.0);
        painter.end();
        const QRgb blue = qRgb(0, 0, 190), white = qRgb(255, 255, 255);
        // The first cell spans x 10–102 and y 100–146, and the second column starts at x 107.
        QCOMPARE(sheet.pixel(56, 123), blue);   // first row, first column
        // The second row spans y 151–197 and the second column x 107–199, so (153, 174) falls
        // inside.
        QCOMPARE(sheet.pixel(153, 174), blue);  // second row, second column
        QCOMPARE(sheet.pixel(104, 123), white); // the spacing between columns
        QCOMPARE(sheet.pixel(56, 148), white);  // the spacing between rows
        QCOMPARE(sheet.pixel(5, 123), white);   // the left margin
        QCOMPARE(sheet.pixel(56, 95), white);   // the top margin, grown to centre the grid
    }

    void anInvalidLayoutPrintsNothing() {
        TPrintPage page;
        QVERIFY(page.SetPicture(400, 200));
        // Ten columns with 200 mm between them cannot fit on the page, so nothing is printed and
        // the file comes back empty.
        page.SetSpacing(200);
        page.SetColumns(10);
        QVERIFY(PrintToPdf(page, false).isEmpty());
    }

    void greyLevelsKeepLuminanceAndAlpha() {
        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(190, 0, 0, 255));
        picture.setPixel(1, 0, qRgba(0, 0, 255, 10));
        const QImage grey = GreyLevels(picture);
        // 190 red gives 57, which matches 0.299 × 190 = 56.8 rounded.
        QCOMPARE(grey.pixel(0, 0), qRgba(57, 57, 57, 255));
        QCOMPARE(qAlpha(grey.pixel(1, 0)), 10);
        // Pure blue at 255 gives 29, in line with 0.114 × 255 = 29.07, and its alpha of 10 is
        // kept.
        QCOMPARE(qRed(grey.pixel(1, 0)), 29);
        QCOMPARE(qGreen(grey.pixel(1, 0)), 29);
    }
};

QTEST_MAIN(TestPicturePrinter)
#include "test_picture_printer.moc"
