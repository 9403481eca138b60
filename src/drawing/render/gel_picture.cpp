/*
 * Paints a virtual gel onto white paper. The gel area starts 64 pixels from the left and 44 from
 * the top, with 92 pixels per lane and 5 pixels per millimetre of migration. When students are to
 * guess the sizes, a ruler runs down the left side and a 330-pixel semi-log curve panel is added
 * on the right. For example, 3 lanes on an 80 mm gel make the gel 284 × 408 pixels, and the
 * picture 678 × 468 with the curve. Bands and labels share GelGeometry::Y, so a band and its size
 * line up.
 */
#include "drawing/render/gel_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "core/encoding.h"

namespace tavorix {
namespace {

constexpr int kTop = 44; // room for the lane names
constexpr int kBottom = 16;
constexpr int kLeft = 64;      // room for the ladder's sizes or the ruler
constexpr int kLaneWidth = 92; // a band of kBandWidth, its size written after it
constexpr int kBandWidth = 48;
constexpr int kBandHeight = 4;
constexpr double kPixelsPerMm = 5;
constexpr int kCurveWidth = 330;

const QColor kPaper(255, 255, 255);
const QColor kGelColour(34, 38, 54);
const QColor kWellColour(12, 14, 20);
const QColor kGlow(255, 238, 205);
const QColor kGelText(220, 224, 235);

// Strings from the engine are passed through Cp1252ToUtf8 before they become QStrings.
QString Text(const std::string& engineText) { return QString::fromStdString(Cp1252ToUtf8(engineText)); }

QFont SmallFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The colour moves linearly from the gel's colour to the glow: t = 0 gives the gel's colour and t
// = 1 the glow.
QColor BandColour(int count) {
    const double t = Eclat(count);
    return QColor::fromRgbF(kGelColour.redF() + t * (kGlow.redF() - kGelColour.redF()),
                            kGelColour.greenF() + t * (kGlow.greenF() - kGelColour.greenF()),
                            kGelColour.blueF() + t * (kGlow.blueF() - kGelColour.blueF()));
}

// A lane's band starts 8 pixels inside its slot. For example, lane 2 starts at 64 + 184 + 8 = 256.
int LaneLeft(std::size_t lane) { return kLeft + static_cast<int>(lane) * kLaneWidth + 8; }

void DrawLaneName(QPainter& p, const Lane& lane, int left) {
    p.setPen(Qt::black);
    p.setFont(SmallFont(12, true));
    const QRect box(left - 4, 4, kLaneWidth - 8, kTop - 10);
    // Names wider than the 84-pixel box are cut with an ellipsis on the right.
    const QString name = p.fontMetrics().elidedText(Text(lane.nom), Qt::ElideRight, box.width());
    p.drawText(box, Qt::AlignLeft | Qt::AlignBottom, name);
}

// Labels one under the other are written only when they do not overlap.
void DrawSizes(QPainter& p, const Lane& lane, const GelGeometry& g, int x) {
    p.setPen(kGelText);
    p.setFont(SmallFont(10));
    // Starting far above the gel ensures the first label is always written.
    int lastY = -1000;
    for (const Band& band : lane.bandes) {
        const int y = g.Y(band.distanceMm);
        // Labels are 14 pixels tall. A label less than 11 pixels (2.2 mm) below the last one
        // written is skipped.
        if (y - lastY < 11) continue;
        lastY = y;
        QString label = QString::number(band.taille);
        if (band.nombre > 1) label += QStringLiteral(" ×%1").arg(band.nombre);
        p.drawText(QRect(x + 4, y - 7, kLaneWidth - kBandWidth - 8, 14), Qt::AlignLeft | Qt::AlignVCenter, label);
    }
}

void DrawRuler(QPainter& p, const Gel& gel, const GelGeometry& g) {
    p.setPen(Qt::black);
    p.setFont(SmallFont(9));
    const int x = kLeft - 4;
    for (int mm = 0; mm <= static_cast<int>(gel.modele.longueurMm); ++mm) {
        const int y = g.Y(mm);
        // Ticks are 10 pixels long every 10 mm, which also get a number, 6 pixels every 5 mm, and
        // 3 pixels otherwise. For example, 15 mm gets 6.
        const int tick = mm % 10 == 0 ? 10 : mm % 5 == 0 ? 6 : 3;
        p.drawLine(x - tick, y, x, y);
        if (mm % 10 == 0)
            p.drawText(QRect(x - 44, y - 6, 30, 12), Qt::AlignRight | Qt::AlignVCenter, QString::number(mm));
    }
}

void DrawLane(QPainter& p, const Lane& lane, std::size_t index, const GelGeometry& g, bool deviner) {
    const int left = LaneLeft(index);
    DrawLaneName(p, lane, left);
    p.fillRect(left, g.top + 2, kBandWidth, 5, kWellColour);
    for (const Band& band : lane.bandes)
        p.fillRect(left, g.Y(band.distanceMm) - kBandHeight / 2, kBandWidth, kBandHeight, BandColour(band.nombre));
    // The ladder's sizes are always written. A sample's sizes are hidden when students must find
    // them.
    if (lane.echelle || !deviner) DrawSizes(p, lane, g, left + kBandWidth);
}

// The semi-log standard curve: log size against distance, the ladder's
// points and the fitted straight line.
void DrawCurve(QPainter& p, const Gel& gel, QRect area) {
    // The first lane is taken as the ladder. RenderGelPicture calls this only when the gel has
    // lanes.
    const Lane& ladder = gel.pistes.front();
    const CalibrationCurve curve = FitCalibrationCurve(ladder);
    const QRect plot = area.adjusted(58, 30, -14, -40);
    // The size axis runs from half the smallest model size to twice the largest, on a log scale.
    // For example, sizes 100 to 10000 give log10 bounds of 1.70 and 4.30.
    const double low = std::log10(static_cast<double>(gel.modele.tailleMin) / 2);
    const double high = std::log10(static_cast<double>(gel.modele.tailleMax) * 2);
    auto x = [&](double mm) { return plot.left() + mm / gel.modele.longueurMm * plot.width(); };
    auto y = [&](double size) { return plot.bottom() - (std::log10(size) - low) / (high - low) * plot.height(); };

    p.setFont(SmallFont(11, true));
    p.setPen(Qt::black);
    p.drawText(QRect(area.left(), area.top() + 4, area.width(), 20), Qt::AlignHCenter,
               QStringLiteral("Courbe étalon (semi-logarithmique)"));
    p.setFont(SmallFont(9));
    // Grid: every decade and its multiples, and every 10 mm.
    for (int decade = static_cast<int>(std::floor(low)); decade <= static_cast<int>(std::ceil(high)); ++decade) {
        for (int m = 1; m <= 9; ++m) {
            const double size = m * std::pow(10.0, decade);
            if (std::log10(size) < low || std::log10(size) > high) continue;
            p.setPen(QPen(m == 1 ? QColor(150, 150, 150) : QColor(220, 220, 220), 1));
            p.drawLine(QPointF(plot.left(), y(size)), QPointF(plot.right(), y(size)));
            if (m == 1 || m == 2 || m == 5) {
                p.setPen(Qt::black);
                p.drawText(QRectF(plot.left() - 52, y(size) - 6, 48, 12), Qt::AlignRight | Qt::AlignVCenter,
                           QString::number(size, 'f', 0));
            }
        }
    }
    for (int mm = 0; mm <= static_cast<int>(gel.modele.longueurMm); mm += 10) {
        p.setPen(QColor(220, 220, 220));
        p.drawLine(QPointF(x(mm), plot.top()), QPointF(x(mm), plot.bottom()));
        p.setPen(Qt::black);
        p.drawText(QRectF(x(mm) - 15, plot.bottom() + 3, 30, 12), Qt::AlignHCenter, QString::number(mm));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(plot);
    p.drawText(QRect(plot.left(), plot.bottom() + 18, plot.width(), 14), Qt::AlignHCenter,
               QStringLiteral("distance de migration (mm)"));
    p.save();
    // The axis title is drawn rotated a quarter turn about a point 10 pixels inside the panel,
    // level with the plot's middle.
    p.translate(area.left() + 10, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-60, -6, 120, 14), Qt::AlignHCenter, QStringLiteral("taille (pb)"));
    p.restore();

    // Antialiasing starts only here, so the grid and frame stay sharp one-pixel lines.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 190), 1.5));
    // The fitted line runs from the size estimated at 0 mm to the size estimated at the gel's full
    // length.
    p.drawLine(QPointF(x(0), y(curve.EstimatedSize(0))),
               QPointF(x(gel.modele.longueurMm), y(curve.EstimatedSize(gel.modele.longueurMm))));
    p.setBrush(QColor(190, 0, 0));
    p.setPen(Qt::NoPen);
    for (const Band& point : curve.points)
        p.drawEllipse(QPointF(x(point.distanceMm), y(static_cast<double>(point.taille))), 3, 3);
}

} // namespace

// Converts a distance to pixels and rounds. For example, 12.3 mm gives 44 + lround(61.5) = 44 + 62
// = 106.
int GelGeometry::Y(double distanceMm) const { return top + static_cast<int>(std::lround(distanceMm * pixelsPerMm)); }

// Every gel gets the same geometry: the top is 44 pixels and the scale is 5 pixels per millimetre.
GelGeometry GeometryOfGel(const Gel&) { return {kTop, kPixelsPerMm}; }

QImage RenderGelPicture(const Gel& gel, const GelPictureOptions& options) {
    const GelGeometry g = GeometryOfGel(gel);
    // The gel area is 8 pixels taller than its length, which leaves room for the last bands below
    // the end.
    const int gelHeight = static_cast<int>(std::lround(gel.modele.longueurMm * kPixelsPerMm)) + 8;
    const int gelWidth = static_cast<int>(gel.pistes.size()) * kLaneWidth + 8;
    const bool curve = options.deviner && !gel.pistes.empty();
    QImage picture(kLeft + gelWidth + (curve ? kCurveWidth : 8), kTop + gelHeight + kBottom, QImage::Format_ARGB32);
    picture.fill(kPaper);
    QPainter p(&picture);
    p.fillRect(kLeft, kTop, gelWidth, gelHeight, kGelColour);
    // The ruler is drawn only in the mode where students must find the sizes.
    if (options.deviner) DrawRuler(p, gel, g);
    for (std::size_t lane = 0; lane < gel.pistes.size(); ++lane)
        DrawLane(p, gel.pistes[lane], lane, g, options.deviner);
    if (curve) DrawCurve(p, gel, QRect(kLeft + gelWidth + 8, kTop - 20, kCurveWidth - 8, gelHeight + 20));
    return picture;
}

} // namespace tavorix
