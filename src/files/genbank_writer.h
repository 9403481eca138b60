#pragma once
// Writing sequences as a GenBank flat file, so that their annotations are
// kept in the field's common format: one entry per sequence. An entry read
// from a GenBank file is written back as it was read (header lines,
// features with their locations and qualifiers, residue letters), with the
// length and annotations it has now; one read from EMBL keeps its header
// fields in GenBank's layout.
#include <filesystem>
#include <ostream>

#include "core/sequence_set.h"
#include "files/flat_writing.h"
#include "files/sequence_writers.h"

namespace tavorix {

// Writes the rows (or the checked rows) in order, Windows-1252 text with CR LF
// line ends. DNA of either strand is written as its 5'-3' strand.
void WriteGenBankStream(std::ostream& out, const TSequenceSet& set, bool onlyChecked);
// Nothing is written when there is no row to write.
SequenceWriteResult WriteGenBankFile(const std::filesystem::path& fileName, const TSequenceSet& set, bool onlyChecked);

// True for the names a GenBank file is saved under (".gb", ".gbk", ".gbff",
// ".genbank", any case).
bool IsGenBankFileName(const std::filesystem::path& fileName);

} // namespace tavorix
