// Fuzzes the PDB entry reader.
#include <sstream>

#include "fuzz_input.h"
#include "structure/lire_pdb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(tavorix::fuzz::AsText(data, size))};
    const tavorix::PdbReadResult result = tavorix::LirePDB(in, "f.pdb");
    // Every chain read must hold one residue number per residue; a mismatch aborts, so libFuzzer
    // keeps the input.
    for (const auto& chain : result.chains)
        if (chain.residueNumbers.size() != chain.sequence.residues.size()) tavorix::fuzz::RoundTripLost("numbering");
    return 0;
}
