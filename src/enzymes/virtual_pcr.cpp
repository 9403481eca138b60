/*
 * Finds where two primers anneal on a molecule and the products they amplify. CheckPcrSettings
 * turns the typed settings into a PcrPrimers and reports only the first bad field. RunPcr calls
 * FindSites for each primer on each strand, merges sites that fall in the same place, then pairs
 * each top-strand site with the bottom-strand sites downstream of it. Molecule wraps indices
 * modulo the length, which lets sites and products cross the origin of a ring. ProductSequence,
 * PrimerSiteAnnotation and PcrLane turn a run's products and sites into bases, annotations and a
 * gel lane.
 */
#include "enzymes/virtual_pcr.h"

#include <algorithm>

#include "core/alphabet.h"
#include "core/encoding.h"
#include "enzymes/primer_tm.h"

namespace tavorix {
namespace {

// The last bases of a primer's 3' end that must pair exactly.
constexpr std::size_t kExactThreePrime = 3;

// A view of the top strand. At reduces any non-negative index modulo the length, so on a ring the
// index equal to the length reads base 0 again. On a linear molecule, callers keep indices below
// the length, so the wrap never applies there.
struct Molecule {
    std::string_view top;
    bool circular;
    std::int64_t Length() const { return static_cast<std::int64_t>(top.size()); }
    char At(std::int64_t index) const { return top[static_cast<std::size_t>(index % Length())]; }
};

// Mismatches of pattern against the molecule from start (0-based), or -1 when
// more than allowed or when one falls in [exactFrom, exactTo) of the pattern.
int Mismatches(const Molecule& molecule, std::int64_t start, std::string_view pattern, std::size_t exactFrom,
               std::size_t exactTo, int allowed) {
    // The exact range is checked first, so one mismatch there rejects the site whatever the count
    // elsewhere. The loop below stops as soon as the count passes allowed: with allowed 1, the
    // second mismatch returns -1.
    for (std::size_t k = exactFrom; k < exactTo; ++k)
        if (molecule.At(start + static_cast<std::int64_t>(k)) != pattern[k]) return -1;
    int count = 0;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (k >= exactFrom && k < exactTo) continue;
        if (molecule.At(start + static_cast<std::int64_t>(k)) != pattern[k] && ++count > allowed) return -1;
    }
    return count;
}

void FindSites(const Molecule& molecule, PcrPrimer primer, const std::string& bases, bool topStrand, int allowed,
               std::vector<PrimerSite>& sites) {
    // On the bottom strand the primer appears as its reverse complement on the top strand, so that
    // is the pattern compared.
    const std::string pattern = topStrand ? bases : ReverseComplement(bases);
    const std::int64_t n = static_cast<std::int64_t>(pattern.size());
    const std::int64_t length = molecule.Length();
    if (n > length) return;
    // The 3' end is the pattern's last bases on the top strand, its first on the bottom.
    const std::size_t exactFrom = topStrand ? pattern.size() - kExactThreePrime : 0;
    const std::size_t exactTo = topStrand ? pattern.size() : kExactThreePrime;
    // A ring offers every position as a start, with the pattern wrapping past the end; a linear
    // molecule offers only the starts where the whole pattern fits.
    const std::int64_t starts = molecule.circular ? length : length - n + 1;
    for (std::int64_t i = 0; i < starts; ++i) {
        const int found = Mismatches(molecule, i, pattern, exactFrom, exactTo, allowed);
        // Ends are 1-based: on a ring of 100 bases, a 5-base site found at i 98 gets first 99 and
        // last (98 + 4) % 100 + 1 = 3.
        if (found >= 0) sites.push_back({primer, topStrand, i + 1, (i + n - 1) % length + 1, found});
    }
}

// Counts the bases from first to last round the circle: first 99 and last 3 on a ring of 100 give
// (3 - 99 + 100) % 100 + 1 = 5.
std::int64_t SiteLength(const PrimerSite& site, std::int64_t length) {
    return (site.last - site.first + length) % length + 1;
}

} // namespace

const char* PcrPrimerWord(PcrPrimer primer) { return primer == PcrPrimer::Forward ? "forward" : "reverse"; }

std::string PcrPrimerCaption(PcrPrimer primer) {
    return Fr(primer == PcrPrimer::Forward ? "amorce sens" : "amorce antisens");
}

// Forward is read before reverse, and each check returns at once, so only the first problem is
// reported. mismatches and maxLength are copied into the result only when every check passes.
PcrPrimers CheckPcrSettings(const PcrSettings& settings) {
    PcrPrimers primers;
    for (const PcrPrimer primer : {PcrPrimer::Forward, PcrPrimer::Reverse}) {
        const bool forward = primer == PcrPrimer::Forward;
        PrimerReading read = ReadPrimer(forward ? settings.forward : settings.reverse);
        if (!read.Ok()) {
            primers.reason = forward ? PcrSettingsReason::BadForward : PcrSettingsReason::BadReverse;
            primers.text = PcrPrimerCaption(primer) + " : " + read.text;
            return primers;
        }
        (forward ? primers.forward : primers.reverse) = std::move(read.bases);
    }
    if (settings.mismatches < 0 || settings.mismatches > kPcrMaxMismatches) {
        primers.reason = PcrSettingsReason::BadMismatches;
        primers.text = Fr("nombre de mésappariements hors limites : ") + std::to_string(settings.mismatches) +
                       Fr(" (de 0 à ") + std::to_string(kPcrMaxMismatches) + ")";
        return primers;
    }
    if (settings.maxLength < 1 || settings.maxLength > kPcrMaxLength) {
        primers.reason = PcrSettingsReason::BadMaxLength;
        primers.text = Fr("longueur maximale des produits hors limites : ") + std::to_string(settings.maxLength) +
                       Fr(" (de 1 à ") + std::to_string(kPcrMaxLength) + ")";
        return primers;
    }
    primers.mismatches = settings.mismatches;
    primers.maxLength = settings.maxLength;
    return primers;
}

PcrRun RunPcr(std::string_view top, bool circular, const PcrPrimers& primers) {
    PcrRun run;
    const Molecule molecule{top, circular};
    const std::int64_t length = molecule.Length();
    if (length == 0) return run;
    for (const bool topStrand : {true, false}) {
        std::vector<PrimerSite> strand;
        for (const PcrPrimer primer : {PcrPrimer::Forward, PcrPrimer::Reverse})
            FindSites(molecule, primer, primers.Bases(primer), topStrand, primers.mismatches, strand);
        // Two primers alike anneal at the same sites: each site once, as the forward primer's.
        const auto place = [](const PrimerSite& s) { return std::pair(s.first, s.last); };
        // The sort must be stable so that a forward site stays ahead of a reverse site at the same
        // place, letting unique keep the forward one. Sorting by (first, last) also leaves each
        // strand's sites in position order, which the lower_bound below depends on.
        std::stable_sort(strand.begin(), strand.end(),
                         [&](const PrimerSite& a, const PrimerSite& b) { return place(a) < place(b); });
        strand.erase(std::unique(strand.begin(), strand.end(),
                                 [&](const PrimerSite& a, const PrimerSite& b) { return place(a) == place(b); }),
                     strand.end());
        run.sites.insert(run.sites.end(), strand.begin(), strand.end());
    }
    // Top-strand sites were appended before bottom-strand ones, so the first bottom-strand site
    // splits the list in two.
    const auto bottom =
        std::find_if(run.sites.begin(), run.sites.end(), [](const PrimerSite& s) { return !s.topStrand; });
    const std::vector<PrimerSite> tops(run.sites.begin(), bottom);
    const std::vector<PrimerSite> bottoms(bottom, run.sites.end());
    const std::int64_t longest = circular ? std::min(primers.maxLength, length) : primers.maxLength;

    for (const PrimerSite& t : tops) {
        const std::int64_t topLength = SiteLength(t, length);
        // Bottom sites in the order of their distance downstream of t.
        const auto from = std::lower_bound(bottoms.begin(), bottoms.end(), t.first,
                                           [](const PrimerSite& s, std::int64_t first) { return s.first < first; });
        const std::size_t begin = static_cast<std::size_t>(from - bottoms.begin());
        // A linear molecule looks only at the bottom sites from begin onward. A ring looks at all
        // of them, going past the last back to the first, so offsets keep rising along the loop.
        const std::size_t count = circular ? bottoms.size() : bottoms.size() - begin;
        for (std::size_t k = 0; k < count; ++k) {
            const PrimerSite& b = bottoms[(begin + k) % bottoms.size()];
            // On a linear molecule, a top site at 101..120 (topLength 20) and a bottom site at
            // 401..420 give offset 300 and productLength 300 + 20 = 320, the span 101..420.
            const std::int64_t offset = (b.first - t.first + length) % length;
            const std::int64_t productLength = offset + SiteLength(b, length);
            // Offsets only grow along the loop, so once one passes longest, no later bottom site
            // can give a product.
            if (offset > longest) break;
            // A product must reach past the top primer's 3' end, so it must be longer than the top
            // site. It must also start left of the bottom site, so offset must be above 0. A
            // bottom site at the top site's own position gives nothing.
            if (productLength > longest || productLength <= topLength || offset == 0) continue;
            // Having to add one more product at the limit clears the products, keeps the sites,
            // and ends the run.
            if (run.products.size() == kPcrMaxProducts) {
                run.reason = PcrReason::TooManyProducts;
                run.text = Fr("plus de ") + std::to_string(kPcrMaxProducts) +
                           Fr(" produits : les amorces s'hybrident en trop d'endroits (moins de mésappariements ou "
                              "une longueur maximale plus courte ?)");
                run.products.clear();
                return run;
            }
            run.products.push_back({t.first, b.last, productLength, t.primer, b.primer, t.mismatches + b.mismatches});
        }
    }
    std::sort(run.products.begin(), run.products.end(), [](const PcrProduct& a, const PcrProduct& b) {
        return a.start != b.start ? a.start < b.start : a.length < b.length;
    });
    return run;
}

std::string ProductSequence(std::string_view top, const PcrProduct& product, const PcrPrimers& primers) {
    // The template is read as a ring so that a product crossing the origin continues from base 1.
    // A product on a linear molecule lies inside it, so the wrap never applies.
    const Molecule molecule{top, true};
    std::string bases;
    bases.reserve(static_cast<std::size_t>(product.length));
    for (std::int64_t k = 0; k < product.length; ++k)
        bases.push_back(molecule.At(product.start - 1 + k));
    const std::string& head = primers.Bases(product.atStart);
    const std::string tail = ReverseComplement(primers.Bases(product.atEnd));
    // The head primer overwrites the first bases, cut to the product's length. The tail, the end
    // primer's reverse complement, overwrites the last bases only when it fits whole. Mismatched
    // template bases under either primer thus take the primer's bases.
    std::copy(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(std::min(head.size(), bases.size())),
              bases.begin());
    if (tail.size() <= bases.size())
        std::copy(tail.begin(), tail.end(), bases.end() - static_cast<std::ptrdiff_t>(tail.size()));
    return bases;
}

TAnnotation PrimerSiteAnnotation(const PrimerSite& site) {
    TAnnotation annotation;
    annotation.label = PcrPrimerCaption(site.primer);
    annotation.first = static_cast<std::int32_t>(site.first);
    annotation.last = static_cast<std::int32_t>(site.last);
    annotation.colour = site.primer == PcrPrimer::Forward ? 0xFF00A000 : 0xFFC06000;
    annotation.limits = 1;
    // The arrow follows the strand: a top-strand site primes rightward, a bottom-strand site
    // leftward.
    annotation.arrow = static_cast<std::uint8_t>(site.topStrand ? ArrowKind::Forward : ArrowKind::Backward);
    annotation.showName = 1;
    annotation.shown = 1;
    return annotation;
}

RequestedLane PcrLane(const std::string& name, const std::vector<PcrProduct>& products) {
    RequestedLane lane;
    lane.nom = name;
    for (const PcrProduct& product : products)
        lane.fragments.push_back(product.length);
    return lane;
}

} // namespace tavorix
