#include "seqwindow/annotation_geometry.h"

#include <algorithm>

namespace tavorix {
namespace {

// Half-open interval of columns; 64-bit so that absurd positions cannot overflow.
struct Span {
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

// Row columns covered before the row is moved, within the row.
std::vector<Span> CoveredRowColumns(const TAnnotation& annotation, const TRowView& view) {
    const std::int64_t u = std::max(view.columnsPerResidue, 1);
    const std::int64_t length = view.rowLength;
    const std::int64_t begin = (static_cast<std::int64_t>(annotation.first) - 1) * u;
    const std::int64_t end = static_cast<std::int64_t>(annotation.last) * u;
    std::vector<Span> spans;
    auto add = [&](std::int64_t first, std::int64_t last) {
        const std::int64_t from = (first - 1) * u;
        const std::int64_t to = last * u;
        if (last >= first) {
            spans.push_back({from, to});
        } else {
            spans.push_back({from, length});
            spans.push_back({0, to});
        }
    };
    // A feature of several parts read from a file shows its parts (the
    // exons of a joined CDS, not its introns) while it lies where read.
    if (annotation.parts.size() > 1 && FeatureOfFile(annotation)) {
        for (const TFeaturePart& part : annotation.parts)
            add(part.first, part.last);
    } else {
        spans.push_back(annotation.last >= annotation.first ? Span{begin, end} : Span{begin, length});
        if (annotation.last < annotation.first) spans.push_back({0, end});
    }
    for (Span& span : spans) {
        span.begin = std::clamp<std::int64_t>(span.begin, 0, length);
        span.end = std::clamp<std::int64_t>(span.end, 0, length);
    }
    return spans;
}

// Positions in the text the display scrolls over. Linear rows are moved;
// circular rows are rotated and followed by their first columns again, so
// that the view wraps round the origin.
std::vector<Span> DisplayedColumns(const std::vector<Span>& covered, const TRowView& view) {
    std::vector<Span> shown;
    const std::int64_t length = view.rowLength;
    if (!view.circularDisplay) {
        for (const Span& span : covered)
            shown.push_back({span.begin + view.shiftColumns, span.end + view.shiftColumns});
        return shown;
    }
    if (length == 0) return shown;
    const std::int64_t rotation = ((view.shiftColumns % length) + length) % length;
    std::vector<Span> rotated;
    for (const Span& span : covered) {
        if (span.end <= span.begin) continue;
        const std::int64_t begin = span.begin + rotation;
        const std::int64_t end = span.end + rotation;
        if (begin >= length) {
            rotated.push_back({begin - length, end - length});
        } else if (end > length) {
            rotated.push_back({begin, length});
            rotated.push_back({0, end - length});
        } else {
            rotated.push_back({begin, end});
        }
    }
    const std::int64_t repeated = std::min<std::int64_t>(view.visibleColumns, length);
    for (const Span& span : rotated) {
        shown.push_back(span);
        if (span.begin < repeated) shown.push_back({span.begin + length, std::min(span.end, repeated) + length});
    }
    return shown;
}

} // namespace

std::vector<TColumnRun> AnnotationColumns(const TAnnotation& annotation, const TRowView& view) {
    std::vector<Span> visible;
    for (const Span& span : DisplayedColumns(CoveredRowColumns(annotation, view), view)) {
        const std::int64_t begin = std::max<std::int64_t>(span.begin - view.scroll, 0);
        const std::int64_t end = std::min<std::int64_t>(span.end - view.scroll, view.visibleColumns);
        if (end > begin) visible.push_back({begin, end});
    }
    std::sort(visible.begin(), visible.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    std::vector<TColumnRun> runs;
    std::int64_t runEnd = -1;
    for (const Span& span : visible) {
        if (!runs.empty() && span.begin <= runEnd) {
            runEnd = std::max(runEnd, span.end);
            runs.back().count = static_cast<std::int32_t>(runEnd - runs.back().first);
            continue;
        }
        runs.push_back({static_cast<std::int32_t>(span.begin), static_cast<std::int32_t>(span.end - span.begin)});
        runEnd = span.end;
    }
    return runs;
}

} // namespace tavorix
