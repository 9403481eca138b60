#pragma once
// Site searches of many enzymes on several molecules, run on worker threads
// that own copies of the texts and the sites, so the window that asked stays
// usable (and the molecules may change meanwhile). The work is cut into steps
// of a few dozen sites of one molecule each; the workers (one per processor,
// at most four) take the steps in turn, and progress and cancelling act
// between steps.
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
    // Cancels and waits for the steps under way.
    ~RechercheSitesEnFond();
    RechercheSitesEnFond(const RechercheSitesEnFond&) = delete;
    RechercheSitesEnFond& operator=(const RechercheSitesEnFond&) = delete;

    bool Termine() const { return etat_->termine.load(std::memory_order_acquire); }
    // From 0 to 1.
    double Avancement() const;
    void Annuler() { etat_->arret.store(true, std::memory_order_relaxed); }
    bool Annulee() const { return etat_->annulee.load(std::memory_order_acquire); }
    // Once Termine() and not cancelled: [molecule][site], the positions as
    // ChercherSites gives them (both strands).
    std::vector<std::vector<TTableauEntiers>> Resultats();

    // Sites scanned together in one step.
    static constexpr std::size_t kSitesParEtape = 48;

private:
    struct Etape {
        std::size_t molecule = 0;
        std::size_t premier = 0; // first site of the step
        std::vector<TTableauEntiers> trouves;
    };
    struct Etat {
        std::vector<MoleculeARechercher> molecules;
        std::vector<Etape> etapes;
        std::vector<std::vector<TTableauEntiers>> resultats;
        std::atomic<std::size_t> suivante{0};
        std::atomic<std::size_t> faites{0};
        std::atomic<int> travailleurs{0};
        std::atomic<bool> arret{false};
        std::atomic<bool> termine{false};
        std::atomic<bool> annulee{false};
    };
    static void Travailler(Etat& etat);
    static void Conclure(Etat& etat);

    std::unique_ptr<Etat> etat_;
    std::vector<std::jthread> workers_;
};

} // namespace tavorix
