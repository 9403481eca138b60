#pragma once
// Printing a picture as the print page's grid of identical copies, one page
// per copy asked for, on a printer or into a PDF document.
#include <QByteArray>
#include <QImage>

#include "drawing/print_layout.h"
#include "drawing/print_outcome.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace tavorix {

// The picture in grey levels (luminance 0.299 R + 0.587 G + 0.114 B), alpha kept.
QImage GreyLevels(const QImage& picture);

// Draws one page's grid: each cell of the page gets the picture stretched
// into it, at the given device dots per millimetre.
void PaintCopyGrid(QPainter& painter, const QImage& picture, const TPrintPage& page, double dotsPerMmX,
                   double dotsPerMmY);

// Sets the printer's orientation from the page and prints; millimetres are
// converted with the printer's resolution, from the paper's corner. Printed,
// or why not: LayoutInvalid, PrinterRefused (the document could not be
// started), PrinterFailed (a page or the end failed).
PrintReason PrintPicture(QPrinter& printer, const QImage& picture, const TPrintPage& page, bool greyLevels);

// The same pages as a PDF document, without any printer; empty when the
// layout is not valid.
QByteArray PrintPictureToPdf(const QImage& picture, const TPrintPage& page, bool greyLevels);

} // namespace tavorix
