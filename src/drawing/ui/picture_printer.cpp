/*
 * Prints a picture as the page's grid of copies, one page per copy, either on a QPrinter or into
 * an in-memory PDF. Both paths first check the layout and the picture, set A4 and the orientation
 * through SetPage, and convert the picture to grey at most once. They then hand the device to
 * PaintCopies, which opens one painter and calls PaintCopyGrid for each page.
 */
#include "drawing/ui/picture_printer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace tavorix {
namespace {

void SetPage(QPagedPaintDevice& device, const TPrintPage& page) {
    device.setPageSize(QPageSize(QSizeF(kA4Width, kA4Height), QPageSize::Millimeter));
    device.setPageOrientation(page.Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// Paints every copy, a page each; the device is already set up.
PrintReason PaintCopies(QPagedPaintDevice& device, const QImage& picture, const TPrintPage& page) {
    QPainter painter;
    if (!painter.begin(&device)) return PrintReason::PrinterRefused;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Layout cells are in millimetres. At 300 dpi this gives 300 / 25.4 ≈ 11.81 dots per mm, so a
    // cell 10 mm from the edge starts near 118 dots.
    const double dotsPerMmX = device.logicalDpiX() / 25.4;
    const double dotsPerMmY = device.logicalDpiY() / 25.4;
    for (int copy = 0; copy < page.Copies(); ++copy) {
        // Beginning the painter already gives the first page, so only the copies after it ask for
        // a new page.
        if (copy > 0 && !device.newPage()) return PrintReason::PrinterFailed;
        PaintCopyGrid(painter, picture, page, dotsPerMmX, dotsPerMmY);
    }
    return painter.end() ? PrintReason::Printed : PrintReason::PrinterFailed;
}

} // namespace

QImage GreyLevels(const QImage& picture) {
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Integer luminance, rounded by the +500. Pure red (255, 0, 0) gives (76245 + 500) /
            // 1000 = 76, and white stays 255.
            const int level = (299 * qRed(row[x]) + 587 * qGreen(row[x]) + 114 * qBlue(row[x]) + 500) / 1000;
            row[x] = qRgba(level, level, level, qAlpha(row[x]));
        }
    }
    return grey;
}

void PaintCopyGrid(QPainter& painter, const QImage& picture, const TPrintPage& page, double dotsPerMmX,
                   double dotsPerMmY) {
    for (const TCopyCell& cell : page.CopyCells())
        painter.drawImage(
            QRectF(cell.left * dotsPerMmX, cell.top * dotsPerMmY, cell.width * dotsPerMmX, cell.height * dotsPerMmY),
            picture);
}

PrintReason PrintPicture(QPrinter& printer, const QImage& picture, const TPrintPage& page, bool greyLevels) {
    if (!page.Valid() || picture.isNull()) return PrintReason::LayoutInvalid;
    SetPage(printer, page);
    printer.setColorMode(greyLevels ? QPrinter::GrayScale : QPrinter::Color);
    printer.setFullPage(true); // margins count from the paper's edge
    return PaintCopies(printer, greyLevels ? GreyLevels(picture) : picture, page);
}

QByteArray PrintPictureToPdf(const QImage& picture, const TPrintPage& page, bool greyLevels) {
    if (!page.Valid() || picture.isNull()) return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Tavorix"));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        SetPage(pdf, page);
        // Any painting failure gives an empty array, the same as an invalid layout or a null
        // picture.
        if (PaintCopies(pdf, greyLevels ? GreyLevels(picture) : picture, page) != PrintReason::Printed) return {};
    }
    return buffer.data();
}

} // namespace tavorix
