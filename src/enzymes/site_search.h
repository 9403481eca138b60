#pragma once
// Restriction sites on a DNA sequence: where an enzyme's recognition
// sequence occurs on either strand, and where the enzyme then cuts.
//
// Site positions: +k, the site begins at residue k of the stored strand;
// -k, its reverse complement begins there (the site lies on the
// complementary strand over residues k .. k + length - 1).
// Cut positions: c, the stored strand is cut between residues c and c + 1;
// not brought back into 1..L (cuts outside the site can fall beyond the ends).
#include <string_view>
#include <vector>

#include "core/enzyme_records.h"
#include "core/sequence.h"

namespace tavorix {

// Positions of site in text: stored-strand occurrences increasing, then (both
// strands, site not palindromic) complementary-strand ones increasing. A
// circular text is scanned with its first residues appended, so a site over
// the origin is found once, at its first residue. Letters are compared in
// upper case under the ambiguity codes (a text letter that is itself a code
// matches only the same code or N). An empty site occurs nowhere.
TTableauEntiers ChercherSites(std::string_view text, std::string_view site, bool bothStrands, bool circular);

// Fills enzyme from record: Nom, Site, Coupures, PosSites sorted by absolute
// value (the stored-strand site first at equal values), and PosCoupures, one
// entry per site, or two for an enzyme that also cuts upstream. Returns
// NbCoupures.
int CalculerCoupures(TCoupEnzR& enzyme, const TEnzymeRest& record, std::string_view text, bool bothStrands,
                     bool circular);

// Applies an enzyme to a DNA 5'-3' sequence (its current residues, both
// strands, its own circularity) and keeps the result in its enzyme list when
// it cuts. Returns the index in that list, or -1 (no cut, or not DNA 5'-3').
// An enzyme already in the list by name is not searched again.
int AddEnzyme(TSequenceGen& sequence, const TEnzymeRest& record);

// AddEnzyme for every record in order, with one pass over the residues for
// all the enzymes not yet in the list. Returns each record's index or -1.
std::vector<int> AddEnzymes(TSequenceGen& sequence, const TListeEnz& records);

// AddEnzymes in two halves, for searches run elsewhere (a worker thread):
// the records to search on the sequence (not yet in its list by name; none
// unless DNA 5'-3'), then their sites found (found[i] for toSearch[i]) added
// as AddEnzymes adds them. Returns each record's index or -1.
std::vector<std::size_t> EnzymesARechercher(const TSequenceGen& sequence, const TListeEnz& records);
std::vector<int> AjouterEnzymesTrouvees(TSequenceGen& sequence, const TListeEnz& records,
                                        const std::vector<std::size_t>& toSearch, std::vector<TTableauEntiers> found);

// Fills enzyme as CalculerCoupures does, from site positions already found.
int RemplirCoupures(TCoupEnzR& enzyme, const TEnzymeRest& record, TTableauEntiers sites);

} // namespace tavorix
