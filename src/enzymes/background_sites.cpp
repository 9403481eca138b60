#include "enzymes/background_sites.h"

#include "enzymes/site_scanner.h"

namespace tavorix {

RechercheSitesEnFond::RechercheSitesEnFond(std::vector<MoleculeARechercher> molecules)
    : etat_(std::make_unique<Etat>()) {
    etat_->molecules = std::move(molecules);
    for (const MoleculeARechercher& molecule : etat_->molecules)
        etat_->etapes += (molecule.sites.size() + kSitesParEtape - 1) / kSitesParEtape;
    worker_ = std::jthread([state = etat_.get()](std::stop_token stop) { Travailler(stop, *state); });
}

RechercheSitesEnFond::~RechercheSitesEnFond() {
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

double RechercheSitesEnFond::Avancement() const {
    if (etat_->etapes == 0) return Termine() ? 1.0 : 0.0;
    return static_cast<double>(etat_->faites.load(std::memory_order_relaxed)) / static_cast<double>(etat_->etapes);
}

std::vector<std::vector<TTableauEntiers>> RechercheSitesEnFond::Resultats() {
    if (!Termine() || Annulee()) return {};
    return std::move(etat_->resultats);
}

void RechercheSitesEnFond::Travailler(std::stop_token stop, Etat& etat) {
    // Scanning all sites of a molecule at once or in groups costs about the
    // same (the scan's cost grows with the patterns' total length); groups
    // give progress and a prompt stop.
    for (const MoleculeARechercher& molecule : etat.molecules) {
        std::vector<TTableauEntiers>& found = etat.resultats.emplace_back();
        for (std::size_t first = 0; first < molecule.sites.size(); first += kSitesParEtape) {
            if (stop.stop_requested()) {
                etat.annulee.store(true, std::memory_order_release);
                etat.termine.store(true, std::memory_order_release);
                return;
            }
            const std::size_t last = std::min(molecule.sites.size(), first + kSitesParEtape);
            const std::vector<std::string> group(molecule.sites.begin() + static_cast<std::ptrdiff_t>(first),
                                                 molecule.sites.begin() + static_cast<std::ptrdiff_t>(last));
            for (TTableauEntiers& positions : SiteScanner(group, true).Scan(molecule.texte, molecule.circulaire))
                found.push_back(std::move(positions));
            etat.faites.fetch_add(1, std::memory_order_relaxed);
        }
    }
    etat.termine.store(true, std::memory_order_release);
}

} // namespace tavorix
