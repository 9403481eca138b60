#pragma once
// GenBank flat files: LOCUS, DEFINITION, FEATURES and ORIGIN of each entry
// up to its "//" line; the other sections are passed over.
#include <string>

#include "core/line_reader.h"
#include "files/flat_record.h"

namespace tavorix {

FlatEntries ReadGenBankEntries(LineReader& source, const std::string& fileName, int firstRowIndex);

// The LOCUS line's fields: name, length, molecule type and topology.
void ReadLocusLine(std::string_view line, FlatRecord& record);

} // namespace tavorix
