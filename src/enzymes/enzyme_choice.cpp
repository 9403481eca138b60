#include "enzymes/enzyme_choice.h"

#include "enzymes/enzyme_list_files.h"

namespace tavorix {

ChoixEnzymes::ChoixEnzymes(TListeEnz liste) : complete_(std::move(liste)) {
    for (TEnzymeRest& record : complete_)
        record.Cochee = 0;
    Filtrer();
}

void ChoixEnzymes::SetFiltre(const FiltreEnzymes& filtre) {
    filtre_ = filtre;
    Filtrer();
}

void ChoixEnzymes::BasculerLongueur(std::uint16_t bit) {
    filtre_.masqueLongueur ^= bit;
    Filtrer();
}

void ChoixEnzymes::Filtrer() {
    // Entries are tied to the full list by index, so enzymes of the same name
    // (two sites of one REBASE line) keep their own check marks.
    for (std::size_t i = 0; i < affichee_.size(); ++i)
        complete_[origine_[i]].Cochee = affichee_[i].Cochee;
    affichee_.clear();
    origine_.clear();
    if (!filtre_.AuMoinsUnParGroupe()) return;
    for (std::size_t i = 0; i < complete_.size(); ++i) {
        if (!PasseFiltre(complete_[i], filtre_)) continue;
        if (NombresConnus() && !filtreCoupures_.Passe(nombres_[i])) continue;
        affichee_.push_back(complete_[i]);
        origine_.push_back(i);
    }
}

void ChoixEnzymes::SetNombresDeCoupures(std::vector<std::vector<int>> counts) {
    nombres_ = std::move(counts);
    Filtrer();
}

void ChoixEnzymes::SetFiltreCoupures(const FiltreCoupures& filtre) {
    filtreCoupures_ = filtre;
    Filtrer();
}

void ChoixEnzymes::Cocher(std::size_t index, bool coche) {
    if (index >= affichee_.size()) return;
    affichee_[index].Cochee = coche ? 1 : 0;
    complete_[origine_[index]].Cochee = affichee_[index].Cochee;
}

void ChoixEnzymes::ToutCocher(bool coche) {
    for (std::size_t i = 0; i < affichee_.size(); ++i)
        Cocher(i, coche);
}

TListeEnz ChoixEnzymes::ListeCochee() const {
    TListeEnz checked;
    for (const TEnzymeRest& record : affichee_)
        if (record.Cochee) checked.push_back(record);
    return checked;
}

EnzymeFileResult ChoixEnzymes::Charger(const std::filesystem::path& fichier) {
    TListeEnz loaded;
    EnzymeFileResult result = LireListeEnzymes(fichier, loaded, 1);
    // A failed load keeps whatever the reader produced, as long as it produced something.
    if (result || !loaded.empty()) {
        complete_ = std::move(loaded);
        nombres_.clear(); // they counted the previous list
        affichee_.clear();
        origine_.clear();
        Filtrer();
    }
    return result;
}

void ChoixEnzymes::AppliquerRecherche(const std::vector<bool>& qualifies, ModeRecherche mode) {
    std::vector<bool> coches;
    for (const TEnzymeRest& record : affichee_)
        coches.push_back(record.Cochee != 0);
    tavorix::AppliquerRecherche(coches, qualifies, mode);
    for (std::size_t i = 0; i < coches.size(); ++i)
        Cocher(i, coches[i]);
}

} // namespace tavorix
