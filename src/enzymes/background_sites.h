#pragma once
// Site searches of many enzymes on several molecules, run on worker threads
// that own copies of the texts and the sites, so the window that asked stays
// usable (and the molecules may change meanwhile). Each molecule is scanned
// once for all its sites, as AddEnzymes scans it; the scan is cut into steps of
// consecutive starts, which the workers (one per processor, at most four) take
// in turn, and progress and cancelling act between steps.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/enzyme_records.h"
#include "enzymes/site_scanner.h"

namespace tavorix {

struct MoleculeToSearch {
    std::string texte;
    bool circulaire = false;
    std::vector<std::string> sites;
};

class BackgroundSiteSearch {
public:
    explicit BackgroundSiteSearch(std::vector<MoleculeToSearch> molecules);
    // Cancels and waits for the steps under way.
    ~BackgroundSiteSearch();
    BackgroundSiteSearch(const BackgroundSiteSearch&) = delete;
    BackgroundSiteSearch& operator=(const BackgroundSiteSearch&) = delete;

    bool Finished() const { return etat_->termine.load(std::memory_order_acquire); }
    // From 0 to 1.
    double Progress() const;
    void Cancel() { etat_->arret.store(true, std::memory_order_relaxed); }
    bool Cancelled() const { return etat_->annulee.load(std::memory_order_acquire); }
    // Once Finished() and not cancelled: [molecule][site], the positions of
    // both strands in the order of PosSites (by absolute value, the stored
    // strand first at equal values).
    std::vector<std::vector<TTableauEntiers>> Results();

    // Starts of one molecule scanned in one step.
    static constexpr std::size_t kStartsPerStep = std::size_t{1} << 20;

private:
    struct Etape {
        std::size_t molecule = 0;
        std::size_t premier = 0; // first start of the step
        std::size_t fin = 0;     // one past its last start
        std::vector<TTableauEntiers> trouves;
    };
    struct Etat {
        std::vector<MoleculeToSearch> molecules;
        std::vector<std::shared_ptr<const SiteScanner>> scanners; // per molecule
        std::vector<Etape> etapes;
        std::vector<std::size_t> premiereEtape;                // per molecule
        std::vector<std::atomic<std::size_t>> etapesRestantes; // per molecule
        std::vector<std::vector<TTableauEntiers>> resultats;
        std::atomic<std::size_t> suivante{0};
        std::atomic<std::size_t> faites{0};
        std::atomic<int> travailleurs{0};
        std::atomic<bool> arret{false};
        std::atomic<bool> termine{false};
        std::atomic<bool> annulee{false};
    };
    static void Travailler(Etat& etat);
    // The sites of a molecule whose steps are all done.
    static void Rassembler(Etat& etat, std::size_t molecule);
    static void Conclure(Etat& etat);

    std::unique_ptr<Etat> etat_;
    std::vector<std::jthread> workers_;
};

} // namespace tavorix
