/*
 * Builds a comparison's information text from template lines. First, the alignment-wide values
 * replace variables 0 to 8 throughout the text. Then each tag is handled in TemplateTags order.
 * For each opening tag found, both it and its closing tag are erased. Its block is then kept,
 * removed, or, for <ReptSeq>, copied once per compared row with variables 17 to 26 filled in.
 * ReadTemplateFile supplies the lines, and the caller's list changes only after a complete read.
 */
#include "align/memo_template.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "align/comparison_table.h"
#include "core/encoding.h"
#include "core/line_reader.h"

namespace tavorix {

const std::array<TemplateVariable, 27>& TemplateVariables() {
    using K = VariableKind;
    static const std::array<TemplateVariable, 27> variables = {{
        {"$LongTot", K::Number},        {"$LongCom", K::Number},        {"$LongPrem", K::Number},
        {"$LongRef", K::Number},        {"$NbDiffTous", K::Number},     {"$NbIdTous", K::Number},
        {"$PcDiffTous", K::Percentage}, {"$PcIdTous", K::Percentage},   {"$NomRefSeq", K::Name},
        {"$NbVsTous", K::Number},       {"$PcVsTous", K::Percentage},   {"$NbVasTous", K::Number},
        {"$PcVasTous", K::Percentage},  {"$NbIdVsTous", K::Number},     {"$PcIdVsTous", K::Percentage},
        {"$NbIdVsVasTous", K::Number},  {"$PcIdVsVasTous", K::Number},  {"$NomSeqi", K::Name},
        {"$NbDiffSeqi", K::Number},     {"$PcDiffSeqi", K::Percentage}, {"$NbIdSeqi", K::Number},
        {"$PcIdSeqi", K::Percentage},   {"$LongSeqi", K::Number},       {"$DebSeqi", K::Number},
        {"$FinSeqi", K::Number},        {"$NbTrous", K::Number},        {"$NbCompSeqi", K::Number},
    }};
    return variables;
}

const std::array<const char*, 13>& TemplateTags() {
    static const std::array<const char*, 13> tags = {
        "<ReptSeq>", "<IfProteic>", "<IfNucleic>", "<IfAlDR>",  "<IfAlDRP>",     "<IfNombre>", "<IfPourcent>",
        "<IfDiff>",  "<IfIdent>",   "<IfKimura>",  "<IfTrous>", "<IfSansTrous>", "<IfNC>"};
    return tags;
}

namespace {

// Each offset is added to a value's index to find its variable, so value 0 of a row's list goes to
// "$NomSeqi" (index 17).
constexpr std::size_t kFirstAlignmentVariable = 0;
constexpr std::size_t kFirstSequenceVariable = 17;
// Cut trims any longer value to this many characters.
constexpr std::size_t kValueLength = 40;

std::string Percent(int count, int zoneLength, const ComparisonOptions& options) {
    // A zone of zero gives 0 instead of dividing by zero. For example, a count of 3 in a zone of
    // 12 gives 25.
    const double share = zoneLength > 0 ? 100.0 * count / zoneLength : 0.0;
    return FormatPercentage(share, options.decimalSeparator);
}

// A share of a pair's compared columns; "NC" when it compares none.
std::string PairPercent(int count, const PairCounts& pair, const ComparisonOptions& options) {
    return pair.compared > 0 ? Percent(count, pair.compared, options) : kNotComputable;
}

std::string Cut(std::string value) {
    if (value.size() > kValueLength) value.resize(kValueLength);
    return value;
}

// The search resumes after the inserted value, so a value that itself contains the name is not
// replaced again.
void ReplaceAll(std::string& line, const std::string& name, const std::string& value) {
    std::size_t at = 0;
    while ((at = line.find(name, at)) != std::string::npos) {
        line.replace(at, name.size(), value);
        at += value.size();
    }
}

// Only as many variables as there are values are replaced, so reserved variables 9 to 16 are never
// touched. Lines without a '$' are skipped.
void ReplaceVariables(std::vector<std::string>& lines, std::size_t first, const std::vector<std::string>& values) {
    for (std::string& line : lines)
        for (std::size_t v = 0; v < values.size(); ++v)
            if (line.find('$') != std::string::npos) ReplaceAll(line, TemplateVariables()[first + v].name, values[v]);
}

bool AllRowsOfType(const TAlignment& alignment, SequenceType type) {
    return std::all_of(alignment.rows.begin(), alignment.rows.end(),
                       [type](const TAlignmentRow& row) { return row.type == type; });
}

// Whether the block of a condition tag stays in the text.
bool ConditionHolds(const std::string& tag, const TAlignment& alignment, const ComparisonResult& result,
                    const ComparisonOptions& options) {
    const auto& rows = alignment.rows;
    // Gives nullopt past the last row, so a test on a missing row is false rather than an
    // out-of-range index.
    auto typeOf = [&](std::size_t i) { return rows.size() > i ? std::optional(rows[i].type) : std::nullopt; };
    // all_of is true on no rows, so the emptiness test is what makes an empty alignment fail.
    if (tag == "<IfProteic>") return !rows.empty() && AllRowsOfType(alignment, SequenceType::Protein);
    // rows[0] is reached only after typeOf(0) matched, so the row exists. Every row must share the
    // first row's type.
    if (tag == "<IfNucleic>")
        return (typeOf(0) == SequenceType::Dna5to3 || typeOf(0) == SequenceType::Rna) &&
               AllRowsOfType(alignment, rows[0].type);
    if (tag == "<IfAlDR>")
        return rows.size() >= 2 && typeOf(0) == SequenceType::Dna5to3 && typeOf(1) == SequenceType::Rna;
    if (tag == "<IfAlDRP>")
        return rows.size() >= 3 && typeOf(0) == SequenceType::Dna5to3 && typeOf(1) == SequenceType::Rna &&
               typeOf(2) == SequenceType::Rna;
    if (tag == "<IfNombre>") return !options.percentages;
    if (tag == "<IfPourcent>") return options.percentages;
    if (tag == "<IfDiff>") return !options.resemblances;
    if (tag == "<IfIdent>") return options.resemblances;
    if (tag == "<IfKimura>") return options.KimuraApplies();
    if (tag == "<IfTrous>") return options.countGaps;
    if (tag == "<IfSansTrous>") return !options.countGaps;
    if (tag == "<IfNC>") return TableHasNotComputable(result, options);
    // Unknown tags keep their block. <ReptSeq> never reaches this function.
    return true;
}

struct TagBlock {
    std::size_t startLine = 0, startColumn = 0; // where the opening tag stood
    // With no closing tag, the block runs to the end of the text.
    std::size_t endLine = 0, endColumn = 0;     // where the closing tag stood; endLine = size without one
};

// Finds the next opening tag from line `from`, removes it and its closing tag.
bool TakeNextBlock(std::vector<std::string>& lines, const std::string& tag, std::size_t from, TagBlock& block) {
    // The closing tag is built by putting '/' after '<', so "<IfDiff>" gives "</IfDiff>".
    const std::string closing = "</" + tag.substr(1);
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::size_t at = lines[i].find(tag);
        if (at == std::string::npos) continue;
        lines[i].erase(at, tag.size());
        block = {i, at, lines.size(), 0};
        for (std::size_t j = i; j < lines.size(); ++j) {
            // On the opening line, the search starts where the opening tag stood, so a closing tag
            // written before it on that line is not paired.
            const std::size_t end = lines[j].find(closing, j == i ? at : 0);
            if (end == std::string::npos) continue;
            lines[j].erase(end, closing.size());
            block.endLine = j;
            block.endColumn = end;
            break;
        }
        return true;
    }
    return false;
}

// Removes the text from the opening tag's place to the closing tag's place.
void RemoveBlock(std::vector<std::string>& lines, const TagBlock& block) {
    auto line = [&](std::size_t i) { return lines.begin() + static_cast<std::ptrdiff_t>(i); };
    // Both tags are already erased, so on one line the text between the two columns goes. For
    // example, "a<IfDiff>b</IfDiff>c" has become "abc" with columns 1 and 2, which leaves "ac".
    if (block.endLine == block.startLine) {
        lines[block.startLine].erase(block.startColumn, block.endColumn - block.startColumn);
        return;
    }
    std::size_t eraseUntil = block.endLine; // first line kept after the start line
    // Text after the closing tag stays on its line, and that line is dropped only when nothing is
    // left on it.
    if (block.endLine < lines.size()) {
        lines[block.endLine].erase(0, block.endColumn);
        if (lines[block.endLine].empty()) ++eraseUntil;
    }
    // This drops the whole lines between the start line and the end line. min keeps the range
    // inside the list when endLine equals its size.
    lines.erase(line(block.startLine + 1), line(std::min(eraseUntil, lines.size())));
    lines[block.startLine].resize(block.startColumn);
    // A tag at column 0 leaves the start line empty, so that line is dropped instead of being left
    // blank.
    if (block.startColumn == 0) lines.erase(line(block.startLine));
}

// The lines a <ReptSeq> block repeats: from its start line (the next one
// when the tag stood alone) to the line before its end line.
std::vector<std::string> RepeatedLines(const std::vector<std::string>& lines, const TagBlock& block) {
    std::size_t first = block.startLine;
    // A tag alone on its line leaves that line empty after erasure, so the repeat starts on the
    // next line.
    if (lines[first].empty()) ++first;
    std::vector<std::string> repeated;
    // The end line is excluded, so a block that opens and closes on one line repeats nothing.
    for (std::size_t i = first; i < block.endLine && i < lines.size(); ++i)
        repeated.push_back(lines[i]);
    return repeated;
}

} // namespace

std::vector<std::string> AlignmentVariableValues(const TAlignment& alignment, const ComparisonResult& result,
                                                 const ComparisonOptions& options) {
    // The reference is the first selected row. front() needs at least one selected row and one
    // span.
    const TAlignmentRow& reference = alignment.rows[result.selection.front()];
    // The common length runs from the latest first column to the earliest last column. For
    // example, spans 3–50 and 1–40 give 40−3+1 = 38, and no overlap clamps to 0.
    int greatestFirst = 1, smallestLast = static_cast<int>(reference.residues.size());
    for (const RowSpan& span : result.spans) {
        greatestFirst = std::max(greatestFirst, span.first);
        smallestLast = std::min(smallestLast, span.last);
    }
    const int zone = result.zone.Length();
    // Different columns are those of the zone where not all rows are identical.
    const int different = zone - result.allIdentical;
    return {std::to_string(reference.residues.size()),
            std::to_string(std::max(0, smallestLast - greatestFirst + 1)),
            std::to_string(result.spans.front().Length()),
            std::to_string(zone),
            std::to_string(different),
            std::to_string(result.allIdentical),
            Percent(different, zone, options),
            Percent(result.allIdentical, zone, options),
            Cut(reference.label)};
}

std::vector<std::string> SequenceVariableValues(const TAlignment& alignment, const ComparisonResult& result,
                                                const ComparisonOptions& options, int selected) {
    // selected indexes both selection and spans, and the pair is always measured against row 0,
    // the reference.
    const TAlignmentRow& row = alignment.rows[result.selection[selected]];
    const RowSpan& span = result.spans[selected];
    const PairCounts& pair = result.Pair(0, selected);
    // The label is cut to 20 characters first, so Cut's 40-character limit has no further effect
    // here.
    return {Cut(row.label.substr(0, 20)),
            std::to_string(pair.differences),
            PairPercent(pair.differences, pair, options),
            std::to_string(pair.Identities()),
            PairPercent(pair.Identities(), pair, options),
            std::to_string(span.Length()),
            std::to_string(span.first),
            std::to_string(span.last),
            std::to_string(GapRunsInside(row.residues, span)),
            std::to_string(pair.compared)};
}

std::vector<std::string> BuildInformationText(const std::vector<std::string>& templateLines,
                                              const TAlignment& alignment, const ComparisonResult& result,
                                              const ComparisonOptions& options) {
    std::vector<std::string> lines = templateLines;
    ReplaceVariables(lines, kFirstAlignmentVariable, AlignmentVariableValues(alignment, result, options));
    // <ReptSeq> comes first, so its copies, once appended, still pass through every condition tag
    // that follows. A condition inside a repeated block therefore applies to each copy.
    for (const std::string tag : TemplateTags()) {
        // Copies of repeated blocks join the text only once every block of
        // the tag is done, so that no copy is ever searched again.
        std::vector<std::string> copies;
        TagBlock block;
        std::size_t from = 0;
        while (TakeNextBlock(lines, tag, from, block)) {
            if (tag == "<ReptSeq>") {
                const std::vector<std::string> repeated = RepeatedLines(lines, block);
                // Copies start at 1 because row 0 is the reference. Alignment variables were
                // already replaced, so the copies hold them too.
                for (int s = 1; s < result.Count(); ++s) {
                    std::vector<std::string> copy = repeated;
                    ReplaceVariables(copy, kFirstSequenceVariable,
                                     SequenceVariableValues(alignment, result, options, s));
                    copies.insert(copies.end(), copy.begin(), copy.end());
                }
                // The template's own block goes once its copies exist, so the repeated text
                // appears only at the end.
                RemoveBlock(lines, block);
            } else if (!ConditionHolds(tag, alignment, result, options)) {
                RemoveBlock(lines, block);
            }
            // Removal may pull later lines up to the start line, so the search resumes there. min
            // covers a start line that was dropped as the last line.
            from = std::min(block.startLine, lines.size());
        }
        lines.insert(lines.end(), copies.begin(), copies.end());
    }
    return lines;
}

TemplateReadResult ReadTemplateFile(const std::filesystem::path& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in)
        return {TemplateReadReason::CannotOpen,
                Fr("Impossible de lire le modèle du texte d'information ") + path.filename().string()};
    LineReader source(in);
    std::vector<std::string> read;
    while (!source.AtEnd())
        read.push_back(source.ReadLine());
    // On a read fault, everything read is discarded and the caller's lines are left as they were.
    if (source.Fault() != LineFault::None)
        return {TemplateReadReason::Unreadable,
                Fr("Le modèle du texte d'information est illisible : ") + path.filename().string()};
    lines = std::move(read);
    return {};
}

} // namespace tavorix
