/*
 * Computes what the virtual PCR window shows: the primer Tm lines, the product table, the gel
 * lanes and the primer-site annotations. Run is the only method that changes stored state; it
 * keeps the molecules, the checked primers, the primer sites of each molecule and every product
 * tagged with its molecule index. The accessors read only that state, so they reflect the last
 * Run. TmLines instead reads settings and conditions afresh on each call.
 */
#include "enzymes/pcr_view.h"

#include <cstdio>

#include "core/encoding.h"

namespace tavorix {
namespace {

std::string Percent(double value) {
    char text[32];
    // Formats one decimal, then turns the point into a comma: 52.5 gives "52,5 %".
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string result = text;
    for (char& c : result)
        if (c == '.') c = ',';
    return result + " %";
}

std::string Primers(PcrPrimer atStart, PcrPrimer atEnd) {
    return PcrPrimerCaption(atStart) + " / " + PcrPrimerCaption(atEnd);
}

} // namespace

std::vector<std::string> PcrView::TmLines() const {
    std::vector<std::string> lines;
    for (const PcrPrimer primer : {PcrPrimer::Forward, PcrPrimer::Reverse}) {
        std::string caption = PcrPrimerCaption(primer);
        caption[0] = 'A';
        const PrimerReading read = ReadPrimer(primer == PcrPrimer::Forward ? settings.forward : settings.reverse);
        if (!read.Ok()) {
            lines.push_back(caption + " : " + read.text);
            continue;
        }
        const std::string& bases = read.bases;
        lines.push_back(caption + " : " + std::to_string(bases.size()) + Fr(" bases, GC ") + Percent(GcPercent(bases)) +
                        (SelfComplementary(bases) ? Fr(", autocomplémentaire") : std::string()));
        // Conditions are checked for each primer. When they are invalid, only the
        // nearest-neighbour value is replaced by the reason, because the Wallace estimate uses no
        // conditions.
        const Outcome<TmConditionsReason> conditionsOk = CheckTmConditions(conditions);
        const std::string nn =
            conditionsOk.Ok() ? FrenchCelsius(NearestNeighbourTm(bases, conditions)) : conditionsOk.text;
        lines.push_back(Fr("    Tm plus proches voisins : ") + nn + Fr(" ; Tm Wallace : ") +
                        FrenchCelsius(WallaceTm(bases)));
    }
    // The formula lines are added even when no primer reads, and they use the default strand term.
    lines.push_back(TmFormulaText(TmMethod::NearestNeighbour, conditions));
    lines.push_back(TmFormulaText(TmMethod::Wallace, conditions));
    return lines;
}

Outcome<PcrSettingsReason> PcrView::Run(std::vector<PcrTemplate> molecules) {
    molecules_ = std::move(molecules);
    // Previous results are cleared first, so a failure below leaves nothing stale.
    sites_.assign(molecules_.size(), {});
    products_.clear();
    primers_ = CheckPcrSettings(settings);
    if (!primers_.Ok()) {
        summary_ = primers_.text;
        return {primers_.reason, primers_.text};
    }
    for (std::size_t m = 0; m < molecules_.size(); ++m) {
        PcrRun run = RunPcr(molecules_[m].top, molecules_[m].circular, primers_);
        if (!run.Ok()) {
            // One molecule's failure discards the products and sites of the molecules already run,
            // so the table is never partial.
            sites_.assign(molecules_.size(), {});
            products_.clear();
            summary_ = molecules_[m].name + " : " + run.text;
            return {PcrSettingsReason::Ready, summary_};
        }
        sites_[m] = std::move(run.sites);
        for (const PcrProduct& product : run.products)
            products_.push_back({m, product});
    }
    const std::size_t n = products_.size();
    // 0 gives "aucun produit", 1 gives "1 produit", and 3 gives "3 produits".
    summary_ = n == 0 ? Fr("aucun produit") : std::to_string(n) + (n == 1 ? Fr(" produit") : Fr(" produits"));
    return {};
}

std::vector<std::string> PcrView::Headers() {
    return {Fr("Séquence"), Fr("Début"), Fr("Fin"), Fr("Longueur (pb)"), Fr("Amorces (début / fin)")};
}

std::vector<std::string> PcrView::Cells(std::size_t index) const {
    // at() throws std::out_of_range for a bad index; p.molecule is always an index that Run took
    // from molecules_.
    const Product& p = products_.at(index);
    return {molecules_[p.molecule].name, std::to_string(p.product.start), std::to_string(p.product.end),
            std::to_string(p.product.length), Primers(p.product.atStart, p.product.atEnd)};
}

std::string PcrView::Bases(std::size_t index) const {
    const Product& p = products_.at(index);
    // Uses the primers checked by the last Run, not the current settings.
    return ProductSequence(molecules_[p.molecule].top, p.product, primers_);
}

std::vector<RequestedLane> PcrView::GelLanes() const {
    std::vector<RequestedLane> lanes;
    // Lanes follow molecule order, and a molecule with no product gets no lane.
    for (std::size_t m = 0; m < molecules_.size(); ++m) {
        std::vector<PcrProduct> own;
        for (const Product& p : products_)
            if (p.molecule == m) own.push_back(p.product);
        if (!own.empty()) lanes.push_back(PcrLane("PCR " + molecules_[m].name, own));
    }
    return lanes;
}

std::vector<PcrView::RowAnnotation> PcrView::SiteAnnotations() const {
    std::vector<RowAnnotation> annotations;
    // sites_ has one entry per molecule after every Run, including a failed one.
    for (std::size_t m = 0; m < molecules_.size(); ++m)
        for (const PrimerSite& site : sites_[m])
            annotations.push_back({molecules_[m].row, PrimerSiteAnnotation(site)});
    return annotations;
}

} // namespace tavorix
