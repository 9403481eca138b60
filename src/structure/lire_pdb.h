#pragma once
// LirePDB: the protein chains of a PDB entry as sequences, one per chain in
// file order, with the entry's descriptive records as their description.
//
// Residues are read from the ATOM records of the first model only (HETATM,
// TER and every other record are passed over), each residue counted once at
// its first atom; a residue is told from the next by its number and
// insertion code, so "52", "52A" and "53" are three residues. Names that are
// not amino acids (nucleotides, unknown residues) add nothing; a chain left
// without residue gives no sequence.
//
// Columns: the standard fixed columns (residue name 18-20, chain 22, residue
// number 23-26, insertion code 27). Files written with the whole record
// shifted are still read when their first atom is numbered 1: the columns are
// then found from that "1" (residue name 7 columns after it, chain 11, a
// 5-column residue number 12), which gives the standard columns for a
// standard record. Lines too short or with a residue number that does not
// parse are passed over.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/sequence.h"

namespace tavorix {

struct PdbChain {
    TSequenceGen sequence;                    // protein; name "<file>_<chain>" or "<file>" for a blank chain
    std::vector<std::int32_t> residueNumbers; // the entry's number of each residue
};

enum class PdbReadReason {
    Read,       // an entry without protein chain is read too: it gives no chain
    CannotOpen, // missing or not readable
    TooLarge,   // larger than the memory left
    NotText,    // a binary file
    ReadError,  // the system failed while reading
};

// text: why the file could not be read (Windows-1252).
struct [[nodiscard]] PdbReadResult : Outcome<PdbReadReason> {
    std::vector<PdbChain> chains;
};

// Reads an entry from a stream; path is stored in every sequence's PDB file
// field and gives the sequences' names.
PdbReadResult LirePDB(std::istream& in, const std::string& path);
// Reads the entry of a file; an unreadable file gives an error and no chain.
PdbReadResult LirePDB(const std::string& path);

// What batch callers say of an entry that gave no chain (Windows-1252).
std::string NoProteinChainMessage(const std::string& path);

} // namespace tavorix
