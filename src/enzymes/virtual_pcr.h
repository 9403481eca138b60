#pragma once
// Virtual PCR: where two primers anneal on a DNA molecule and the products
// they amplify.
//
// A primer (5' to 3') anneals where it reads on one strand with at most N
// mismatches, none in its last three bases at the 3' end. Either primer may
// anneal on either strand. A site where the primer reads on the top strand
// primes rightward; one where it reads on the bottom strand (its reverse
// complement on the top strand) primes leftward. A product runs from the 5'
// end of a top-strand site to the 5' end of a bottom-strand site downstream,
// extends past both primers' 3' ends, and is at most the maximum length long;
// on a circular molecule it may cross the origin (its length counted round the
// circle, never more than the molecule). Primers facing away from each other
// thus amplify nothing on a linear molecule, and on a ring only the long way
// round, as in inverse PCR.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/outcome.h"
#include "core/records.h"
#include "enzymes/gel.h"

namespace tavorix {

enum class PcrPrimer { Forward, Reverse };
// "forward", "reverse": the names of the command line's table.
const char* PcrPrimerWord(PcrPrimer primer);
// "amorce sens", "amorce antisens" (Windows-1252).
std::string PcrPrimerCaption(PcrPrimer primer);

// What the user gives, from the window's fields or the command line.
struct PcrSettings {
    std::string forward; // Windows-1252, as typed
    std::string reverse;
    int mismatches = 0;
    std::int64_t maxLength = 10000;
};
inline constexpr int kPcrMaxMismatches = 5;
inline constexpr std::int64_t kPcrMaxLength = 1000000;
inline constexpr std::size_t kPcrMaxProducts = 10000;

enum class PcrSettingsReason { Ready, BadForward, BadReverse, BadMismatches, BadMaxLength };
// The settings checked once: the primers' bases (upper case) and the limits.
struct PcrPrimers : Outcome<PcrSettingsReason> {
    std::string forward;
    std::string reverse;
    int mismatches = 0;
    std::int64_t maxLength = 10000;
    const std::string& Bases(PcrPrimer primer) const { return primer == PcrPrimer::Forward ? forward : reverse; }
};
PcrPrimers CheckPcrSettings(const PcrSettings& settings);

// Where a primer anneals. first and last are the site's ends on the top
// strand, 1-based (last < first when it crosses the origin of a ring).
struct PrimerSite {
    PcrPrimer primer = PcrPrimer::Forward;
    bool topStrand = true;
    std::int64_t first = 0;
    std::int64_t last = 0;
    int mismatches = 0;
    bool operator==(const PrimerSite&) const = default;
};

// start and end are 1-based on the top strand (start > end across the origin).
struct PcrProduct {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t length = 0;
    PcrPrimer atStart = PcrPrimer::Forward; // the primer whose top-strand site begins the product
    PcrPrimer atEnd = PcrPrimer::Reverse;   // the primer whose bottom-strand site ends it
    int mismatches = 0;                     // of both sites together
    bool operator==(const PcrProduct&) const = default;
};

enum class PcrReason { Done, TooManyProducts };
struct PcrRun : Outcome<PcrReason> {
    std::vector<PrimerSite> sites;    // top strand first, each in position order
    std::vector<PcrProduct> products; // by start, then length
};

// top: the molecule's top strand (upper case) read 5' to 3'. More than
// kPcrMaxProducts products stop the run with TooManyProducts and its text.
PcrRun RunPcr(std::string_view top, bool circular, const PcrPrimers& primers);

// The product's bases: the template's between its ends, with the primers' own
// bases over their sites (the reverse complement at the end).
std::string ProductSequence(std::string_view top, const PcrProduct& product, const PcrPrimers& primers);

// A primer site as an annotation of the molecule: named after the primer,
// its arrow pointing the way it primes.
TAnnotation PrimerSiteAnnotation(const PrimerSite& site);

// The products as a gel lane named after the molecule.
RequestedLane PcrLane(const std::string& name, const std::vector<PcrProduct>& products);

} // namespace tavorix
