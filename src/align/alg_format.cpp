/*
 * Reads and writes the ".alg" alignment format. Reading passes the stream through a bounded line
 * reader into blocks split at ";-" lines. The block whose header holds "TYPE-" becomes the
 * comparison line, and every other block becomes a row, typed from its header or guessed from its
 * residues when no block has a type. Writing emits a fixed header block, the identity block and
 * one block per row, all cut at 70 characters with CRLF line ends. The reader skips everything
 * before the first ";-", which is where the writer puts its header lines.
 */
#include "align/alg_format.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "core/line_reader.h"
#include "core/sequence.h"

namespace tavorix {
namespace {

// Width of each written text line; WriteCut cuts both the identity text and the residues at this
// width.
constexpr std::size_t kLineWidth = 70;
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kBlockEnd = ";-";

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void TrimRight(std::string& text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
}

// A block between two ";-" lines: its first line names it, the lines
// beginning with ';' after it describe it, the other lines hold its text.
struct AlgBlock {
    std::string name;
    std::vector<std::string> header;
    std::vector<std::string> data;
};

// Trailing blanks and tabs are dropped before comparing, so ";- \t" also ends a block.
bool IsBlockEnd(std::string line) {
    TrimRight(line);
    return line == kBlockEnd;
}

// Splits the file into blocks, the header block before the first ";-"
// dropped. Empty lines carry nothing (a text whose length is a multiple of
// 70 ends with one).
std::vector<AlgBlock> ReadBlocks(LineReader& source, long& tooLong) {
    std::vector<AlgBlock> blocks;
    bool inHeader = true;
    bool open = false;
    std::string line;
    while (!source.AtEnd()) {
        // A line over the reader's bound stops reading; tooLong keeps the count of lines read so
        // far, which the caller reports.
        if (!ReadBoundedLine(source, line)) {
            tooLong = source.LinesRead();
            break;
        }
        // A separator both ends the header and closes the current block, so the next non-empty
        // line opens a new block.
        if (IsBlockEnd(line)) {
            inHeader = false;
            open = false;
            continue;
        }
        // Lines before the first separator and empty lines anywhere are skipped, so an empty line
        // never opens a block.
        if (inHeader || line.empty()) continue;
        if (!open) {
            AlgBlock block;
            // The name is whatever follows the first two characters, e.g. "; reference" gives
            // "reference"; a line of two characters or fewer gives an empty name.
            block.name = line.size() > 2 ? line.substr(2) : std::string();
            TrimRight(block.name);
            blocks.push_back(std::move(block));
            open = true;
        } else if (line.front() == ';') {
            // A ';' line counts as header only until the first data line; a ';' line after text is
            // dropped.
            if (blocks.back().data.empty()) blocks.back().header.push_back(std::move(line));
        } else {
            blocks.back().data.push_back(std::move(line));
        }
    }
    return blocks;
}

// The first header line holding "TYPE-" decides: protein is set true only if that same line also
// holds "TYPE-2".
bool IsIdentityBlock(const AlgBlock& block, bool& protein) {
    for (const std::string& line : block.header) {
        const std::string upper = Upper(line);
        if (upper.find("TYPE-") != std::string::npos) {
            protein = upper.find("TYPE-2") != std::string::npos;
            return true;
        }
    }
    return false;
}

// The type a row's type line gives ("Type 1" DNA, "2" RNA, "3" protein), if any.
std::optional<SequenceType> TypeFromHeader(const AlgBlock& block) {
    for (const std::string& line : block.header) {
        const std::string upper = Upper(line);
        const std::size_t at = upper.find("TYPE");
        // The digit is read 5 past the start of "TYPE", after one separator; e.g. "; TYPE 3" gives
        // '3'. A line that is too short, or has no 1 to 3 there, is passed over and the next
        // header line is tried.
        if (at == std::string::npos || at + 5 >= upper.size()) continue;
        switch (upper[at + 5]) {
        case '1':
            return SequenceType::Dna5to3;
        case '2':
            return SequenceType::Rna;
        case '3':
            return SequenceType::Protein;
        default:
            break;
        }
    }
    return std::nullopt;
}

// A protein comparison line on disk has three characters per column, the
// symbol first; the leading blanks tell where the symbols stand.
std::string OneCharacterPerColumn(const std::string& text) {
    // leading is the count of leading blanks (the whole size for an all-blank line), and leading %
    // 3 is the symbol's offset in each triple. E.g. "  A  C" has 2 leading blanks, so indices 2
    // and 5 are read, giving "AC".
    const std::size_t leading = std::min(text.find_first_not_of(' '), text.size());
    std::string line;
    for (std::size_t i = leading % 3; i < text.size(); i += 3)
        line += text[i];
    return line;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

// Blanks and tabs are dropped, '_' becomes '-' and letters are upper-cased; e.g. "ac_g t" gives
// "AC-GT".
std::string RowResidues(const std::vector<std::string>& lines) {
    std::string residues;
    for (const std::string& line : lines)
        for (char c : line) {
            if (c == ' ' || c == '\t') continue;
            residues += c == '_' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    return residues;
}

// Writes size/70 + 1 lines, so a text of 140 characters gives two full lines and one empty line,
// and an empty text gives one empty line; the reader skips empty lines.
void WriteCut(std::ostream& out, const std::string& text) {
    for (std::size_t line = 0; line <= text.size() / kLineWidth; ++line)
        out << text.substr(std::min(text.size(), line * kLineWidth), kLineWidth) << kLineEnd;
}

// Every type other than RNA and protein takes the DNA title.
std::string Title(SequenceType type) {
    if (type == SequenceType::Rna) return Tr(Msg::kAlignementMultipleDeSequencesDARN);
    if (type == SequenceType::Protein) return Tr(Msg::kAlignementMultipleDeSequencesProteiques);
    return Tr(Msg::kAlignementMultipleDeSequencesDADN);
}

} // namespace

AlignmentReadResult LireAlignementAlg(std::istream& in, TAlignment& alignment) {
    LineReader source(in, kAlignmentFileLines);
    long tooLong = 0;
    const std::vector<AlgBlock> blocks = ReadBlocks(source, tooLong);
    // Reader faults are checked before the overlong line. A NUL byte reports the lines read, and a
    // read error reports 0.
    if (source.Fault() == LineFault::NulByte)
        return {AlignmentReadReason::NotText, Fr("Ce fichier n'est pas un fichier texte."), source.LinesRead()};
    if (source.Fault() == LineFault::ReadError)
        return {AlignmentReadReason::ReadError, Fr("Erreur de lecture du fichier."), 0};
    if (tooLong > 0) return LineTooLong(tooLong);

    // The result is built in a local and moved in only at the end, so every early return leaves
    // the caller's alignment as it was.
    TAlignment read;
    bool typed = false;
    for (const AlgBlock& block : blocks) {
        bool protein = false;
        if (IsIdentityBlock(block, protein)) {
            const std::string line = Joined(block.data);
            // A protein identity line is narrowed from three characters per column back to one.
            read.comparisonLine = protein ? OneCharacterPerColumn(line) : line;
            continue;
        }
        // Rows are added in file order; the identity block adds no row wherever it stands.
        TAlignmentRow& row = read.AddRow(block.name, RowResidues(block.data));
        if (const auto type = TypeFromHeader(block)) {
            row.type = *type;
            typed = true;
        }
    }
    if (read.rows.empty()) return {AlignmentReadReason::NoAlignment, Fr("Aucune séquence alignée dans le fichier."), 0};
    // When at least one row had a type line, rows without one keep the type AddRow gave them;
    // guessing happens only when no row had one.
    if (!typed)
        for (TAlignmentRow& row : read.rows)
            row.type = TSequenceGen::GuessType(row.residues);
    read.NoteFirstRowType();
    alignment = std::move(read);
    return {};
}

// Hands the stream overload to ReadAlignmentPath, which supplies the stream from the file.
AlignmentReadResult LireAlignementAlg(const std::filesystem::path& file, TAlignment& alignment) {
    return ReadAlignmentPath(file, alignment,
                             [](std::istream& in, TAlignment& target) { return LireAlignementAlg(in, target); });
}

bool EcrireAlignementAlg(std::ostream& out, const TAlignment& alignment, bool seulementCochees) {
    // When RowsToWrite gives no row, nothing is written, not even the header block.
    const std::vector<const TAlignmentRow*> rows = RowsToWrite(alignment, seulementCochees);
    if (rows.empty()) return false;
    const SequenceType firstType = rows.front()->type;
    const bool protein = firstType == SequenceType::Protein;
    const std::string title = Title(firstType);
    for (const std::string& line :
         {"; " + Tr(Msg::kAlignementEditeParLeLogicielTavorix), Fr(";* début de bloc"), std::string("; Traitement"),
          std::string("; Type 0"), std::string("; Dec  0"), "; " + title, std::string(";"), title,
          std::string(kBlockEnd), Fr("; Identités"), std::string(protein ? "; Type-2" : "; Type-1"),
          std::string("; Dec  0"), Fr("; Identités pour le groupe de séquences de ce traitement"), std::string(";")})
        out << line << kLineEnd;
    std::string identities;
    // For proteins each character is followed by two blanks, e.g. "AB" gives "A  B  ". With no
    // leading blanks, OneCharacterPerColumn reads indices 0 and 3 back as "AB".
    if (protein) {
        for (char c : alignment.comparisonLine)
            identities += std::string(1, c) + "  ";
    } else {
        identities = alignment.comparisonLine;
    }
    WriteCut(out, identities);
    out << kBlockEnd << kLineEnd;
    for (const TAlignmentRow* row : rows) {
        // Each row block is a name line, a type line, a shift line and a bare ';', all kept as
        // header by the reader, followed by the residues.
        out << "; " << NameField(row->label) << kLineEnd << EdiTypeLine(row->type) << kLineEnd << ";Dec  0" << kLineEnd
            << ";" << kLineEnd;
        std::string residues = row->residues;
        // Gaps are written as '_', and RowResidues turns them back into '-'.
        std::replace(residues.begin(), residues.end(), '-', '_');
        WriteCut(out, residues);
        out << kBlockEnd << kLineEnd;
    }
    // The answer reflects the stream state after all the writes.
    return static_cast<bool>(out);
}

WriteResult EcrireAlignementAlg(const std::filesystem::path& file, const TAlignment& alignment, bool seulementCochees) {
    return WriteAlignmentPath(file,
                              [&](std::ostream& out) { return EcrireAlignementAlg(out, alignment, seulementCochees); });
}

} // namespace tavorix
