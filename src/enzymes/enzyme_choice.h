#pragma once
// The state of the enzyme choice: the full list, the filter, the displayed
// part of the list with its check marks, and the commands that change them.
// The dialog paints this state and forwards clicks to it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enzyme_records.h"
#include "enzymes/cut_count_filter.h"
#include "enzymes/enzyme_file_result.h"
#include "enzymes/enzyme_filter.h"
#include "enzymes/enzyme_search.h"

namespace tavorix {

class ChoixEnzymes {
public:
    // Starts from a full list (the default list), every check mark cleared,
    // filtered with the initial filter.
    explicit ChoixEnzymes(TListeEnz liste = {});

    const TListeEnz& ListeComplete() const { return complete_; }
    const TListeEnz& ListeAffichee() const { return affichee_; }
    const FiltreEnzymes& Filtre() const { return filtre_; }

    // Changes the filter and rebuilds the displayed list, keeping the check
    // marks of the displayed entries in the full list.
    void SetFiltre(const FiltreEnzymes& filtre);
    void BasculerLongueur(std::uint16_t bit);

    // The cut counts of every full-list enzyme in the sequences the dialog
    // was opened for ([enzyme][sequence]), once computed; until then, and
    // for a list of another length, the count filter lets everything pass.
    void SetNombresDeCoupures(std::vector<std::vector<int>> counts);
    bool NombresConnus() const { return !nombres_.empty() && nombres_.size() == complete_.size(); }
    void SetFiltreCoupures(const FiltreCoupures& filtre);
    const FiltreCoupures& FiltreDesCoupures() const { return filtreCoupures_; }
    // Full-list enzymes the filters hide.
    std::size_t Masquees() const { return complete_.size() - affichee_.size(); }

    // Check mark of displayed entry index, mirrored into the full list; the
    // entry becomes the described one.
    void Cocher(std::size_t index, bool coche);
    void ToutCocher(bool coche);

    // The described enzyme: the one last clicked or ticked, until the filters
    // hide it or another list is loaded.
    void Designer(std::size_t index);
    // Its displayed index, when there is one.
    std::optional<std::size_t> IndexDesigne() const;
    const TEnzymeRest* Designee() const;

    // The filters (boxes and cut-count criterion) as one line of text, to be
    // remembered between sessions, and read back: a line that is not one
    // (damaged, from another version) changes nothing and answers false.
    std::string FiltresEnTexte() const;
    bool RestaurerFiltres(std::string_view texte);

    // The checked displayed entries, in list order ("OK", and before saving).
    TListeEnz ListeCochee() const;

    // Replaces the full list by a file's (Seqaid and REBASE records come
    // checked), then filters again.
    EnzymeFileResult Charger(const std::filesystem::path& fichier);

    // "Rechercher...": which displayed enzymes qualify is computed by the
    // caller (RecogniseAtPosition, CutBetween on the displayed list).
    void ApplySearch(const std::vector<bool>& qualifies, EnzymeSearchMode mode);

private:
    void Filtrer();
    void MarquerCochee(std::size_t index, bool coche);

    TListeEnz complete_;
    TListeEnz affichee_;
    std::vector<std::size_t> origine_; // full-list index of each displayed entry
    FiltreEnzymes filtre_;
    std::vector<std::vector<int>> nombres_;
    FiltreCoupures filtreCoupures_;
    std::optional<std::size_t> designee_; // full-list index
};

} // namespace tavorix
