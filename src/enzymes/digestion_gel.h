#pragma once
// The digestion window's combined digestion and gel: the entry "Toutes les
// enzymes cochées" of its enzyme box digests with every chosen enzyme at
// once, and the "Gel" tab has one lane per sequence of the window.
#include <string>
#include <vector>

#include "enzymes/digestion_view.h"
#include "enzymes/gel.h"

namespace tavorix {

// The entry after the enzymes in the enzyme box (Windows-1252).
std::string AllEnzymesEntry();

// The "Infos" lines of the current sequence cut by every chosen enzyme.
std::vector<std::string> AllEnzymesInfo(const DigestionView& vue);

// One lane per sequence of the window, named after it: the lengths of its
// fragments by the current enzyme, or by all the enzymes together; the
// whole molecule when nothing cuts it.
std::vector<RequestedLane> DigestionLanes(const DigestionView& vue, bool toutes);

} // namespace tavorix
