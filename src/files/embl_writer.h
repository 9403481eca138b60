#pragma once
// Writing sequences as an EMBL flat file: one entry per sequence. An entry
// read from an EMBL file is written back as it was read (header lines,
// features with their locations and qualifiers); one read from GenBank
// keeps its header fields in EMBL's layout.
#include <filesystem>
#include <ostream>

#include "core/sequence_set.h"
#include "files/flat_writing.h"
#include "files/sequence_writers.h"

namespace tavorix {

// Writes the rows (or the checked rows) in order, Windows-1252 text with CR LF
// line ends. DNA of either strand is written as its 5'-3' strand.
void WriteEmblStream(std::ostream& out, const TSequenceSet& set, bool onlyChecked);
// Nothing is written when there is no row to write.
SequenceWriteResult WriteEmblFile(const std::filesystem::path& fileName, const TSequenceSet& set, bool onlyChecked);

// True for the names an EMBL file is saved under (".embl", any case).
bool IsEmblFileName(const std::filesystem::path& fileName);

} // namespace tavorix
