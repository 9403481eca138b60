#pragma once
// The picture of a virtual gel: the ladder lane and the sample lanes under
// their names, each band a bar brighter with its number of fragments. The
// ladder's sizes are written beside it; the sample sizes too, unless the
// picture is made for students to find them ("deviner la taille"): then a
// millimetre ruler runs down the gel and the ladder's semi-log standard curve
// is drawn beside it.
#include <QImage>

#include "enzymes/gel.h"

namespace tavorix {

struct GelPictureOptions {
    bool deviner = false; // hide the sample sizes, show the ruler and the curve
};

QImage RenderGelPicture(const Gel& gel, const GelPictureOptions& options = {});

// Where the bands are drawn: the picture's y of a distance from the wells.
struct GelGeometry {
    int top = 0;
    double pixelsPerMm = 0;
    int Y(double distanceMm) const;
};
GelGeometry GeometryOfGel(const Gel& gel);

} // namespace tavorix
