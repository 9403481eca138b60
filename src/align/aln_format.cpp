#include "align/aln_format.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/line_reader.h"
#include "core/sequence.h"

namespace tavorix {
namespace {

constexpr std::size_t kBlockWidth = 60;
constexpr const char* kLineEnd = "\r\n";

struct SequenceLine {
    std::string name;
    std::string residues;
};

// One block of the file: its sequence lines and the conservation slice.
struct Block {
    long firstLine = 0;
    std::vector<SequenceLine> sequences;
    std::string conservation;
    bool hasConservation = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void TrimRight(std::string& text) {
    while (!text.empty() && IsBlank(text.back()))
        text.pop_back();
}

// Drops a residue count that some writers put after the residues.
void DropResidueCount(std::string& residues) {
    TrimRight(residues);
    std::size_t start = residues.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(residues[start - 1])))
        --start;
    if (start < residues.size() && start > 0 && IsBlank(residues[start - 1])) {
        residues.resize(start);
        TrimRight(residues);
    }
}

// Splits a sequence line into its name and residues; answers the column
// where the residues begin.
std::size_t SplitSequenceLine(const std::string& line, SequenceLine& out) {
    std::size_t nameEnd = 0;
    while (nameEnd < line.size() && !IsBlank(line[nameEnd]))
        ++nameEnd;
    std::size_t column = nameEnd;
    while (column < line.size() && IsBlank(line[column]))
        ++column;
    out.name = line.substr(0, nameEnd);
    out.residues = line.substr(column);
    DropResidueCount(out.residues);
    return column;
}

// Removes the columns that are blank in every sequence line of the block
// that reaches them, from the residues and from the conservation slice.
void DropSeparatorColumns(Block& block) {
    std::size_t width = 0;
    for (const SequenceLine& s : block.sequences)
        width = std::max(width, s.residues.size());
    std::vector<bool> separator(width, false);
    for (std::size_t c = 0; c < width; ++c) {
        bool blank = true;
        for (const SequenceLine& s : block.sequences)
            if (c < s.residues.size() && !IsBlank(s.residues[c])) {
                blank = false;
                break;
            }
        separator[c] = blank;
    }
    auto keep = [&](const std::string& text) {
        std::string kept;
        kept.reserve(text.size());
        for (std::size_t c = 0; c < text.size(); ++c)
            if (c >= width || !separator[c]) kept += text[c];
        return kept;
    };
    for (SequenceLine& s : block.sequences)
        s.residues = keep(s.residues);
    block.conservation = keep(block.conservation);
    // The conservation slice covers exactly the block's columns, whatever
    // blanks the writer trimmed or added at its end.
    std::size_t columns = 0;
    for (const SequenceLine& s : block.sequences)
        columns = std::max(columns, s.residues.size());
    block.conservation.resize(columns, ' ');
}

// Reads the next block (a run of non-empty lines); false at the end or on
// a line too long (tooLong then holds its number).
bool ReadBlock(LineReader& source, Block& block, long& tooLong) {
    block = Block{};
    std::string line;
    while (!source.AtEnd()) {
        if (!ReadBoundedLine(source, line)) {
            tooLong = source.LinesRead();
            return false;
        }
        if (!line.empty()) break;
    }
    if (line.empty()) return false;
    block.firstLine = source.LinesRead();
    std::size_t column = 0;
    std::string conservationLine;
    for (;;) {
        if (!IsBlank(line.front())) {
            SequenceLine sequence;
            column = SplitSequenceLine(line, sequence);
            block.sequences.push_back(std::move(sequence));
        } else if (!block.hasConservation) {
            conservationLine = line;
            block.hasConservation = true;
        }
        if (source.AtEnd() || source.PeekFirst() == '\0') break;
        if (!ReadBoundedLine(source, line)) {
            tooLong = source.LinesRead();
            return false;
        }
    }
    if (block.hasConservation && column < conservationLine.size()) block.conservation = conservationLine.substr(column);
    DropSeparatorColumns(block);
    return true;
}

AlignmentReadResult Failure(AlignmentReadReason reason, const std::string& text, long line = 0) {
    return {reason, text, line};
}

void SetRowTypes(TAlignment& alignment, std::optional<SequenceType> imposed) {
    for (TAlignmentRow& row : alignment.rows)
        row.type = imposed ? *imposed : TSequenceGen::GuessType(row.residues);
}

// The name field of a ClustalW line. A blank inside a name would end the
// name for every reader of the format and push the rest of it into the
// residues, and an empty name would make the line a conservation line.
std::string AlnNameField(const std::string& label) {
    std::string name = label.substr(0, 19);
    TrimRight(name);
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), '\t', '_');
    if (name.empty()) name = "_";
    name.resize(20, ' ');
    return name;
}

void ToUpper(std::string& text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

} // namespace

AlignmentReadResult LireAlignementAln(std::istream& in, TAlignment& alignment,
                                      std::optional<SequenceType> imposedType) {
    LineReader source(in, kAlignmentFileLines);
    if (source.AtEnd()) return Failure(AlignmentReadReason::NoAlignment, Fr("Le fichier est vide."));
    source.SkipLine(); // the title ("CLUSTAL ...", "MUSCLE ...")

    TAlignment read;
    Block block;
    bool first = true;
    long tooLong = 0;
    while (ReadBlock(source, block, tooLong)) {
        if (block.sequences.empty()) continue; // a stray line of blanks
        if (first) {
            for (SequenceLine& s : block.sequences)
                read.AddRow(std::move(s.name), std::move(s.residues));
            first = false;
        } else {
            if (block.sequences.size() != read.rows.size())
                return Failure(AlignmentReadReason::Malformed,
                               Fr("Le bloc de la ligne ") + std::to_string(block.firstLine) +
                                   Fr(" n'a pas le même nombre de séquences que le premier bloc."),
                               block.firstLine);
            for (std::size_t r = 0; r < read.rows.size(); ++r)
                read.rows[r].residues += block.sequences[r].residues;
        }
        read.comparisonLine += block.conservation;
    }
    if (source.Fault() == LineFault::NulByte)
        return Failure(AlignmentReadReason::NotText, Fr("Ce fichier n'est pas un fichier texte."), source.LinesRead());
    if (source.Fault() == LineFault::ReadError)
        return Failure(AlignmentReadReason::ReadError, Fr("Erreur de lecture du fichier."));
    if (tooLong > 0) return LineTooLong(tooLong);
    if (read.rows.empty())
        return Failure(AlignmentReadReason::NoAlignment, Fr("Aucune séquence alignée dans le fichier."));

    for (TAlignmentRow& row : read.rows)
        ToUpper(row.residues);
    SetRowTypes(read, imposedType);
    read.NoteFirstRowType();
    alignment = std::move(read);
    return {};
}

AlignmentReadResult LireAlignementAln(const std::filesystem::path& file, TAlignment& alignment,
                                      std::optional<SequenceType> imposedType) {
    return ReadAlignmentPath(file, alignment, [imposedType](std::istream& in, TAlignment& target) {
        return LireAlignementAln(in, target, imposedType);
    });
}

bool EcrireAlignementAln(std::ostream& out, const TAlignment& alignment, bool seulementCochees) {
    const std::vector<const TAlignmentRow*> rows = RowsToWrite(alignment, seulementCochees);
    if (rows.empty()) return false;
    out << "CLUSTAL W multiple sequence alignment" << kLineEnd << kLineEnd << kLineEnd;

    std::vector<std::string> names;
    std::size_t longest = 0;
    for (const TAlignmentRow* row : rows) {
        names.push_back(AlnNameField(row->label));
        longest = std::max(longest, row->residues.size());
    }
    auto slice = [](const std::string& text, std::size_t start) {
        return start < text.size() ? text.substr(start, kBlockWidth) : std::string();
    };
    // No block of names alone after a length that is a multiple of 60:
    // ClustalW, reading such a file back (the circular second pass does),
    // takes every row twice.
    const std::size_t blocks = longest == 0 ? 1 : (longest + kBlockWidth - 1) / kBlockWidth;
    for (std::size_t block = 0; block < blocks; ++block) {
        const std::size_t start = block * kBlockWidth;
        for (std::size_t r = 0; r < rows.size(); ++r)
            out << names[r] << slice(rows[r]->residues, start) << kLineEnd;
        out << std::string(20, ' ') << slice(alignment.comparisonLine, start) << kLineEnd << kLineEnd;
    }
    return static_cast<bool>(out);
}

WriteResult EcrireAlignementAln(const std::filesystem::path& file, const TAlignment& alignment, bool seulementCochees) {
    return WriteAlignmentPath(file,
                              [&](std::ostream& out) { return EcrireAlignementAln(out, alignment, seulementCochees); });
}

} // namespace tavorix
