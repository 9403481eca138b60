#include "drawing/ui/picture_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace tavorix {

QImage GreyLevels(const QImage& picture) {
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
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

bool PrintPicture(QPrinter& printer, const QImage& picture, const TPrintPage& page, bool greyLevels) {
    if (!page.Valid() || picture.isNull()) return false;
    printer.setPageSize(QPageSize(QSizeF(kA4Width, kA4Height), QPageSize::Millimeter));
    printer.setPageOrientation(page.Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setColorMode(greyLevels ? QPrinter::GrayScale : QPrinter::Color);
    printer.setFullPage(true); // margins count from the paper's edge
    const QImage printed = greyLevels ? GreyLevels(picture) : picture;

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double dotsPerMmX = printer.logicalDpiX() / 25.4;
    const double dotsPerMmY = printer.logicalDpiY() / 25.4;
    for (int copy = 0; copy < page.Copies(); ++copy) {
        if (copy > 0 && !printer.newPage()) return false;
        PaintCopyGrid(painter, printed, page, dotsPerMmX, dotsPerMmY);
    }
    return painter.end();
}

} // namespace tavorix
