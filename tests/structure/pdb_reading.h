#pragma once
// Reading PDB text in the structure tests, and the check shared by the
// tables of damaged entries.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "structure/lire_pdb.h"

namespace tavorix::test {

inline PdbReadResult ReadPdbText(const std::string& text, const std::string& path = "/data/entry.pdb") {
    std::istringstream in(text);
    return LirePDB(in, path);
}

// The read succeeded and gave one chain of these residues, or no chain when
// residues is empty.
inline void ExpectReadableResidues(const PdbReadResult& read, const std::string& residues) {
    EXPECT_TRUE(read.Ok());
    if (residues.empty()) {
        EXPECT_TRUE(read.chains.empty());
    } else {
        ASSERT_EQ(read.chains.size(), 1u);
        EXPECT_EQ(read.chains[0].sequence.residues, residues);
    }
}

} // namespace tavorix::test
