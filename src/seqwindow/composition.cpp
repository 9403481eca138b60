/*
 * Builds the composition table and the information text for a list of sequences.
 * ChooseCompositionKind picks bases or amino acids. BuildCompositionTable then writes a heading
 * row and one row per sequence, of counts or percentages in heading order. CompositionTableText
 * joins the cells with tabs and the given line end. InformationLines gives each sequence's name
 * and length, its description split at line ends, and a separator.
 */
#include "seqwindow/composition.h"

#include <array>
#include <cctype>
#include <charconv>

#include "catalogue/catalogue.h"
#include "core/encoding.h"

namespace tavorix {
namespace {

constexpr std::array<const char*, 5> kBaseHeadings{"A", "G", "C", "T", "U"};
constexpr std::array<const char*, 20> kAminoAcidHeadings{"Ala", "Arg", "Asn", "Asp", "Cys", "Glu", "Gln",
                                                         "Gly", "His", "Ile", "Leu", "Lys", "Met", "Phe",
                                                         "Pro", "Ser", "Thr", "Trp", "Tyr", "Val"};
constexpr std::array<char, 20> kAminoAcidLetters{'A', 'R', 'N', 'D', 'C', 'E', 'Q', 'G', 'H', 'I',
                                                 'L', 'K', 'M', 'F', 'P', 'S', 'T', 'W', 'Y', 'V'};

// A zero total, from an empty sequence, shows "-" instead of dividing by zero. Two decimals are
// kept: 3 of 8 gives "37.50", and with ',' as the separator "37,50".
std::string Percentage(long long count, long long total, char decimalSeparator) {
    if (total == 0) return "-";
    char buffer[32];
    const double value = static_cast<double>(count) / static_cast<double>(total) * 100.0;
    // to_chars ignores the C locale, which the toolkit may have changed.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

std::vector<char> HeadingLetters(CompositionKind kind) {
    // The letters come in the same order as kBaseHeadings, so each count lands under its heading.
    if (kind == CompositionKind::Bases) return {'A', 'G', 'C', 'T', 'U'};
    return {kAminoAcidLetters.begin(), kAminoAcidLetters.end()};
}

std::vector<std::string> HeadingRow(CompositionKind kind) {
    // The empty first cell sits above the column of sequence names.
    std::vector<std::string> row{""};
    if (kind == CompositionKind::Bases)
        row.insert(row.end(), kBaseHeadings.begin(), kBaseHeadings.end());
    else
        row.insert(row.end(), kAminoAcidHeadings.begin(), kAminoAcidHeadings.end());
    return row;
}

std::string Title(CompositionKind kind, bool percentages) {
    const std::string table = kind == CompositionKind::Bases ? Tr(Msg::kTableauDeLaCompositionEnBases)
                                                             : Tr(Msg::kTableauDeLaCompositionEnAcidesAmines);
    return table + " (" + (percentages ? Tr(Msg::kPourcentages) : Tr(Msg::kNombres)) + ")";
}

} // namespace

CompositionKind ChooseCompositionKind(bool dna5to3RowShown, const TSequenceGen* firstSequence) {
    // Bases only when the 5'-3' row is shown and the first sequence is not a protein; otherwise,
    // including with no sequence, amino acids.
    if (dna5to3RowShown && firstSequence != nullptr && firstSequence->Type() != SequenceType::Protein)
        return CompositionKind::Bases;
    return CompositionKind::AminoAcids;
}

TCompositionTable BuildCompositionTable(const std::vector<const TSequenceGen*>& sequences, CompositionKind kind,
                                        bool percentages, char decimalSeparator) {
    TCompositionTable table;
    table.kind = kind;
    table.title = Title(kind, percentages);
    table.cells.push_back(HeadingRow(kind));
    const std::vector<char> letters = HeadingLetters(kind);
    for (const TSequenceGen* sequence : sequences) {
        std::array<long long, 256> counts{};
        const std::string residues = sequence->CurrentResidues();
        // A base table counts nucleic sequences, an amino-acid table proteins:
        // the letters A, C, G, T of a DNA are no Ala, Cys, Gly, Thr.
        const bool protein = sequence->Type() == SequenceType::Protein;
        // A sequence of the other kind keeps every count at 0 but still gets its row. toupper
        // folds case, so 'a' counts as 'A'.
        if (protein == (kind == CompositionKind::AminoAcids))
            for (unsigned char c : residues)
                ++counts[static_cast<unsigned char>(std::toupper(c))];
        // Percentages divide by the full residue count, so characters without a column of their
        // own lower every figure. A sequence of the other kind shows 0.00 throughout.
        const auto total = static_cast<long long>(residues.size());
        std::vector<std::string> row{sequence->name};
        for (char letter : letters) {
            const long long count = counts[static_cast<unsigned char>(letter)];
            row.push_back(percentages ? Percentage(count, total, decimalSeparator) : std::to_string(count));
        }
        table.cells.push_back(std::move(row));
    }
    return table;
}

std::string CompositionTableText(const TCompositionTable& table, const std::string& lineEnd) {
    std::string text;
    for (const auto& row : table.cells) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += '\t';
            text += row[i];
        }
        // Every row ends with lineEnd, the last one too.
        text += lineEnd;
    }
    return text;
}

std::vector<std::string> InformationLines(const std::vector<const TSequenceGen*>& sequences) {
    std::vector<std::string> lines;
    for (const TSequenceGen* sequence : sequences) {
        // The unit follows the sequence type: amino acids for a protein, bases for any other type.
        const std::string unit = sequence->Type() == SequenceType::Protein ? Tr(Msg::kAcidesAmines) : Tr(Msg::kBases);
        lines.push_back(Tr(Msg::kSequence2) + " " + sequence->name + ". " + Tr(Msg::kLongueur) + " " +
                        std::to_string(sequence->CurrentLength()) + " " + unit);
        // Descriptions keep the line ends of the file they came from.
        std::string line;
        const std::string& description = sequence->description;
        for (std::size_t i = 0; i < description.size(); ++i) {
            const char c = description[i];
            if (c == '\r' || c == '\n') {
                // CR LF counts as one break, and a lone CR or LF as one each: "a\r\nb\rc" gives a,
                // b and c.
                if (c == '\r' && i + 1 < description.size() && description[i + 1] == '\n') ++i;
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        const bool endsWithBreak = !description.empty() && (description.back() == '\n' || description.back() == '\r');
        // A trailing break has already pushed the last line, so no empty line is added. An empty
        // description still gives one empty line.
        if (!endsWithBreak) lines.push_back(line);
        // A rule of 45 dashes closes each sequence's block.
        lines.push_back(std::string(45, '-'));
    }
    return lines;
}

} // namespace tavorix
