/*
 * Writes the sheet as an SVG or PDF figure. It runs PaintSheet on a QSvgGenerator or QPdfWriter
 * that writes into a memory buffer, then saves those bytes with WriteFileAtomically. SaveSheetAs
 * chooses the vector path by the file's extension and otherwise hands the sheet to
 * SaveSheetPicture.
 */
#include "drawing/render/vector_figure.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "core/encoding.h"
#include "drawing/picture_files.h"
#include "drawing/render/sheet_renderer.h"

namespace tavorix {
namespace {

constexpr int kScreenDpi = 96; // one sheet pixel is one screen pixel

QByteArray SvgOf(const TFeuilleModele& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(sheet.SurfaceWidth(), sheet.SurfaceHeight()));
    svg.setViewBox(QRect(0, 0, sheet.SurfaceWidth(), sheet.SurfaceHeight()));
    svg.setResolution(kScreenDpi);
    svg.setTitle(QStringLiteral("Feuille de dessin"));
    QPainter painter(&svg);
    PaintSheet(painter, sheet);
    // Ending the painter finishes the document, so the buffer holds all of it before it is read.
    painter.end();
    return buffer.data();
}

QByteArray PdfOf(const TFeuilleModele& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kScreenDpi);
    // At 96 dpi a pixel is 0.75 point, so an 800×600 sheet gives a 600×450-point page.
    const double pointsPerPixel = 72.0 / kScreenDpi;
    pdf.setPageSize(QPageSize(QSizeF(sheet.SurfaceWidth() * pointsPerPixel, sheet.SurfaceHeight() * pointsPerPixel),
                              QPageSize::Point));
    // With no margins, sheet pixel (0, 0) lies at the page's corner.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Feuille de dessin"));
    pdf.setCreator(QStringLiteral("Tavorix"));
    QPainter painter(&pdf);
    PaintSheet(painter, sheet);
    painter.end();
    return buffer.data();
}

} // namespace

std::optional<VectorFormat> VectorFormatForPath(const std::filesystem::path& path) {
    const std::optional<PictureFormat> format = FormatForPath(path);
    if (format == PictureFormat::Svg) return VectorFormat::Svg;
    if (format == PictureFormat::Pdf) return VectorFormat::Pdf;
    return std::nullopt;
}

WriteResult SaveSheetFigure(const TFeuilleModele& sheet, const std::filesystem::path& path, VectorFormat format) {
    const QByteArray bytes = format == VectorFormat::Svg ? SvgOf(sheet) : PdfOf(sheet);
    // An empty result counts as a failure, and no file is written.
    if (bytes.isEmpty()) return {WriteReason::Failed, Fr("Le dessin n'a pas pu être fait.")};
    return WriteFileAtomically(path, [&](std::ostream& out) {
        out.write(bytes.constData(), bytes.size());
        // The stream's state after the write decides whether the atomic write succeeds.
        return static_cast<bool>(out);
    });
}

WriteResult SaveSheetAs(const TFeuilleModele& sheet, const std::filesystem::path& path) {
    if (const auto format = VectorFormatForPath(path)) return SaveSheetFigure(sheet, path, *format);
    return SaveSheetPicture(sheet, path);
}

} // namespace tavorix
