#pragma once
// The information text of a comparison, written from a template file
// ("Modele_Memo_Align.txt") that the teacher may reword. The template names
// values with variables ("$LongRef", "$NomSeqi"...) and marks optional or
// repeated passages with tags ("<IfDiff>...</IfDiff>", "<ReptSeq>...").
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "align/comparison_stats.h"
#include "core/outcome.h"

namespace tavorix {

enum class VariableKind { Number = 0, Percentage = 1, Name = 2 };

struct TemplateVariable {
    const char* name;
    VariableKind kind;
};

// The 27 variables in order: 0-8 describe the alignment, 9-16 are reserved
// (they have no value and stay as written), 17-26 describe one compared row
// against the reference: its differences and identities are those of the
// pair over the columns it compares ("$NbCompSeqi"), the percentages shares
// of those columns ("NC" when there is none).
const std::array<TemplateVariable, 27>& TemplateVariables();
// The 13 tags in the order they are processed. Besides the choices of the
// window and the types of the rows, "<IfKimura>" keeps its block when the
// table shows corrected differences, "<IfTrous>" and "<IfSansTrous>" follow
// "Tenir compte des trous", and "<IfNC>" keeps its block when a cell of the
// table reads "NC".
const std::array<const char*, 13>& TemplateTags();

// Values of variables 0 to 8 (index i holds variable i).
std::vector<std::string> AlignmentVariableValues(const TAlignment& alignment, const ComparisonResult& result,
                                                 const ComparisonOptions& options);
// Values of variables 17 to 26 for selected row `selected` (index 0 holds
// variable 17) compared with the reference row.
std::vector<std::string> SequenceVariableValues(const TAlignment& alignment, const ComparisonResult& result,
                                                const ComparisonOptions& options, int selected);

// Produces the text from the template lines: alignment variables replaced,
// then each tag's blocks kept, removed or repeated (one copy per compared
// row, appended at the end of the text).
std::vector<std::string> BuildInformationText(const std::vector<std::string>& templateLines,
                                              const TAlignment& alignment, const ComparisonResult& result,
                                              const ComparisonOptions& options);

enum class TemplateReadReason {
    Read,
    NotFound,   // the program's data holds no template
    CannotOpen, // the file could not be opened
    Unreadable, // a binary file, or the system failed while reading
};
using TemplateReadResult = Outcome<TemplateReadReason>;
// Reads a template file into lines (CR, LF or CR LF ends).
TemplateReadResult ReadTemplateFile(const std::filesystem::path& path, std::vector<std::string>& lines);

} // namespace tavorix
