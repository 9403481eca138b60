/*
 * Keeps the full enzyme list complete_ as the master copy of check marks, with a filtered copy
 * affichee_ and origine_ mapping each displayed entry back to its full-list index. Every change of
 * filter, cut counts or list goes through Filtrer, which first writes the displayed marks back and
 * then rebuilds the display. Tick changes go through MarquerCochee, which updates both copies at
 * once. The described enzyme is kept as a full-list index, so it survives refiltering for as long
 * as it stays shown.
 */
#include "enzymes/enzyme_choice.h"

#include <algorithm>
#include <sstream>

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
    // When the filter fails AuMoinsUnParGroupe, the display stays empty, although the marks were
    // already written back.
    if (!filtre_.AuMoinsUnParGroupe()) return;
    for (std::size_t i = 0; i < complete_.size(); ++i) {
        if (!PasseFiltre(complete_[i], filtre_)) continue;
        // nombres_[i] is enzyme i's row of counts, used only when its length matches the full
        // list.
        if (NombresConnus() && !filtreCoupures_.Passe(nombres_[i])) continue;
        affichee_.push_back(complete_[i]);
        origine_.push_back(i);
    }
    // A description of an enzyme the filters hide would describe nothing shown.
    if (designee_ && !IndexDesigne()) designee_.reset();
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
    MarquerCochee(index, coche);
    Designer(index);
}

void ChoixEnzymes::MarquerCochee(std::size_t index, bool coche) {
    affichee_[index].Cochee = coche ? 1 : 0;
    complete_[origine_[index]].Cochee = affichee_[index].Cochee;
}

void ChoixEnzymes::ToutCocher(bool coche) {
    for (std::size_t i = 0; i < affichee_.size(); ++i)
        MarquerCochee(i, coche);
}

void ChoixEnzymes::Designer(std::size_t index) {
    if (index < affichee_.size()) designee_ = origine_[index];
}

std::optional<std::size_t> ChoixEnzymes::IndexDesigne() const {
    if (!designee_) return std::nullopt;
    // Linear search: a described enzyme that the filters now hide gives no index.
    const auto found = std::find(origine_.begin(), origine_.end(), *designee_);
    if (found == origine_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - origine_.begin());
}

const TEnzymeRest* ChoixEnzymes::Designee() const {
    const std::optional<std::size_t> index = IndexDesigne();
    return index ? &affichee_[*index] : nullptr;
}

std::string ChoixEnzymes::FiltresEnTexte() const {
    std::ostringstream out;
    out << filtre_.masqueLongueur << ' ' << filtre_.bouts << ' ' << filtre_.emplacement << ' ' << filtre_.palindrome
        << ' ' << static_cast<int>(filtreCoupures_.critere) << ' ' << filtreCoupures_.auPlus;
    return out.str();
}

bool ChoixEnzymes::RestaurerFiltres(std::string_view texte) {
    std::istringstream in{std::string(texte)};
    long longueur = 0, bouts = 0, emplacement = 0, palindrome = 0, critere = 0, auPlus = 0;
    // Exactly six integers are required, and a seventh token makes the call fail. Every range is
    // checked before any field changes, so a rejected line leaves the filters untouched.
    if (!(in >> longueur >> bouts >> emplacement >> palindrome >> critere >> auPlus)) return false;
    std::string reste;
    if (in >> reste) return false;
    const auto within = [](long value, long high) { return value >= 0 && value <= high; };
    if (!within(longueur, 63) || !within(bouts, 7) || !within(emplacement, 3) || !within(palindrome, 3) ||
        !within(critere, static_cast<long>(CritereCoupures::Jamais)) || !within(auPlus, kAuPlusMaximum))
        return false;
    filtre_ = {static_cast<std::uint16_t>(longueur), static_cast<int>(bouts), static_cast<int>(emplacement),
               static_cast<int>(palindrome)};
    filtreCoupures_ = {static_cast<CritereCoupures>(critere), static_cast<int>(auPlus)};
    Filtrer();
    return true;
}

TListeEnz ChoixEnzymes::ListeCochee() const {
    TListeEnz checked;
    // Read from the displayed list, so checked enzymes the filters hide are left out.
    for (const TEnzymeRest& record : affichee_)
        if (record.Cochee) checked.push_back(record);
    return checked;
}

EnzymeFileResult ChoixEnzymes::Charger(const std::filesystem::path& fichier) {
    TListeEnz loaded;
    EnzymeFileResult result = LireListeEnzymes(fichier, loaded, 1);
    // A failed load keeps whatever the reader produced, as long as it produced something.
    if (result.Ok() || !loaded.empty()) {
        complete_ = std::move(loaded);
        nombres_.clear(); // they counted the previous list
        designee_.reset();
        // The old displayed entries are cleared before Filtrer so its write-back does not apply
        // the old origine_ indices to the new list.
        affichee_.clear();
        origine_.clear();
        Filtrer();
    }
    return result;
}

void ChoixEnzymes::ApplySearch(const std::vector<bool>& qualifies, EnzymeSearchMode mode) {
    std::vector<bool> coches;
    for (const TEnzymeRest& record : affichee_)
        coches.push_back(record.Cochee != 0);
    // qualifies is indexed by displayed entry. The helper rewrites the mark vector, and each mark
    // is then mirrored into both lists.
    tavorix::ApplySearch(coches, qualifies, mode);
    for (std::size_t i = 0; i < coches.size(); ++i)
        MarquerCochee(i, coches[i]);
}

} // namespace tavorix
