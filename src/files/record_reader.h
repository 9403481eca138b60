#pragma once
// Reading the records of one sequence file, one after the other. The state
// of the reader (current line, type code, last row index) lives for one file.
#include <string>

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
    // The record just read went into this row (for the "Seq N" names).
    void RecordStored(int rowIndex) { lastRow_ = rowIndex; }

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
    void AppendResidues(std::string& residues, std::string_view piece, const char* table);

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
};

} // namespace tavorix
