// Printing a picture as a grid of copies, into a PDF file.
#include <QPrinter>
#include <QRegularExpression>
#include <QtTest>

#include "drawing/ui/picture_printer.h"
#include "support/testsupport.h"

using namespace tavorix;

class TestPicturePrinter : public QObject {
    Q_OBJECT

private:
    static QByteArray PrintToPdf(const TPrintPage& page, bool grey) {
        test::TempDir dir;
        const QString path = QString::fromStdString((dir / "page.pdf").string());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QImage picture(400, 200, QImage::Format_ARGB32);
        picture.fill(QColor(190, 0, 0));
        if (!PrintPicture(printer, picture, page, grey)) return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static int PageCount(const QByteArray& pdf) {
        return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
    }

private slots:
    void printsOnePagePerCopy() {
        TPrintPage page;
        QVERIFY(page.SetPicture(400, 200));
        page.SetRows(2);
        page.SetCopies(3);
        const QByteArray pdf = PrintToPdf(page, false);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(PageCount(pdf), 3);
    }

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

    void anInvalidLayoutPrintsNothing() {
        TPrintPage page;
        QVERIFY(page.SetPicture(400, 200));
        page.SetSpacing(200);
        page.SetColumns(10);
        QVERIFY(PrintToPdf(page, false).isEmpty());
    }

    void greyLevelsKeepLuminanceAndAlpha() {
        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(190, 0, 0, 255));
        picture.setPixel(1, 0, qRgba(0, 0, 255, 10));
        const QImage grey = GreyLevels(picture);
        QCOMPARE(grey.pixel(0, 0), qRgba(57, 57, 57, 255));
        QCOMPARE(qAlpha(grey.pixel(1, 0)), 10);
        QCOMPARE(qRed(grey.pixel(1, 0)), 29);
        QCOMPARE(qGreen(grey.pixel(1, 0)), 29);
    }
};

QTEST_MAIN(TestPicturePrinter)
#include "test_picture_printer.moc"
