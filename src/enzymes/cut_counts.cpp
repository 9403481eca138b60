/*
 * Splits two cut counts into three phases: preparation on the calling thread, a background site
 * search over MoleculeToSearch entries, and a finishing step. PreparerTableau and
 * MoleculesAComptabiliser add one molecule per sequence, in order, so the results line up with the
 * sequences by index. TerminerTableau hands each sequence's found sites to AjouterEnzymesTrouvees
 * and builds the table from the resulting enzyme indexes. NombresDeCoupures turns found sites into
 * counts without touching any sequence.
 */
#include "enzymes/cut_counts.h"

#include "enzymes/cut_descriptor.h"
#include "enzymes/site_search.h"

namespace tavorix {

PreparationTableau PreparerTableau(const std::vector<TSequenceGen*>& sequences, const TListeEnz& enzymes) {
    PreparationTableau preparation;
    for (const TSequenceGen* sequence : sequences) {
        // Both lists get an entry for every sequence, even when no enzyme remains to search,
        // keeping index s aligned; such a molecule stays empty.
        std::vector<std::size_t>& indexes = preparation.aChercher.emplace_back(EnzymesARechercher(*sequence, enzymes));
        MoleculeToSearch& molecule = preparation.molecules.emplace_back();
        if (indexes.empty()) continue;
        molecule.texte = sequence->CurrentResidues();
        molecule.circulaire = sequence->circular;
        for (std::size_t i : indexes)
            molecule.sites.push_back(enzymes[i].Site);
    }
    return preparation;
}

TableauCoupures TerminerTableau(const std::vector<TSequenceGen*>& sequences, const TListeEnz& enzymes,
                                const PreparationTableau& preparation,
                                std::vector<std::vector<TTableauEntiers>> found) {
    TableauCoupures tableau;
    for (const TEnzymeRest& enzyme : enzymes)
        tableau.enzymes.push_back(enzyme.Nom);
    // Pads with empty lists when fewer rows came back than there are sequences, so found[s] is
    // always valid below.
    found.resize(sequences.size());
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        TSequenceGen& sequence = *sequences[s];
        tableau.sequences.push_back(sequence.name);
        std::vector<int>& row = tableau.nombres.emplace_back();
        // found is taken by value, so each row can be moved into the sequence; a negative index
        // counts as 0 cuts.
        for (int index : AjouterEnzymesTrouvees(sequence, enzymes, preparation.aChercher[s], std::move(found[s])))
            row.push_back(index < 0 ? 0 : static_cast<int>(sequence.enzymes[index].PosCoupures.size()));
    }
    return tableau;
}

std::vector<MoleculeToSearch> MoleculesAComptabiliser(const std::vector<const TSequenceGen*>& sequences,
                                                      const TListeEnz& enzymes) {
    std::vector<MoleculeToSearch> molecules;
    for (const TSequenceGen* sequence : sequences) {
        MoleculeToSearch& molecule = molecules.emplace_back();
        // A sequence that is not DNA 5'-3' keeps an empty molecule, so its results row is empty
        // and its counts stay 0.
        if (sequence->Type() != SequenceType::Dna5to3) continue;
        molecule.texte = sequence->CurrentResidues();
        molecule.circulaire = sequence->circular;
        for (const TEnzymeRest& enzyme : enzymes)
            molecule.sites.push_back(enzyme.Site);
    }
    return molecules;
}

std::vector<std::vector<int>> NombresDeCoupures(const TListeEnz& enzymes,
                                                const std::vector<std::vector<TTableauEntiers>>& found) {
    // Indexed [enzyme][sequence], the transpose of TableauCoupures::nombres.
    std::vector<std::vector<int>> counts(enzymes.size(), std::vector<int>(found.size(), 0));
    for (std::size_t e = 0; e < enzymes.size(); ++e) {
        // Each site of an enzyme that also cuts upstream gives two cuts: 3 sites count 6.
        const int perSite = DescripteurCoupures(enzymes[e]).DeuxCoupures ? 2 : 1;
        for (std::size_t s = 0; s < found.size(); ++s)
            if (e < found[s].size()) counts[e][s] = static_cast<int>(found[s][e].size()) * perSite;
    }
    return counts;
}

} // namespace tavorix
