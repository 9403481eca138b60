#pragma once
// Reading the records of one sequence file, one after the other. The state
// of the reader (current line, type code, last row index) lives for one file.
#include <string>
#include <vector>

#include "core/line_reader.h"
#include "core/sequence.h"

namespace tavorix {

// How sequence files are read: a NUL byte refuses the file; title and
// comment lines are held whole up to 1 MiB (none needs more, and a file
// without line breaks must not fill the memory with one), residue lines are
// streamed at any length.
inline constexpr LineRules kSequenceFileLines{.keepAtMost = std::size_t{1} << 20};

class RecordReader {
public:
    // fileName: the file's name without folder; firstRowIndex: the row the
    // first record will take.
    RecordReader(LineReader& source, std::string fileName, int firstRowIndex);

    // True while lines remain that could hold a record.
    bool MoreRecords();
    // Reads the next record into sequence; false when it has no residues.
    // Every call reads at least one line.
    bool ReadRecord(TSequenceGen& sequence);
    // false: the residues are counted, not kept (sequence.residues stays
    // empty); the type is guessed all the same.
    void KeepResidues(bool keep) { keepResidues_ = keep; }
    // The residues of the record just read.
    std::size_t RecordLength() const { return kept_; }
    // The record just read went into this row (for the "Seq N" names).
    void RecordStored(int rowIndex) { lastRow_ = rowIndex; }
    // What the reading found doubtful: records made mostly of characters
    // that are no residues, a file without title that reads as prose or as
    // a table. Each names the file and, where it can, the line. Call once
    // the records are read.
    std::vector<std::string> TakeWarnings();

private:
    // The current line is either held in text_, or still in the source
    // (pending_) because it is a residue line that may be very long.
    void NextLine();
    void Materialize();
    bool CurrentEmpty() const { return !pending_ && text_.empty(); }
    char CurrentFirst();

    void ReadTitle(TSequenceGen& sequence);
    void SkipOwnHeader();
    void ReadTypeLine(TSequenceGen& sequence);
    void ReadComments(TSequenceGen& sequence);
    void ApplyMarkers(TSequenceGen& sequence);
    void ReadResidues(TSequenceGen& sequence);
    void AppendResidues(std::string_view piece, const char* table);
    void MakeRoom(std::size_t more);
    template <class Append> void ReadResidueLines(Append& append);
    void LookAtText(std::string_view piece);
    void CheckDropped(const TSequenceGen& sequence);

    LineReader& source_;
    std::string fileName_;
    int extensionCode_;
    int typeCode_ = 0;
    bool firstTitle_ = true;
    bool ownFile_ = false;   // the file opened with this program's banner
    bool ownRecord_ = false; // the record has the header this program writes
    int lastRow_;
    std::string text_;
    bool pending_ = false;
    std::string scratch_;
    bool keepResidues_ = true;
    // The residues of the record being read, kept from one record to the
    // next so that its room is made once, not record after record.
    std::string record_;
    bool guessing_ = false; // the record's type is guessed from its residues
    TypeGuess guess_;

    std::vector<std::string> warnings_;
    long recordLine_ = 1;     // line of the current record's title
    std::size_t counted_ = 0; // characters of the record's residue lines, blanks and gaps aside
    std::size_t kept_ = 0;    // of those, the residues kept
    bool titleless_ = false;  // the file's first line was no title
    // What a file without title holds, to tell prose or a table from residues.
    std::size_t letters_ = 0;
    std::size_t lowerLetters_ = 0;
    std::size_t otherLetters_ = 0; // letters no base stands for
    std::size_t words_ = 0;
    std::size_t tabs_ = 0;
    bool inWord_ = false;
};

} // namespace tavorix
