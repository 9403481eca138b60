#include "drawing/cut_labels.h"

#include <algorithm>
#include <cmath>

#include "drawing/map_primitives.h"

namespace tavorix {
namespace {

constexpr double kGap = 2;        // between a mark's end and its label, pixels
constexpr int kFurthestStep = 40; // how far out a crowded label may go, in steps

struct Direction {
    TPointF tip;
    TPointF outwards; // unit vector
};

double OverlapArea(const TRectF& a, const TRectF& b) {
    const double w = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const double h = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// The box of size w × h whose side nearest the mark lies distance beyond
// the tip, in the direction of u.
TRectF BoxBeyond(const Direction& d, double distance, double w, double h) {
    const double hx = w / 2, hy = h / 2;
    const double reach = distance + hx * std::fabs(d.outwards.x) + hy * std::fabs(d.outwards.y);
    return {d.tip.x + d.outwards.x * reach - hx, d.tip.y + d.outwards.y * reach - hy, w, h};
}

// The box moved inside bounds (it keeps its size when it fits).
TRectF Inside(TRectF box, const TRectI& bounds) {
    box.left =
        std::clamp(box.left, static_cast<double>(bounds.left), std::max<double>(bounds.left, bounds.right - box.width));
    box.top =
        std::clamp(box.top, static_cast<double>(bounds.top), std::max<double>(bounds.top, bounds.bottom - box.height));
    return box;
}

bool Outside(const TRectF& box, const TRectI& bounds) {
    return box.Right() <= bounds.left || box.left >= bounds.right || box.Bottom() <= bounds.top ||
           box.top >= bounds.bottom;
}

double DistanceToSegment(TPointF p, TPointF a, TPointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

std::string CutLabelText(const TCoupEnzR& enzyme, int position) { return enzyme.Nom + " " + std::to_string(position); }

TRectI MapRectLeavingRoomForLabels(const TRectI& area, bool circular, double widest, double lineHeight) {
    // Never more than a quarter of the area on each side: a tiny picture
    // keeps its map and lets its labels crowd.
    const int dx = std::min(static_cast<int>(std::ceil(circular ? widest + kGap : widest / 2)), area.Width() / 4);
    const int dy = circular ? std::min(static_cast<int>(std::ceil(lineHeight + kGap)), area.Height() / 4) : 0;
    return {area.left + dx, area.top + dy, area.right - dx, area.bottom - dy};
}

std::vector<TCutLabel> PlaceCutLabels(const TInFoSequence& sequence, const TRectI& mapRect, const TRectI& bounds,
                                      const TextWidth& width, double lineHeight) {
    std::vector<TCutLabel> labels;
    std::vector<TMapPrimitive> marks;
    for (const TMapPrimitive& p : BuildMapPrimitives(sequence, mapRect))
        if (p.role == MapRole::Cut) marks.push_back(p);
    // The map draws one mark per cut of each shown enzyme, in this order.
    std::size_t next = 0;
    for (std::size_t e = 0; e < sequence.enzymes.size(); ++e) {
        const TCoupEnzR& enzyme = sequence.enzymes[e];
        if (!enzyme.Affichee) continue;
        for (int cut : enzyme.PosCoupures) {
            if (next >= marks.size()) break;
            TCutLabel label;
            label.enzyme = e;
            label.position = cut;
            label.markFrom = marks[next].from;
            label.markTo = marks[next].to;
            label.text = CutLabelText(enzyme, std::abs(cut));
            label.colour = MapLabelColour(enzyme.Couleur);
            labels.push_back(std::move(label));
            ++next;
        }
    }
    // Placed along the molecule, so that crowded neighbours step out in turn.
    std::vector<std::size_t> order(labels.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(labels[a].position) < std::abs(labels[b].position);
    });

    std::vector<TRectF> placed;
    for (std::size_t index : order) {
        TCutLabel& label = labels[index];
        const double w = width(label.text), h = lineHeight;
        std::vector<Direction> sides;
        if (sequence.circular) {
            const double dx = label.markTo.x - label.markFrom.x, dy = label.markTo.y - label.markFrom.y;
            const double length = std::hypot(dx, dy);
            sides.push_back({label.markTo, length > 0 ? TPointF{dx / length, dy / length} : TPointF{0, -1}});
        } else {
            // Above the line first, then below it.
            sides.push_back({label.markFrom, {0, -1}});
            sides.push_back({label.markTo, {0, 1}});
        }
        TRectF best{};
        double leastOverlap = -1;
        bool bestAway = false;
        bool found = false;
        // Candidates by distance from the first place: r steps in all, out
        // from the molecule and along it (either way).
        for (int r = 0; r <= kFurthestStep && !found; ++r) {
            bool anyInside = false;
            for (int out = r; out >= 0 && !found; --out) {
                const int along = r - out;
                for (const Direction& side : sides) {
                    const TPointF u = side.outwards, t{-u.y, u.x};
                    // One step is the label's own thickness in that direction.
                    const double stepOut = w * std::fabs(u.x) + h * std::fabs(u.y);
                    const double stepAlong = w * std::fabs(t.x) + h * std::fabs(t.y);
                    for (int sign : {1, -1}) {
                        if (along == 0 && sign < 0) continue;
                        TRectF free = BoxBeyond(side, kGap + out * stepOut, w, h);
                        free.left += sign * along * stepAlong * t.x;
                        free.top += sign * along * stepAlong * t.y;
                        if (Outside(free, bounds) && r > 0) continue;
                        anyInside = true;
                        const TRectF box = Inside(free, bounds);
                        double overlap = 0;
                        for (const TRectF& other : placed)
                            overlap += OverlapArea(box, other);
                        if (leastOverlap < 0 || overlap < leastOverlap) {
                            leastOverlap = overlap;
                            best = box;
                            bestAway = r > 0;
                        }
                        if (overlap == 0) {
                            found = true;
                            break;
                        }
                    }
                    if (found) break;
                }
            }
            if (!anyInside) break;
        }
        label.box = best;
        label.leader = bestAway;
        placed.push_back(best);
    }
    return labels;
}

std::optional<std::size_t> CutLabelAt(const std::vector<TCutLabel>& labels, TPointF point, double tolerance) {
    std::optional<std::size_t> nearest;
    double nearestDistance = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TCutLabel& label = labels[i];
        const double distance = label.box.Contains(point) ? 0 : DistanceToSegment(point, label.markFrom, label.markTo);
        if (distance > tolerance) continue;
        if (!nearest || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace tavorix
