#pragma once
// GenBank and EMBL flat files: which files are read as such, and the reading
// of all their entries. Each entry becomes one sequence whose features (all
// but "source") become its annotations.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "core/sequence.h"
#include "files/sequence_reader.h"

namespace tavorix {

enum class FlatFormat { None, GenBank, Embl };

// The format of a stream: a first non-empty line starting "LOCUS " is
// GenBank, one starting "ID   " EMBL, whatever the name; otherwise the
// extension decides (".gb", ".gbk", ".gbff", ".genbank", ".embl", any case),
// unless the file opens as FASTA or an edited file does; otherwise a line
// starting "LOCUS " or "ID   " after a few others (the header of a databank
// release file) makes it one. Leaves the stream where it was; a stream that
// cannot seek is told by its name alone.
FlatFormat DetectFlatFormat(std::istream& in, std::string_view fileName);

// Reads every entry. An entry that cannot be read whole keeps what could be
// read, and the result's warnings say what was passed over, line by line.
// firstRowIndex numbers the "Seq N" name of an entry without a name.
SequenceReadResult ReadFlatFileStream(std::istream& in, FlatFormat format, const std::string& fileName,
                                      int firstRowIndex, std::vector<TSequenceGen>& records);

} // namespace tavorix
