#pragma once
// The location of a feature in a GenBank or EMBL feature table
// ("complement(join(12..80,<200..>260))") reduced to the one stretch an
// annotation can hold: from its lowest to its highest position, or, on a
// circular molecule, across the origin when its parts run over it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/outcome.h"
#include "core/records.h"

namespace tavorix {

enum class FeatureStrand { Forward, Reverse, None };

struct FeatureSpan {
    std::int32_t first = 0; // 1-based, inclusive
    std::int32_t last = 0;  // inclusive; below first when the stretch crosses the origin
    FeatureStrand strand = FeatureStrand::Forward;
};

enum class FeatureLocationReason {
    Read,
    NotALocation,    // text that is no location
    OtherEntry,      // only parts on other entries
    OutsideSequence, // a position outside 1..length
};

// text: why the location was refused (Windows-1252). span is set when Ok().
struct [[nodiscard]] FeatureLocationResult : Outcome<FeatureLocationReason> {
    std::optional<FeatureSpan> span;
    std::vector<TFeaturePart> parts; // the stretches on this sequence, in the location's order
};

// Reads a location of a sequence of the given length. Parts on other entries
// ("J00194.1:100..202") are passed over; a location made only of them, a
// position outside 1..length, or text that is no location is refused.
// Positions without a strand (protein records) get FeatureStrand::None when
// nucleic is false. Of "one-of(1888,1901)" the first position is taken. The
// parts of a trans-spliced feature (whose parts come from separate
// transcripts) never run across the origin.
FeatureLocationResult ParseFeatureLocation(std::string_view text, std::int64_t length, bool circular, bool nucleic,
                                           bool transSpliced = false);

} // namespace tavorix
