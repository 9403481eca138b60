/*
 * Refreshes a sequence-map layer, storing the new snapshot and taking the snapshot's name as the
 * layer's name.
 */
#include "drawing/layers.h"

#include "core/sequence.h"

namespace tavorix {

void TSeqGenLayer::SetSequence(const TSequenceGen& sequence) { SetSnapshot(TInFoSequence::From(sequence)); }

void TSeqGenLayer::SetSnapshot(const TInFoSequence& snapshot) {
    info = snapshot;
    name = snapshot.name;
}

} // namespace tavorix
