#pragma once
// Records read from a sequence file become rows: "Charger" replaces the rows
// (and their type flags), "Ajouter" appends after them. Reading and placing
// are apart so that a long read can run on a worker thread, cancelled
// without touching the rows.
#include <vector>

#include "core/sequence.h"
#include "core/sequence_set.h"

namespace tavorix {

void PlaceRecords(std::vector<TSequenceGen>&& records, bool add, TSequenceSet& rows);

} // namespace tavorix
