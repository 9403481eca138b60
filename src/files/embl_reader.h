#pragma once
// EMBL flat files: ID, DE, FT and SQ of each entry up to its "//" line; the
// other line types are passed over.
#include <string>

#include "core/line_reader.h"
#include "files/flat_record.h"

namespace tavorix {

FlatEntries ReadEmblEntries(LineReader& source, const std::string& fileName, int firstRowIndex);

// The ID line's fields: name, topology, molecule type and length.
void ReadIdLine(std::string_view line, FlatRecord& record);

} // namespace tavorix
