#pragma once
// The two cut counts computed in the background: the digestion window's
// table (its results stay in the sequences, as FillTable leaves them)
// and the enzyme choice's count of cuts of every enzyme on the sequences the
// dialog was opened for.
#include <vector>

#include "core/enzyme_records.h"
#include "core/sequence.h"
#include "enzymes/background_sites.h"
#include "enzymes/digestion.h"

namespace tavorix {

// The searches FillTable would run: per sequence, the enzymes not yet
// applied to it.
struct PreparationTableau {
    std::vector<std::vector<std::size_t>> aChercher; // per sequence, enzyme indexes
    std::vector<MoleculeToSearch> molecules;
};
PreparationTableau PreparerTableau(const std::vector<TSequenceGen*>& sequences, const TListeEnz& enzymes);
// Adds the sites found to the sequences and gives the table FillTable gives.
TableauCoupures TerminerTableau(const std::vector<TSequenceGen*>& sequences, const TListeEnz& enzymes,
                                const PreparationTableau& preparation, std::vector<std::vector<TTableauEntiers>> found);

// Every enzyme of the list on every sequence (sequences not DNA 5'-3' get no
// site); counts[enzyme][sequence] as the table counts them.
std::vector<MoleculeToSearch> MoleculesAComptabiliser(const std::vector<const TSequenceGen*>& sequences,
                                                      const TListeEnz& enzymes);
std::vector<std::vector<int>> NombresDeCoupures(const TListeEnz& enzymes,
                                                const std::vector<std::vector<TTableauEntiers>>& found);

} // namespace tavorix
