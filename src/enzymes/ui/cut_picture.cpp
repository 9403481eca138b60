/*
 * Paints an enzyme's cut picture: the top strand in blue with its site in green, the bottom strand
 * in red with its site in magenta, and red steps along which the strands are cut.
 * PeindreImageCoupure does all the painting and returns the rectangle the picture uses.
 * ImageCoupureRognee paints on a bitmap and crops it to that rectangle. TImageCoupure keeps a copy
 * of the record, repaints through the same function, and gives the text form of the picture as its
 * accessible description.
 */
#include "enzymes/ui/cut_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>

#include "enzymes/enzyme_description.h"
#include "ui_common/qt_text.h"
#include "ui_common/sequence_font.h"

namespace tavorix {
namespace {

constexpr QRgb kBleu = qRgb(0, 0, 255);
constexpr QRgb kVert = qRgb(0, 160, 0);
constexpr QRgb kRouge = qRgb(255, 0, 0);
constexpr QRgb kMagenta = qRgb(255, 0, 255);

// One strand: the outer parts in one colour, the site in another.
void DrawStrand(QPainter& painter, const std::string& text, int first, int length, QPoint origin, QRgb outer,
                QRgb site) {
    const QFontMetrics metrics(painter.font());
    const QString line = ToQString(text);
    int x = origin.x();
    // Splits at first and first + length; for "ACGTACGT" with first 2 and length 3 the parts are
    // "AC", "GTA" and "CGT". Each part starts where the last one's advance ended, so the three
    // parts join up.
    const std::array<std::pair<QString, QRgb>, 3> parts = {
        {{line.left(first), outer}, {line.mid(first, length), site}, {line.mid(first + length), outer}}};
    for (const auto& [part, colour] : parts) {
        painter.setPen(QColor(colour));
        painter.drawText(x, origin.y() + metrics.ascent(), part);
        x += metrics.horizontalAdvance(part);
    }
}

} // namespace

QRect PeindreImageCoupure(QPainter& painter, const TEnzymeRest& record, QSize size) {
    // The area is whitened first, so a record of length zero leaves a blank picture and an empty
    // rectangle.
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (record.Longueur == 0) return {};
    painter.setFont(SequenceFont());
    const QFontMetrics metrics(painter.font());
    const ImageCoupure image = ImageDeCoupure(record);
    const QString top = ToQString(image.haut);
    const int width = metrics.horizontalAdvance(top), line = metrics.height();
    const int left = (size.width() - width) / 2;
    // Each strand sits a quarter of the free height from its edge. Height 90 and a 15-pixel line
    // give a free height of 60, topY 15 and bottomY 60; the steps cross at y 45 and end at 75.
    const int freeHeight = size.height() - 2 * line;
    const int topY = freeHeight / 4, bottomY = size.height() - freeHeight / 4 - line;
    DrawStrand(painter, image.haut, image.debutSite, image.longueurSite, {left, topY}, kBleu, kVert);
    DrawStrand(painter, image.bas, image.debutSite, image.longueurSite, {left, bottomY}, kRouge, kMagenta);

    // xOf(k) is the boundary after the first k characters of the top strand, one pixel to the
    // right. A step runs down from the top strand to the middle at the top cut, across to the
    // bottom cut, and down through the bottom strand.
    const auto xOf = [&](int k) { return left + metrics.horizontalAdvance(top.left(k)) + 1; };
    const auto step = [&](int t, int u) {
        painter.drawLine(xOf(t), topY, xOf(t), size.height() / 2);
        painter.drawLine(xOf(t), size.height() / 2, xOf(u), size.height() / 2);
        painter.drawLine(xOf(u), size.height() / 2, xOf(u), bottomY + line);
    };
    painter.setPen(QPen(QColor(kRouge), 2));
    step(image.coupeHaut, image.coupeBas);
    // A second step is drawn only when the geometry has upstream cuts.
    if (image.amont) step(image.coupeHautAmont, image.coupeBasAmont);
    // The strands' box grown by 2 pixels on each side, kept inside the painted area.
    return QRect(left, topY, width, bottomY + line - topY).adjusted(-2, -2, 2, 2) & QRect(QPoint(0, 0), size);
}

QImage ImageCoupureRognee(const TEnzymeRest& record, QSize size) {
    QImage picture(size, QImage::Format_ARGB32);
    QPainter painter(&picture);
    const QRect useful = PeindreImageCoupure(painter, record, size);
    painter.end();
    // An empty useful rectangle gives a null image, not a blank one.
    return useful.isEmpty() ? QImage() : picture.copy(useful);
}

TImageCoupure::TImageCoupure(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImageCoupure"));
    setMinimumSize(260, 90);
    setAccessibleName(QStringLiteral("Image du mode de coupure"));
}

void TImageCoupure::SetEnzyme(const TEnzymeRest& record) {
    record_ = record;
    QStringList lines;
    for (const std::string& line : ImageEnTexte(ImageDeCoupure(record)))
        lines << ToQString(line);
    // A record of length zero gets an empty description, matching its blank picture.
    setAccessibleDescription(record.Longueur == 0 ? QString() : lines.join(QLatin1Char('\n')));
    update();
}

void TImageCoupure::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PeindreImageCoupure(painter, record_, size());
}

} // namespace tavorix
