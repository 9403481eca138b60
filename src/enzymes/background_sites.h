#pragma once
// Site searches of many enzymes on several molecules, run on a worker thread
// that owns copies of the texts and the sites, so the window that asked stays
// usable (and the molecules may change meanwhile). The work is cut into steps
// of a few dozen sites each: progress and cancelling act between steps.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/enzyme_records.h"

namespace tavorix {

struct MoleculeARechercher {
    std::string texte;
    bool circulaire = false;
    std::vector<std::string> sites;
};

class RechercheSitesEnFond {
public:
    explicit RechercheSitesEnFond(std::vector<MoleculeARechercher> molecules);
    // Cancels and waits for the current step.
    ~RechercheSitesEnFond();
    RechercheSitesEnFond(const RechercheSitesEnFond&) = delete;
    RechercheSitesEnFond& operator=(const RechercheSitesEnFond&) = delete;

    bool Termine() const { return etat_->termine.load(std::memory_order_acquire); }
    // From 0 to 1.
    double Avancement() const;
    void Annuler() { worker_.request_stop(); }
    bool Annulee() const { return etat_->annulee.load(std::memory_order_acquire); }
    // Once Termine() and not cancelled: [molecule][site], the positions as
    // ChercherSites gives them (both strands).
    std::vector<std::vector<TTableauEntiers>> Resultats();

    // Sites scanned together in one step.
    static constexpr std::size_t kSitesParEtape = 48;

private:
    struct Etat {
        std::vector<MoleculeARechercher> molecules;
        std::vector<std::vector<TTableauEntiers>> resultats;
        std::size_t etapes = 0;
        std::atomic<std::size_t> faites{0};
        std::atomic<bool> termine{false};
        std::atomic<bool> annulee{false};
    };
    static void Travailler(std::stop_token stop, Etat& etat);

    std::unique_ptr<Etat> etat_;
    std::jthread worker_;
};

} // namespace tavorix
