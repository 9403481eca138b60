#include "app/record_placing.h"

namespace tavorix {

void PlaceRecords(std::vector<TSequenceGen>&& records, bool add, TSequenceSet& rows) {
    if (!add) {
        rows.Resize(0);
        rows.ClearTypeFlags();
    }
    // Residues move into the rows: a record of tens of megabytes is never held twice.
    for (TSequenceGen& record : records)
        rows.FillRow(rows.Count(), std::move(record));
    records.clear();
}

} // namespace tavorix
