#pragma once
// The picture of an enzyme's cut: its site on both strands with the cuts
// drawn as red steps, painted from the engine's geometry (ImageDeCoupure).
#include <QImage>
#include <QRect>
#include <QWidget>

#include "core/enzyme_records.h"

class QPainter;

namespace tavorix {

// Paints the picture centred in a rectangle of that size; returns its useful
// rectangle (the text's bounding box grown by 2 pixels, kept inside).
QRect PeindreImageCoupure(QPainter& painter, const TEnzymeRest& record, QSize size);
// The picture on a bitmap of that size, cut down to its useful rectangle
// (what "l'image du mode de coupure" copies).
QImage ImageCoupureRognee(const TEnzymeRest& record, QSize size);

class TImageCoupure : public QWidget {
    Q_OBJECT
public:
    explicit TImageCoupure(QWidget* parent);
    void SetEnzyme(const TEnzymeRest& record);
    const TEnzymeRest& Enzyme() const { return record_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TEnzymeRest record_;
};

} // namespace tavorix
