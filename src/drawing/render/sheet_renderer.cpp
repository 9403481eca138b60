/*
 * Paints the whole sheet on any painter without a cache: the background first, then each item in
 * order. Drawings go as vector strokes on non-image devices and as rendered pictures on images.
 * Maps are painted straight into their rounded rectangle. Pictures are scaled into their rectangle
 * by the painter. ComposeSheet and SaveSheetPicture run this same path into an ARGB picture.
 */
#include "drawing/render/sheet_renderer.h"

#include <QPainter>

#include <cmath>

#include "drawing/picture_files.h"
#include "drawing/render/dessin_renderer.h"
#include "drawing/render/dessin_vector.h"
#include "drawing/render/image_buffer.h"
#include "drawing/render/label_renderer.h"
#include "drawing/render/map_painter.h"

namespace tavorix {
namespace {

void PaintItem(QPainter& painter, const TSheetItem& item) {
    const TRectF& rect = item.frame.rect;
    switch (item.layer->Kind()) {
    case LayerKind::Dessin: {
        const TDessin& dessin = static_cast<const TDessinLayer&>(*item.layer).dessin;
        // A vector figure keeps lines, shapes and texts as strokes, fills and text.
        const bool vector = painter.device() && painter.device()->devType() != QInternal::Image;
        if (vector) {
            PaintDessinVector(painter, dessin, QPointF(std::lround(rect.left), std::lround(rect.top)));
            break;
        }
        const TRenderedDessin rendered = RenderDessin(dessin);
        // The rendered picture's offset is counted from the item's rounded top-left corner.
        const QPoint at(static_cast<int>(std::lround(rect.left)) + rendered.offset.x(),
                        static_cast<int>(std::lround(rect.top)) + rendered.offset.y());
        painter.drawImage(at, rendered.image);
        break;
    }
    case LayerKind::SequenceMap:
        PaintMap(painter, static_cast<const TSeqGenLayer&>(*item.layer).info, RoundRect(rect));
        break;
    case LayerKind::Picture: {
        const TRectI r = RoundRect(rect);
        painter.drawImage(QRect(r.left, r.top, r.Width(), r.Height()),
                          ToQImage(static_cast<const TBitmapLegLayer&>(*item.layer).picture));
        break;
    }
    }
}

} // namespace

void PaintSheet(QPainter& painter, const TFeuilleModele& sheet) {
    painter.fillRect(0, 0, sheet.SurfaceWidth(), sheet.SurfaceHeight(), QColor::fromRgba(sheet.Background()));
    // Makes drawImage scale picture layers into their rectangles smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const TSheetItem& item : sheet.Items())
        PaintItem(painter, item);
}

QImage ComposeSheet(const TFeuilleModele& sheet) {
    QImage image(sheet.SurfaceWidth(), sheet.SurfaceHeight(), QImage::Format_ARGB32);
    image.fill(QColor::fromRgba(sheet.Background()));
    QPainter painter(&image);
    PaintSheet(painter, sheet);
    return image;
}

WriteResult SaveSheetPicture(const TFeuilleModele& sheet, const std::filesystem::path& path) {
    return SavePicture(path, ToPixelBuffer(ComposeSheet(sheet)));
}

TextMeasure LabelMeasure() {
    // Wraps MeasureLabel as the TextMeasure callable the sheet takes.
    return [](const TDessin& text) { return MeasureLabel(text); };
}

} // namespace tavorix
