/*
 * Fills a snapshot field by field from a sequence, taking the length from its current residues.
 */
#include "core/infosequence.h"

#include "core/sequence.h"

namespace tavorix {

TInFoSequence TInFoSequence::From(const TSequenceGen& sequence) {
    TInFoSequence info;
    info.type = sequence.Type();
    info.annotations = sequence.annotations;
    info.name = sequence.name;
    info.chainId = sequence.chainId;
    info.length = static_cast<std::int32_t>(sequence.CurrentLength());
    info.colour = sequence.colour;
    info.circular = sequence.circular;
    info.description = sequence.description;
    info.edits = sequence.edits;
    info.enzymes.resize(sequence.enzymes.size());
    // Each enzyme goes through CopyFrom so that its site positions travel with its cuts.
    for (std::size_t i = 0; i < sequence.enzymes.size(); ++i)
        info.enzymes[i].CopyFrom(sequence.enzymes[i]);
    info.comparison = sequence.comparison;
    return info;
}

} // namespace tavorix
