#pragma once
// A flat snapshot of one sequence, handed to the drawing sheet.
#include <cstdint>
#include <string>
#include <vector>

#include "core/comparaison.h"
#include "core/enzyme_records.h"
#include "core/records.h"
#include "core/sequence_type.h"

namespace tavorix {

class TSequenceGen;

struct TInFoSequence {
    SequenceType type = SequenceType::Dna5to3;
    std::vector<TAnnotation> annotations;
    std::string name;
    std::string chainId;
    std::int32_t length = 0; // residues of the current residues
    std::uint32_t colour = 0xFFFF0000;
    bool showName = false;
    bool circular = false;
    std::string description;
    std::vector<TEdit> edits;
    std::vector<TCoupEnzR> enzymes;
    TComparaison comparison;

    static TInFoSequence From(const TSequenceGen& sequence);
};

} // namespace tavorix
