/*
 * Finds restriction sites in several molecules on worker threads. The constructor cuts each
 * molecule's start positions into steps of at most kStartsPerStep. Workers claim steps through one
 * atomic counter. The worker that finishes a molecule's last step merges that molecule's pieces,
 * and the last worker to leave marks the search finished. If a stop left steps undone, it also
 * marks the search cancelled and drops the results.
 */
#include "enzymes/background_sites.h"

#include <algorithm>

namespace tavorix {
namespace {

constexpr unsigned kTravailleursMax = 4;

} // namespace

BackgroundSiteSearch::BackgroundSiteSearch(std::vector<MoleculeToSearch> molecules) : etat_(std::make_unique<Etat>()) {
    etat_->molecules = std::move(molecules);
    const std::size_t count = etat_->molecules.size();
    etat_->etapesRestantes = std::vector<std::atomic<std::size_t>>(count);
    etat_->resultats.resize(count);
    for (std::size_t m = 0; m < count; ++m) {
        const MoleculeToSearch& molecule = etat_->molecules[m];
        // Molecules searched for the same sites (the usual case) share one scanner.
        std::shared_ptr<const SiteScanner> scanner;
        // Reuse is checked only against the previous molecule, so shared site lists must be
        // adjacent.
        if (m > 0 && molecule.sites == etat_->molecules[m - 1].sites)
            scanner = etat_->scanners.back();
        else if (!molecule.sites.empty())
            scanner = std::make_shared<const SiteScanner>(molecule.sites, true);
        etat_->scanners.push_back(scanner);
        etat_->premiereEtape.push_back(etat_->etapes.size());
        // A molecule with no sites gets no steps, only one empty result per site.
        if (!scanner) {
            etat_->resultats[m].resize(molecule.sites.size());
            continue;
        }
        const std::size_t starts = scanner->StartCount(molecule.texte.size(), molecule.circulaire);
        std::size_t first = 0;
        // do-while gives at least one step even with no starts. With 2.5 × kStartsPerStep starts,
        // the ranges are [0, k), [k, 2k) and [2k, 2.5k).
        do {
            const std::size_t end = std::min(starts, first + kStartsPerStep);
            etat_->etapes.push_back({m, first, end, {}});
            first = end;
        } while (first < starts);
        etat_->etapesRestantes[m].store(etat_->etapes.size() - etat_->premiereEtape.back());
    }
    // At least one worker, and never more than the processors, four or the number of steps. The
    // single worker of an empty search still runs Conclure.
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    const auto workers = static_cast<int>(
        std::max<std::size_t>(1, std::min<std::size_t>({processors, kTravailleursMax, etat_->etapes.size()})));
    etat_->travailleurs.store(workers);
    for (int i = 0; i < workers; ++i)
        workers_.emplace_back([state = etat_.get()] { Travailler(*state); });
}

BackgroundSiteSearch::~BackgroundSiteSearch() {
    // The workers are stopped and joined in the body, before the state they point into is
    // destroyed.
    Cancel();
    workers_.clear(); // joins
}

double BackgroundSiteSearch::Progress() const {
    // With no steps, progress jumps from 0 to 1 when the search is finished.
    if (etat_->etapes.empty()) return Finished() ? 1.0 : 0.0;
    return static_cast<double>(etat_->faites.load(std::memory_order_relaxed)) /
           static_cast<double>(etat_->etapes.size());
}

std::vector<std::vector<TTableauEntiers>> BackgroundSiteSearch::Results() {
    // Empty until finished and also after a cancel; the results are moved out to the caller.
    if (!Finished() || Cancelled()) return {};
    return std::move(etat_->resultats);
}

void BackgroundSiteSearch::Travailler(Etat& etat) {
    for (;;) {
        if (etat.arret.load(std::memory_order_relaxed)) break;
        // Each index is handed out once; a worker stops at the first index past the end.
        const std::size_t index = etat.suivante.fetch_add(1);
        if (index >= etat.etapes.size()) break;
        Etape& step = etat.etapes[index];
        const MoleculeToSearch& molecule = etat.molecules[step.molecule];
        step.trouves =
            etat.scanners[step.molecule]->FindSites(molecule.texte, molecule.circulaire, step.premier, step.fin);
        // The worker that ends a molecule's last step gathers its sites.
        if (etat.etapesRestantes[step.molecule].fetch_sub(1, std::memory_order_acq_rel) == 1)
            Rassembler(etat, step.molecule);
        etat.faites.fetch_add(1, std::memory_order_relaxed);
    }
    // The last worker out gathers the steps.
    if (etat.travailleurs.fetch_sub(1, std::memory_order_acq_rel) == 1) Conclure(etat);
}

void BackgroundSiteSearch::Rassembler(Etat& etat, std::size_t molecule) {
    // A molecule's steps are contiguous from its first step, so the loop stops at the first step
    // of another molecule.
    std::vector<std::vector<TTableauEntiers>> pieces;
    for (std::size_t step = etat.premiereEtape[molecule];
         step < etat.etapes.size() && etat.etapes[step].molecule == molecule; ++step)
        pieces.push_back(std::move(etat.etapes[step].trouves));
    etat.resultats[molecule] = SiteScanner::Sites(std::move(pieces));
}

void BackgroundSiteSearch::Conclure(Etat& etat) {
    // Fewer steps done than exist means a stop left work undone, so partial results are thrown
    // away.
    if (etat.faites.load() < etat.etapes.size()) {
        etat.annulee.store(true, std::memory_order_release);
        etat.resultats.clear();
    }
    etat.termine.store(true, std::memory_order_release);
}

} // namespace tavorix
