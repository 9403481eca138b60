#pragma once
// What the alignment-file readers and writers answer, and the path-level
// wrappers shared by the two formats (ClustalW text ".aln", Anagène ".alg").
#include <filesystem>
#include <functional>
#include <istream>
#include <string>

#include "align/alignment.h"
#include "core/atomic_file.h"
#include "core/line_reader.h"
#include "core/outcome.h"

namespace tavorix {

enum class AlignmentReadReason {
    Read,
    NoAlignment, // no sequence row in the file
    Malformed,   // blocks that do not agree with the first one
    CannotOpen,
    NotText, // NUL bytes: a binary file
    ReadError,
};

// text: why the file could not be read (Windows-1252).
struct [[nodiscard]] AlignmentReadResult : Outcome<AlignmentReadReason> {
    long line = 0; // line of the problem when tied to one

    AlignmentReadResult() = default;
    AlignmentReadResult(AlignmentReadReason why, std::string said, long where = 0)
        : Outcome(why, std::move(said)), line(where) {}
};

// The alignment writers answer as every document writer does (WriteResult):
// NothingToWrite when only checked rows were asked for and none is checked.

enum class AlignmentFormat { Aln, Alg };

// The format an extension names (".aln" or ".alg", any case), else false.
bool AlignmentFormatOf(const std::filesystem::path& path, AlignmentFormat& format);

// Opens path and runs read on it; the alignment is changed only on success.
AlignmentReadResult ReadAlignmentPath(const std::filesystem::path& path, TAlignment& alignment,
                                      const std::function<AlignmentReadResult(std::istream&, TAlignment&)>& read);

// Writes through a temporary file renamed over path. write answers false when
// there was nothing to write, in which case no file is created.
WriteResult WriteAlignmentPath(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write);

// The rows a writer takes: all, or the checked ones, in window order.
std::vector<const TAlignmentRow*> RowsToWrite(const TAlignment& alignment, bool onlyChecked);

// Alignment files are text: a NUL byte refuses the file. Their lines hold
// at most a few thousand columns; a longer one is no alignment and is
// refused before it fills the memory.
constexpr std::size_t kMaxAlignmentLine = std::size_t{4} << 20;
inline constexpr LineRules kAlignmentFileLines{.giveUpPast = kMaxAlignmentLine};

// Reads the next line into line; false (line emptied, reading stopped) when
// it is longer than kAlignmentFileLines allows.
bool ReadBoundedLine(LineReader& source, std::string& line);
AlignmentReadResult LineTooLong(long lineNumber);

// The 20-character name field of both formats: the label's first 19
// characters padded with blanks.
std::string NameField(const std::string& label);

} // namespace tavorix
