#pragma once
// The writers of a window's sequences: the edited file (.edi), which keeps
// every property the reader restores, and FASTA text. Both write the rows in
// order, as Windows-1252 text with CR LF line ends, through a temporary file
// renamed at the end, so a failed save leaves the previous file whole.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/sequence_set.h"

namespace tavorix {

// NothingToWrite: no row (or no checked row). text: the file system's
// complaint when Failed, else empty.
struct [[nodiscard]] SequenceWriteResult : WriteResult {
    std::filesystem::path file; // the file written (with ".edi" added where needed)
    // FASTA only: the names written, in the order written, so that the
    // aligner's result can be checked against them and "Reclasser" can put
    // its rows back in that order. Empty unless Written.
    std::vector<std::string> writtenNames;
};

// The text of each row in a FASTA file, and the type marker of the extended header.
enum class ResidueChoice {
    Current = 0,     // the current residues; the sequence's own type
    Strand5to3 = 1,  // "<ADN>"
    Strand3to5 = 2,  // "<ADN3>"
    Rna = 3,         // "<ARN>"
    Translation = 4, // the translation text in one-letter codes; "<Pro>"
};

// The rows written as the given type (the aligner's input takes the type of its first row).
ResidueChoice ResidueChoiceFor(SequenceType type);

struct FastaOptions {
    bool onlyChecked = true;
    bool extendedHeader = true; // description, type marker, name and flags after the name
    ResidueChoice residues = ResidueChoice::Current;
};

// The name an edited file is written to: ".edi" is added unless the name
// already ends in ".edi" (any case).
std::filesystem::path EditedFileName(const std::filesystem::path& fileName);

// Writes the checked rows as an edited file; every row, checked or not, ends
// with a ";-" line. Nothing is written when no row is checked.
void WriteEditedStream(std::ostream& out, const TSequenceSet& set);
SequenceWriteResult WriteEditedFile(const std::filesystem::path& fileName, const TSequenceSet& set);

// The names under which each row would be written in FASTA (index = row):
// a name shared with earlier rows gets "_" and the row's index once per
// earlier row of that name, and blanks from its third character become "_".
std::vector<std::string> FastaWrittenNames(const TSequenceSet& set);

// FASTA written one record at a time, so that records can be written as they
// are read: a record's name is made unique against the records before it as
// FastaWrittenNames does, and the text goes out in large pieces.
class FastaWriter {
public:
    FastaWriter(std::ostream& out, const FastaOptions& options);
    ~FastaWriter();
    FastaWriter(const FastaWriter&) = delete;
    FastaWriter& operator=(const FastaWriter&) = delete;

    // Writes sequence as the row numbered `row` (from 0, every row counted).
    void Write(TSequenceGen& sequence, int row);
    // A row that is not written: its name still counts for the rows after it.
    void Pass(const TSequenceGen& sequence);
    // Hands the rest of the text to the stream.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Writes the rows (or the checked rows) as FASTA and gives the written names
// in the order written. The translation choice sets each row's export flag
// while its text is built, and may update its translation state.
std::vector<std::string> WriteFastaStream(std::ostream& out, TSequenceSet& set, const FastaOptions& options);
// The file name is used as given. Nothing is written when there is no row to
// write. On success the result holds the written names.
SequenceWriteResult WriteFastaFile(const std::filesystem::path& fileName, TSequenceSet& set,
                                   const FastaOptions& options);

} // namespace tavorix
