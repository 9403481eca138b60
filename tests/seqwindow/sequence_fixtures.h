#pragma once
// Small sequences for the sequence window's tests.
#include <memory>
#include <string>

#include "core/sequence.h"

namespace tavorix::test {

inline TSequenceGen MakeSequence(const std::string& name, const std::string& residues,
                                 SequenceType type = SequenceType::Dna5to3, bool circular = false) {
    TSequenceGen sequence;
    sequence.name = name;
    sequence.residues = residues;
    sequence.SetType(type);
    sequence.circular = circular;
    return sequence;
}

// For tests that need each sequence at one address, as a window keeps them.
inline std::unique_ptr<TSequenceGen> MakeOwnedSequence(const std::string& name, const std::string& residues,
                                                       SequenceType type = SequenceType::Dna5to3,
                                                       bool circular = false) {
    return std::make_unique<TSequenceGen>(MakeSequence(name, residues, type, circular));
}

} // namespace tavorix::test
