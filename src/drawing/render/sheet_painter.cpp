/*
 * Paints the sheet's background and items through a cache of rendered pictures keyed by item id.
 * PictureOf re-renders an item only when its revision differs from the cached one. Paint draws
 * each picture at the item's rounded corner plus the picture's offset. It then drops the entries
 * for items that are no longer on the sheet.
 */
#include "drawing/render/sheet_painter.h"

#include <cmath>
#include <unordered_set>

#include "drawing/render/dessin_renderer.h"
#include "drawing/render/image_buffer.h"
#include "drawing/render/map_painter.h"

namespace tavorix {
namespace {

TSheetPainter::Rendered RenderItem(const TSheetItem& item) {
    const TRectI r = RoundRect(item.frame.rect);
    switch (item.layer->Kind()) {
    case LayerKind::Dessin: {
        TRenderedDessin rendered = RenderDessin(static_cast<const TDessinLayer&>(*item.layer).dessin);
        return {item.revision, std::move(rendered.image), rendered.offset};
    }
    case LayerKind::SequenceMap: {
        // The map picture is grown by the margin on each side and placed at minus the margin, so
        // strokes beyond the rectangle survive. A 200×200 map gives a 360×360 picture.
        QImage image(r.Width() + 2 * kMapPictureMargin, r.Height() + 2 * kMapPictureMargin,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const TRectI at{kMapPictureMargin, kMapPictureMargin, kMapPictureMargin + r.Width(),
                        kMapPictureMargin + r.Height()};
        PaintMap(painter, static_cast<const TSeqGenLayer&>(*item.layer).info, at);
        return {item.revision, image, QPoint(-kMapPictureMargin, -kMapPictureMargin)};
    }
    case LayerKind::Picture: {
        // The picture is scaled once here to the frame's size, at least 1×1, so repaints only copy
        // it.
        const QImage picture = ToQImage(static_cast<const TBitmapLegLayer&>(*item.layer).picture);
        return {item.revision,
                picture.scaled(std::max(r.Width(), 1), std::max(r.Height(), 1), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation),
                QPoint(0, 0)};
    }
    }
    // A kind not handled above yields an empty picture with revision 0.
    return {};
}

} // namespace

const TSheetPainter::Rendered& TSheetPainter::PictureOf(const TSheetItem& item) {
    auto found = cache_.find(item.id);
    // A missing or stale entry is replaced. insert_or_assign returns the entry's iterator in both
    // cases.
    if (found == cache_.end() || found->second.revision != item.revision)
        found = cache_.insert_or_assign(item.id, RenderItem(item)).first;
    return found->second;
}

void TSheetPainter::Paint(QPainter& painter, const TFeuilleModele& sheet) {
    painter.fillRect(0, 0, sheet.SurfaceWidth(), sheet.SurfaceHeight(), QColor::fromRgba(sheet.Background()));
    std::unordered_set<ItemId> present;
    for (const TSheetItem& item : sheet.Items()) {
        present.insert(item.id);
        const Rendered& rendered = PictureOf(item);
        const QPoint corner(static_cast<int>(std::lround(item.frame.rect.left)),
                            static_cast<int>(std::lround(item.frame.rect.top)));
        painter.drawImage(corner + rendered.offset, rendered.image);
    }
    // Pruned after drawing, so the cache holds only the items seen on this paint.
    std::erase_if(cache_, [&](const auto& entry) { return !present.contains(entry.first); });
}

} // namespace tavorix
