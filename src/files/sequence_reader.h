#pragma once
// The sequence-file reader: the program's own files (.adn, .arn, .pro), edited
// files (.edi, also those of Anagène) and FASTA text, all one line-oriented
// layout of records (title, optional type line, comment lines with markers,
// residue lines). Readers fill a list of sequences; Load puts them into the
// rows of a window's sequence set.
#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "core/outcome.h"
#include "core/sequence.h"
#include "core/sequence_set.h"

namespace tavorix {

enum class SequenceReadReason {
    Read,
    NoSequence, // the file holds no record with residues
    CannotOpen, // missing, a folder, or not readable
    NotText,    // a binary file (it holds NUL bytes)
    ReadError,  // the system failed while reading
};

// text: why the file could not be read; warnings: the parts of the file
// passed over, each naming its line.
struct [[nodiscard]] SequenceReadResult : Outcome<SequenceReadReason> {
    long line = 0;   // line of the problem, when it is tied to one
    int records = 0; // records read (or put into the set by Load)
};

// The reader's type code that a file's extension fixes before each record:
// ".adn" 1, ".arn" 3, ".pro" 4, ".edi" 0 (each record typed on its own), any
// case; -1 for every other extension, which leaves the code as the previous
// record left it. (The code is the type's TypeFileNumber, 0 while still open.)
int ExtensionTypeCode(std::string_view fileName);

// The residue the reader keeps for an upper-cased character, or '\0'. With
// the type code 0 every letter A to Y passes; otherwise the alphabet of the
// sequence type decides (bases with ambiguity codes, or the 20 amino acids).
char FilterResidue(char upper, int typeCode, SequenceType sequenceType);

// Reads every record of a stream, in order, appending them to records.
// GenBank and EMBL flat files (told by their first line or their extension)
// are read as such.
// fileName (without folder) gives the extension and the title of a file
// whose first line is no title. firstRowIndex is the row the first record
// will take; it numbers the "Seq N" names of untitled records. A record
// without residues is passed over. On an error, records is left unchanged.
SequenceReadResult ReadSequenceStream(std::istream& in, const std::string& fileName, int firstRowIndex,
                                      std::vector<TSequenceGen>& records);
SequenceReadResult ReadSequenceFile(const std::filesystem::path& path, int firstRowIndex,
                                    std::vector<TSequenceGen>& records);

// What a listing of a file's records tells of each: everything but the
// residues, which are counted as they are read and never kept.
struct SequenceSummary {
    std::string name;
    std::string description;
    SequenceType type = SequenceType::Dna5to3;
    std::size_t length = 0; // residues
    bool circular = false;
    GeneticCode geneticCode = GeneticCode::Universal;
};

// ReadSequenceFile's records as summaries, in the same order with the same
// names, types and lengths. The residues of a sequence file take no memory
// (those of a GenBank or EMBL file only while it is read).
SequenceReadResult ReadSequenceSummaries(const std::filesystem::path& path, int firstRowIndex,
                                         std::vector<SequenceSummary>& summaries);

// ReadSequenceFile's records handed to `each` one at a time as they are
// read, so that a file of any size is never held whole (a GenBank or EMBL
// file is read whole first). After a failure the records already handed
// over are to be dropped: the file was not read.
SequenceReadResult ReadSequenceRecords(const std::filesystem::path& path, int firstRowIndex,
                                       const std::function<void(TSequenceGen&&)>& each);

// Reads a file into a window's set: add mode false replaces the rows (and the
// type flags) with the file's records, true appends them. The set changes
// only when the whole file was read and gave at least one record.
SequenceReadResult LoadSequenceFile(const std::filesystem::path& path, bool addMode, TSequenceSet& set);

} // namespace tavorix
