/*
 * Finds restriction sites with SiteScanner and turns them into cut positions on the stored strand,
 * keeping each enzyme that cuts in a sequence's enzyme list. AddEnzymes runs in two steps that can
 * also be called apart: EnzymesARechercher picks the records to search, one scanner then covers
 * all their sites in a single pass, and AjouterEnzymesTrouvees fills each enzyme through
 * RemplirCoupures. RemplirCoupures sorts the sites and derives the cuts from them in that same
 * order. toSearch and found must come from the same selection, because found[k] is matched to
 * toSearch[k].
 */
#include "enzymes/site_search.h"

#include <algorithm>
#include <cstdlib>

#include "core/memory_hint.h"
#include "enzymes/cut_descriptor.h"
#include "enzymes/site_scanner.h"

namespace tavorix {
namespace {

// Increasing absolute value; at equal values the stored-strand site first.
bool SiteOrder(std::int32_t a, std::int32_t b) {
    // The values are widened to 64 bits before abs, so INT32_MIN does not overflow. With a=5 and
    // b=-5 the absolute values are equal and a > b, so +5 comes before -5. With a=-3 and b=5, 3 <
    // 5 puts -3 first.
    const std::int64_t absA = std::abs(std::int64_t{a}), absB = std::abs(std::int64_t{b});
    return absA != absB ? absA < absB : a > b;
}

void SortSites(TTableauEntiers& sites) {
    // The scanner gives them in this order already; ChercherSites leaves two
    // sorted runs (stored strand, then complementary).
    if (std::is_sorted(sites.begin(), sites.end(), SiteOrder)) return;
    // This points at the first negative position, or at end when there is none, which leaves a
    // single run.
    const auto complementary = std::find_if(sites.begin(), sites.end(), [](std::int32_t p) { return p < 0; });
    // inplace_merge needs both runs sorted under SiteOrder; any other order falls back to a full
    // sort. For example [2, 9, -4, -7] merges to [2, -4, -7, 9].
    if (std::is_sorted(complementary, sites.end(), SiteOrder) &&
        std::is_sorted(sites.begin(), complementary, SiteOrder))
        std::inplace_merge(sites.begin(), complementary, sites.end(), SiteOrder);
    else
        std::sort(sites.begin(), sites.end(), SiteOrder);
}

// Example: site +10 with top 3 gives 12, a cut between residues 12 and 13. Site -10 with length 6
// and bottom 2 gives 10 + 6 - 2 - 1 = 13.
std::int32_t CutOnStoredStrand(std::int32_t site, std::int32_t top, std::int32_t bottom, std::int32_t length) {
    // On the complementary strand the enzyme's bottom-strand cut is the one
    // that falls on the stored strand.
    return site > 0 ? site + top - 1 : -site + length - bottom - 1;
}

} // namespace

TTableauEntiers ChercherSites(std::string_view text, std::string_view site, bool bothStrands, bool circular) {
    return SiteScanner({std::string(site)}, bothStrands).Scan(text, circular).front();
}

// sites is taken by value, so callers can move their array in.
int RemplirCoupures(TCoupEnzR& enzyme, const TEnzymeRest& record, TTableauEntiers sites) {
    enzyme.Nom = record.Nom;
    enzyme.Site = record.Site;
    enzyme.Coupures = DescripteurCoupures(record);
    // The sites are sorted before the cuts are built, so PosCoupures follows PosSites: one cut per
    // site, or the second cut right after the first cut of the same site.
    SortSites(sites);
    enzyme.PosSites = std::move(sites);

    const TCoupures& cuts = enzyme.Coupures;
    enzyme.PosCoupures.clear();
    enzyme.PosCoupures.reserve(enzyme.PosSites.size() * (cuts.DeuxCoupures ? 2 : 1));
    PrepareSpareRoom(enzyme.PosCoupures);
    for (std::int32_t site : enzyme.PosSites) {
        enzyme.PosCoupures.push_back(CutOnStoredStrand(site, cuts.Coupe1Haut, cuts.Coupe1Bas, cuts.Longueur));
        if (cuts.DeuxCoupures)
            enzyme.PosCoupures.push_back(CutOnStoredStrand(site, cuts.Coupe2Haut, cuts.Coupe2Bas, cuts.Longueur));
    }
    // NbCoupures always equals the size of PosCoupures, so it is 0 when no site was found.
    enzyme.NbCoupures = static_cast<std::int32_t>(enzyme.PosCoupures.size());
    return enzyme.NbCoupures;
}

int CalculerCoupures(TCoupEnzR& enzyme, const TEnzymeRest& record, std::string_view text, bool bothStrands,
                     bool circular) {
    return RemplirCoupures(enzyme, record, ChercherSites(text, record.Site, bothStrands, circular));
}

int AddEnzyme(TSequenceGen& sequence, const TEnzymeRest& record) {
    // front() is this record's index, because the result has one entry per record.
    return AddEnzymes(sequence, TListeEnz{record}).front();
}

std::vector<int> AddEnzymes(TSequenceGen& sequence, const TListeEnz& records) {
    const std::vector<std::size_t> toSearch = EnzymesARechercher(sequence, records);
    std::vector<std::string> sites;
    for (std::size_t i : toSearch)
        sites.push_back(records[i].Site);
    std::vector<TTableauEntiers> found;
    if (!toSearch.empty()) {
        // Unedited residues are scanned where they are, not copied.
        const SiteScanner scanner(sites, true);
        found = sequence.edits.empty() ? scanner.ScanSorted(sequence.residues, sequence.circular)
                                       : scanner.ScanSorted(sequence.CurrentResidues(), sequence.circular);
    }
    // found stays empty when there is nothing to search; AjouterEnzymesTrouvees then skips every
    // record through its size check.
    return AjouterEnzymesTrouvees(sequence, records, toSearch, std::move(found));
}

std::vector<std::size_t> EnzymesARechercher(const TSequenceGen& sequence, const TListeEnz& records) {
    std::vector<std::size_t> toSearch;
    // A sequence that is not DNA 5'-3' gets an empty list, so nothing is scanned.
    if (sequence.Type() != SequenceType::Dna5to3) return toSearch;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (sequence.FindEnzyme(records[i].Nom) < 0) toSearch.push_back(i);
    return toSearch;
}

std::vector<int> AjouterEnzymesTrouvees(TSequenceGen& sequence, const TListeEnz& records,
                                        const std::vector<std::size_t>& toSearch, std::vector<TTableauEntiers> found) {
    // Every record starts at -1, which is kept for anything skipped below.
    std::vector<int> indexes(records.size(), -1);
    if (sequence.Type() != SequenceType::Dna5to3) return indexes;
    std::size_t next = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A name met earlier in this list is found again here, as one call at a time would.
        indexes[i] = sequence.FindEnzyme(records[i].Nom);
        // toSearch must hold increasing indexes, as EnzymesARechercher gives them, so that a
        // single cursor can walk it alongside i.
        const bool searched = next < toSearch.size() && toSearch[next] == i;
        if (searched) ++next;
        // Skipped cases: the record is already present (possibly added earlier in this loop), it
        // was not selected, or found has no entry for it.
        if (indexes[i] >= 0 || !searched || next - 1 >= found.size()) continue;
        TCoupEnzR enzyme;
        // An enzyme with no cut is not kept, and its index stays at the -1 returned by FindEnzyme.
        if (RemplirCoupures(enzyme, records[i], std::move(found[next - 1])) == 0) continue;
        sequence.enzymes.push_back(std::move(enzyme));
        // The push_back put the enzyme in the last slot.
        indexes[i] = sequence.EnzymeCount() - 1;
    }
    return indexes;
}

} // namespace tavorix
