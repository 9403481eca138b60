/*
 * Lays sequence rows out as text for copying. The options are clamped, the name width, number
 * width and residues per line are worked out once into a Geometry, and either the interleaved or
 * the successive writer fills a list of lines from it. Both writers cut each row into stretches,
 * the whole row or each portion, then into blocks of R columns grouped by spaces. JoinCopyLines
 * joins the list into one text.
 */
#include "core/copy_layout.h"

#include <algorithm>

namespace tavorix {

void ClampCopyLayoutOptions(CopyLayoutOptions& options) {
    options.lineWidth = std::clamp(options.lineWidth, kMinCopyLineWidth, kMaxCopyLineWidth);
    options.groupSize = std::clamp(options.groupSize, kMinCopyGroupSize, kMaxCopyGroupSize);
}

// The digit count of the numbering length plus one blank, e.g. 1234 gives 5. A negative length
// counts as 0 and gives 2; numbering off gives 0.
int CopyNumberWidth(int numberingLength, bool numbering) {
    if (!numbering) return 0;
    return static_cast<int>(std::to_string(std::max(0, numberingLength)).size()) + 1;
}

// Fits whole groups, each followed by a blank, into the space left, e.g. width 60, D 5, W 0,
// groups of 10: 55 / 11 gives 5 groups, so 50 residues. At least one group is kept, even on a line
// too narrow for it.
int CopyResiduesPerLine(int lineWidth, int numberWidth, int nameWidth, int groupSize) {
    const int groups = (lineWidth - numberWidth - nameWidth) / (groupSize + 1);
    return std::max(1, groups) * groupSize;
}

// Inserts from the last boundary back to the first, so earlier offsets stay valid. Offsets past
// the end are clamped, so a short piece still gets one blank per boundary at its tail: "ABCDEFG"
// with R 20 and groups of 5 gives "ABCDE FG  ".
std::string GroupResidues(std::string_view piece, int residuesPerLine, int groupSize) {
    std::string grouped(piece);
    for (int k = residuesPerLine / groupSize - 1; k >= 1; --k) {
        const std::size_t at = std::min(grouped.size(), static_cast<std::size_t>(k * groupSize));
        grouped.insert(at, 1, ' ');
    }
    return grouped;
}

namespace {

struct Geometry {
    int nameWidth = 0;   // W
    int numberWidth = 0; // D
    int perLine = 0;     // R
    int groupSize = 0;
    bool numbering = false;
};

// An empty view for an invalid start or a non-positive count; substr shortens a count that runs
// past the end.
std::string_view Piece(const std::string& text, long start, long count) {
    if (start < 0 || count <= 0 || static_cast<std::size_t>(start) >= text.size()) return {};
    return std::string_view(text).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

// Number field: the number of the piece's first column (or first amino
// acid), or nothing, padded to D + 1 characters.
std::string NumberField(const Geometry& g, const CopyRow& row, long firstColumn, bool numbered) {
    std::string field;
    // Amino-acid numbering turns a column into a codon number, e.g. column 7 gives (7 - 1) / 3 + 1
    // = 3. With numbering off, D is 0, so the field is one blank.
    if (g.numbering && numbered) field = std::to_string(row.aminoAcidNumbers ? (firstColumn - 1) / 3 + 1 : firstColumn);
    field.resize(std::max<std::size_t>(field.size(), static_cast<std::size_t>(g.numberWidth + 1)), ' ');
    return field;
}

std::string NameField(const Geometry& g, const std::string& name) {
    if (g.nameWidth == 0) return {};
    std::string field = name;
    field.resize(std::max<std::size_t>(field.size(), static_cast<std::size_t>(g.nameWidth)), ' ');
    return field;
}

std::string HeaderLine(const CopySequence& sequence, const CopyRow& row) {
    return "> " + sequence.name + " " + row.kindName;
}

// The stretches of a row that are copied: the whole row, or each portion.
struct Stretch {
    long first; // column from 1
    long count;
};

// A portion reaching past the end of every row gives shorter pieces, and no
// run of empty blocks however far it claims to reach.
std::vector<Stretch> Stretches(const CopyLayoutOptions& options, long wholeLength) {
    std::vector<Stretch> stretches;
    if (options.portions.empty()) {
        stretches.push_back({1, wholeLength});
    } else {
        for (const TPortion& p : options.portions)
            stretches.push_back({p.first, std::clamp<long>(p.count, 0, std::max<long>(0, wholeLength - p.first + 1))});
    }
    return stretches;
}

// Interleaved: per stretch, blocks of R columns, every sequence's rows in
// each block; only the first sequence (and three-letter protein rows) numbered.
void Interleaved(const std::vector<CopySequence>& sequences, const CopyLayoutOptions& options, const Geometry& g,
                 long numberingLength, long longestText, std::vector<std::string>& lines) {
    // With no portions, blocks run to the numbering length; portions are measured against the
    // longest row instead.
    const long wholeLength = options.portions.empty() ? numberingLength : longestText;
    for (const Stretch& stretch : Stretches(options, wholeLength)) {
        // Blocks 0 to count / R inclusive, e.g. a count of 120 and R 50 give blocks of 50, 50 and
        // 20. A blank line follows each block of a whole row, or each stretch when there are
        // portions.
        for (long b = 0; b <= stretch.count / g.perLine; ++b) {
            const long offset = b * g.perLine;
            const long count = std::min<long>(g.perLine, stretch.count - offset);
            for (std::size_t s = 0; s < sequences.size(); ++s)
                for (const CopyRow& row : sequences[s].rows)
                    lines.push_back(
                        NameField(g, sequences[s].name) +
                        NumberField(g, row, stretch.first + offset, s == 0 || row.aminoAcidNumbers) +
                        GroupResidues(Piece(row.text, stretch.first - 1 + offset, count), g.perLine, g.groupSize));
            if (options.portions.empty()) lines.emplace_back();
        }
        if (!options.portions.empty()) lines.emplace_back();
    }
}

// Successive: every row on its own, after a header line, all numbered.
void Successive(const std::vector<CopySequence>& sequences, const CopyLayoutOptions& options, const Geometry& g,
                std::vector<std::string>& lines) {
    for (const CopySequence& sequence : sequences)
        for (const CopyRow& row : sequence.rows) {
            lines.push_back(HeaderLine(sequence, row));
            for (const Stretch& stretch : Stretches(options, static_cast<long>(row.text.size())))
                for (long b = 0; b <= stretch.count / g.perLine; ++b) {
                    const long offset = b * g.perLine;
                    const long count = std::min<long>(g.perLine, stretch.count - offset);
                    lines.push_back(
                        NumberField(g, row, stretch.first + offset, true) +
                        GroupResidues(Piece(row.text, stretch.first - 1 + offset, count), g.perLine, g.groupSize));
                }
        }
}

} // namespace

std::vector<std::string> CopyLayoutLines(const std::vector<CopySequence>& sequences, CopyLayoutOptions options) {
    ClampCopyLayoutOptions(options);
    long longest = 0;
    std::size_t longestName = 0;
    for (const CopySequence& sequence : sequences) {
        longestName = std::max(longestName, sequence.name.size());
        for (const CopyRow& row : sequence.rows)
            longest = std::max(longest, static_cast<long>(row.text.size()));
    }
    // A negative numbering length means the longest row sets the number width.
    const long numberingLength = options.numberingLength >= 0 ? options.numberingLength : longest;

    Geometry g;
    g.numbering = options.numbering;
    g.groupSize = options.groupSize;
    // Only the interleaved arrangement prefixes a name, padded to the longest name plus one blank.
    g.nameWidth = options.arrangement == CopyArrangement::Interleaved ? static_cast<int>(longestName) + 1 : 0;
    g.numberWidth = CopyNumberWidth(static_cast<int>(numberingLength), options.numbering);
    g.perLine = CopyResiduesPerLine(options.lineWidth, g.numberWidth, g.nameWidth, options.groupSize);

    std::vector<std::string> lines;
    // With no sequences the result is an empty list, even though the geometry has already been
    // worked out.
    if (sequences.empty()) return lines;
    if (options.arrangement == CopyArrangement::Interleaved)
        Interleaved(sequences, options, g, numberingLength, longest, lines);
    else
        Successive(sequences, options, g, lines);
    return lines;
}

// Every line, including the last, is followed by lineEnd.
std::string JoinCopyLines(const std::vector<std::string>& lines, std::string_view lineEnd) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

} // namespace tavorix
