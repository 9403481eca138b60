#include "enzymes/background_sites.h"

#include <algorithm>

#include "enzymes/site_scanner.h"

namespace tavorix {
namespace {

constexpr unsigned kTravailleursMax = 4;

} // namespace

RechercheSitesEnFond::RechercheSitesEnFond(std::vector<MoleculeARechercher> molecules)
    : etat_(std::make_unique<Etat>()) {
    etat_->molecules = std::move(molecules);
    // Scanning the sites of a molecule at once or in groups costs about the
    // same (the scan's cost grows with the patterns' total length); groups
    // give progress, a prompt stop and work to share.
    for (std::size_t m = 0; m < etat_->molecules.size(); ++m)
        for (std::size_t first = 0; first < etat_->molecules[m].sites.size(); first += kSitesParEtape)
            etat_->etapes.push_back({m, first, {}});
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    const auto count = static_cast<int>(
        std::max<std::size_t>(1, std::min<std::size_t>({processors, kTravailleursMax, etat_->etapes.size()})));
    etat_->travailleurs.store(count);
    for (int i = 0; i < count; ++i)
        workers_.emplace_back([state = etat_.get()] { Travailler(*state); });
}

RechercheSitesEnFond::~RechercheSitesEnFond() {
    Annuler();
    workers_.clear(); // joins
}

double RechercheSitesEnFond::Avancement() const {
    if (etat_->etapes.empty()) return Termine() ? 1.0 : 0.0;
    return static_cast<double>(etat_->faites.load(std::memory_order_relaxed)) /
           static_cast<double>(etat_->etapes.size());
}

std::vector<std::vector<TTableauEntiers>> RechercheSitesEnFond::Resultats() {
    if (!Termine() || Annulee()) return {};
    return std::move(etat_->resultats);
}

void RechercheSitesEnFond::Travailler(Etat& etat) {
    for (;;) {
        if (etat.arret.load(std::memory_order_relaxed)) break;
        const std::size_t index = etat.suivante.fetch_add(1);
        if (index >= etat.etapes.size()) break;
        Etape& step = etat.etapes[index];
        const MoleculeARechercher& molecule = etat.molecules[step.molecule];
        const std::size_t last = std::min(molecule.sites.size(), step.premier + kSitesParEtape);
        const std::vector<std::string> group(molecule.sites.begin() + static_cast<std::ptrdiff_t>(step.premier),
                                             molecule.sites.begin() + static_cast<std::ptrdiff_t>(last));
        step.trouves = SiteScanner(group, true).Scan(molecule.texte, molecule.circulaire);
        etat.faites.fetch_add(1, std::memory_order_relaxed);
    }
    // The last worker out gathers the steps.
    if (etat.travailleurs.fetch_sub(1, std::memory_order_acq_rel) == 1) Conclure(etat);
}

void RechercheSitesEnFond::Conclure(Etat& etat) {
    if (etat.faites.load() < etat.etapes.size()) {
        etat.annulee.store(true, std::memory_order_release);
    } else {
        etat.resultats.resize(etat.molecules.size());
        for (Etape& step : etat.etapes) // in molecule order, then site order
            for (TTableauEntiers& positions : step.trouves)
                etat.resultats[step.molecule].push_back(std::move(positions));
    }
    etat.termine.store(true, std::memory_order_release);
}

} // namespace tavorix
