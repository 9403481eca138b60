#pragma once
// What the GenBank and EMBL readers gather from one entry before it becomes
// a sequence: header fields, the feature table and the residues. Both formats
// lay out their feature tables alike (key at the sixth column, location and
// qualifiers from the twenty-second), so one collector serves both.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/line_reader.h"
#include "core/sequence.h"

namespace tavorix {

// Lines of these files are short; the bytes of a longer line past this are
// dropped, so a file without line breaks cannot fill the memory.
inline constexpr LineRules kFlatFileLines{.keepAtMost = std::size_t{1} << 20};

struct FlatFeature {
    std::string key;                    // "CDS", "gene", ...
    std::string location;               // the location text, lines joined
    std::vector<TQualifier> qualifiers; // in order, values as written until Take()
    long line = 0;                      // line of the key
};

struct FlatRecord {
    std::string name;
    std::string description;
    std::optional<SequenceType> type; // none when the header does not tell
    bool circular = false;
    long declaredLength = -1;           // the length the header announces, when it does
    bool periodEndsDescription = false; // GenBank ends its DEFINITION with a period that is no part of it
    TFlatHeader header;                 // the header fields, for writing the entry back
    long line = 0;                      // line of the record's first line
    std::vector<FlatFeature> features;
    std::string residues; // upper case, as found
};

// A problem met in a feature table: its line and what was done, in French.
struct FlatProblem {
    long line = 0;
    std::string what;
};

// Collects the lines of a feature table. Lines are given as the file holds
// them, an EMBL line with its "FT" prefix blanked.
class FeatureTableCollector {
public:
    void AddLine(std::string_view line, long lineNumber);
    // The features; a quoted value still open ends here.
    std::vector<FlatFeature> Take();
    // What was mended while collecting, in line order; emptied by the call.
    std::vector<FlatProblem> TakeProblems() { return std::move(problems_); }

private:
    void AddQualifierStart(std::string_view text, long lineNumber);
    void AddContinuation(std::string_view text);
    void CloseOpenQuote(long lineNumber);

    std::vector<FlatFeature> features_;
    std::vector<FlatProblem> problems_;
    bool inQuotes_ = false;   // a quoted value runs on over the next line
    long quoteLine_ = 0;      // line where that value opened
    bool inLocation_ = false; // the location is still being read
};

// Where a sequence line writes its position: GenBank before the residues,
// EMBL after them.
enum class SequenceNumbers { Before, After };
// Appends the residues of a sequence line: blocks of letters (with gaps "-",
// "." and stops "*", which are dropped) and the line's position. A line of
// any other make adds nothing and answers false; a blank line answers true.
bool AppendNumberedSequenceLine(std::string& residues, std::string_view line, SequenceNumbers numbers);

// The name an annotation takes from a feature: its first /label, /gene,
// /product, /locus_tag or /note that is not blank, else its key; whole.
std::string FeatureName(std::string_view key, const std::vector<TQualifier>& qualifiers);

// The words of a header line after its keyword, split at blanks.
std::vector<std::string_view> Words(std::string_view text);
// Compares without regard to the case of ASCII letters.
bool SameWord(std::string_view a, std::string_view b);
// A non-negative whole number, or -1.
long WholeNumber(std::string_view text);

// The sequence of an entry, with its features as annotations. Problems
// (features that cannot be placed, a length differing from the announced one)
// are added to warnings, naming the file's line; the rest of the entry is kept.
TSequenceGen FinishFlatRecord(FlatRecord& record, const std::string& fileName, std::vector<std::string>& warnings);

struct FlatEntries {
    std::vector<TSequenceGen> sequences;
    std::vector<std::string> warnings; // Windows-1252, each naming its line
};

// The entries of one file as a reader meets them: Begin at an entry's first
// line, End at its "//" line or at the end of the file.
class FlatEntryList {
public:
    FlatEntryList(std::string fileName, int firstRowIndex) : fileName_(std::move(fileName)), nextRow_(firstRowIndex) {}

    bool Open() const { return open_; }
    FlatRecord& Current() { return current_; }
    FeatureTableCollector& Features() { return features_; }
    const std::string& FileName() const { return fileName_; }

    // Starts an entry; one still open lost its "//" and is ended first.
    void Begin(long line);
    // A problem of the open entry at a line of the file.
    void Warn(long line, const std::string& what);
    // Ends the open entry; closed false when the file stopped before its "//".
    void End(bool closed);
    FlatEntries Take() { return std::move(entries_); }

private:
    std::string fileName_;
    int nextRow_;
    bool open_ = false;
    FlatRecord current_;
    FeatureTableCollector features_;
    FlatEntries entries_;
};

// The warning of a problem at a line of a file.
std::string LineWarning(const std::string& fileName, long line, const std::string& what);

} // namespace tavorix
