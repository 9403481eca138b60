/*
 * Answers the search dialog's two questions for every record: whether one of its sites covers a
 * position, or whether one of its cuts falls between two positions. Each call scans the text once
 * for all the sites through SiteScanner, so found[i] belongs to records[i]. ApplySearch then
 * merges the per-record answers into the check states. EnzymeSearchFields keeps the dialog's a, b
 * and p between 1 and the current maximum.
 */
#include "enzymes/enzyme_search.h"

#include <algorithm>
#include <cstdlib>

#include "core/encoding.h"
#include "enzymes/cut_descriptor.h"
#include "enzymes/site_scanner.h"

namespace tavorix {
namespace {

// Sites are pushed in record order; the index pairing in the callers depends on it.
std::vector<TTableauEntiers> SitesOf(const TListeEnz& records, std::string_view text, bool circular) {
    std::vector<std::string> sites;
    for (const TEnzymeRest& record : records)
        sites.push_back(record.Site);
    return SiteScanner(sites, true).Scan(text, circular);
}

// Position brought into 1..length on a circular molecule.
std::int64_t Fold(std::int64_t position, std::int64_t length) {
    // C++ % keeps the dividend's sign, hence adding length before the second modulo: with length
    // 100, position 0 folds to 100 and position 101 folds to 1.
    return ((position - 1) % length + length) % length + 1;
}

bool Covers(std::int32_t site, std::size_t siteLength, std::int64_t position, std::int64_t length, bool circular) {
    // The site's sign is dropped; only its magnitude gives the first residue.
    const std::int64_t first = std::abs(std::int64_t{site});
    std::int64_t offset = position - first;
    // Folding lets a site over the origin count: with length 100, a 6-base site at 98 covers
    // position 2, since the offset -96 folds to 4, which is below 6.
    if (circular) offset = ((offset % length) + length) % length;
    return offset >= 0 && offset < static_cast<std::int64_t>(siteLength);
}

bool CutBetween(std::int64_t cut, std::int64_t length, bool circular, int a, int b) {
    // The length check avoids a modulo by zero on an empty text; a linear text keeps cuts outside
    // 1..length, which then never fall between a and b.
    if (circular && length > 0) cut = Fold(cut, length);
    return cut >= a && cut <= b;
}

} // namespace

std::vector<bool> RecogniseAtPosition(const TListeEnz& records, std::string_view text, bool circular, int position) {
    const std::vector<TTableauEntiers> found = SitesOf(records, text, circular);
    const auto length = static_cast<std::int64_t>(text.size());
    std::vector<bool> result(records.size(), false);
    for (std::size_t i = 0; i < records.size(); ++i)
        result[i] = std::any_of(found[i].begin(), found[i].end(), [&](std::int32_t site) {
            return Covers(site, records[i].Site.size(), position, length, circular);
        });
    return result;
}

std::vector<bool> CutBetween(const TListeEnz& records, std::string_view text, bool circular, int a, int b) {
    const std::vector<TTableauEntiers> found = SitesOf(records, text, circular);
    const auto length = static_cast<std::int64_t>(text.size());
    std::vector<bool> result(records.size(), false);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TCoupures cuts = DescripteurCoupures(records[i]);
        // MarchesCoupure expands each site into its cut steps; a top or a bottom cut inside [a, b]
        // is enough to mark the record.
        for (std::int32_t site : found[i])
            for (const MarcheCoupure& step : MarchesCoupure(site, cuts))
                if (CutBetween(step.haut, length, circular, a, b) || CutBetween(step.bas, length, circular, a, b))
                    result[i] = true;
    }
    return result;
}

std::string CutPositionExplanation() {
    return Fr("Une coupure à la position c passe entre les bases c et c + 1, comme dans la fenêtre de digestion ; "
              "une enzyme est retenue quand elle coupe l'un des brins à une position comprise entre les deux "
              "positions données, bornes incluses (de 546 à 546 : les enzymes qui coupent entre les bases 546 et "
              "547).");
}

void ApplySearch(std::vector<bool>& coches, const std::vector<bool>& qualifies, EnzymeSearchMode mode) {
    // Only the common length is walked; any extra check states stay as they were.
    for (std::size_t i = 0; i < coches.size() && i < qualifies.size(); ++i) {
        switch (mode) {
        case EnzymeSearchMode::Replace:
            coches[i] = qualifies[i];
            break;
        case EnzymeSearchMode::Add:
            coches[i] = coches[i] || qualifies[i];
            break;
        case EnzymeSearchMode::ChooseAmong:
            coches[i] = coches[i] && qualifies[i];
            break;
        case EnzymeSearchMode::Remove:
            coches[i] = coches[i] && !qualifies[i];
            break;
        }
    }
}

// The upper bound is raised to low when needed, since std::clamp requires lo <= hi.
int EnzymeSearchFields::Clamp(int value, int low) const { return std::clamp(value, low, std::max(low, maximum_)); }

void EnzymeSearchFields::SetA(int value) {
    a_ = Clamp(value, 1);
    // Raising a drags b along: with a = 10 and b = 5, b becomes 10.
    b_ = std::max(b_, a_);
}

// b is not compared with a here, so typing "150" while a = 20 can pass through 1 and 15;
// FinishEditing restores b >= a.
void EnzymeSearchFields::SetB(int value) { b_ = Clamp(value, 1); }

void EnzymeSearchFields::FinishEditing() { b_ = std::max(b_, a_); }

void EnzymeSearchFields::SetP(int value) { p_ = Clamp(value, 1); }

void EnzymeSearchFields::ChooseSequence(int length) {
    // A length of 0 still gives a maximum of 1; the fields are only lowered to fit, never raised.
    maximum_ = std::max(1, length);
    a_ = std::min(a_, maximum_);
    b_ = std::min(b_, maximum_);
    p_ = std::min(p_, maximum_);
}

} // namespace tavorix
