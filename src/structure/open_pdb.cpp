#include "structure/open_pdb.h"

#include "core/encoding.h"
#include "structure/lire_pdb.h"

namespace tavorix {

bool IsPdbFileName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return extension == ".PDB";
}

PdbOpenResult OpenPdbFile(const std::string& path, bool addMode, TListeMoleculesPDB& molecules,
                          const NewRowFunction& newRow) {
    PdbOpenResult result;
    PdbReadResult read = LirePDB(path);
    if (!read.Ok()) {
        result.error = read.error;
        return result;
    }
    if (read.chains.empty()) return result;

    TRefMoleculePDB molecule;
    molecule.pdbFile = path;
    for (std::size_t i = 0; i < read.chains.size(); ++i) {
        TSequenceGen& row = newRow(i);
        row.Assign(read.chains[i].sequence);
        molecule.AddSequence(&row, std::move(read.chains[i].residueNumbers));
    }
    if (!addMode) molecules.Clear();
    molecules.Add(std::move(molecule));
    result.chainCount = static_cast<int>(read.chains.size());
    result.status = Fr("Fichier PDB : ") + path;
    return result;
}

} // namespace tavorix
