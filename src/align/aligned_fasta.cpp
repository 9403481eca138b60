/*
 * Reads aligned FASTA into a TAlignment and writes an alignment's rows back as plain FASTA. The
 * stream reader builds into a local TAlignment and moves it into the caller's only after every
 * check has passed. The path overload hands that reader to ReadAlignmentPath, and the writer goes
 * through WriteFileAtomically.
 */
#include "align/aligned_fasta.h"

#include "core/atomic_file.h"
#include "core/encoding.h"
#include "core/sequence.h"

namespace tavorix {
namespace {

constexpr LineRules kFastaLines{.keepAtMost = std::size_t{1} << 24};

AlignmentReadResult Failure(AlignmentReadReason reason, std::string text) { return {reason, std::move(text)}; }

// Lower-case letters are upper-cased, and only A-Z and '-' are kept, so digits, spaces, '*' and a
// trailing CR are dropped: "ac-g 10\r" adds "AC-G".
void AppendResidues(std::string& residues, std::string_view line) {
    for (char c : line) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || c == '-') residues += c;
    }
}

} // namespace

AlignmentReadResult ReadAlignedFasta(std::istream& in, TAlignment& alignment) {
    LineReader lines(in, kFastaLines);
    TAlignment read;
    while (!lines.AtEnd()) {
        const std::string line = lines.ReadLine();
        // The name is the header's first word: "> seq1 desc" gives "seq1". With no blank after the
        // word, end is npos and substr runs to the end; a blank header leaves start at npos and an
        // empty name.
        if (line.starts_with('>')) {
            const std::string_view header = std::string_view(line).substr(1);
            const auto start = header.find_first_not_of(" \t");
            const auto end = header.find_first_of(" \t", start);
            read.AddRow(
                start == std::string_view::npos ? std::string{} : std::string(header.substr(start, end - start)), {});
        } else if (!read.rows.empty()) {
            AppendResidues(read.rows.back().residues, line);
        }
    }
    // Faults are checked after the loop, so a NUL byte or read error rejects the read even when
    // rows were gathered.
    if (lines.Fault() == LineFault::NulByte)
        return Failure(AlignmentReadReason::NotText, Fr("Le résultat de l'aligneur n'est pas un texte"));
    if (lines.Fault() == LineFault::ReadError)
        return Failure(AlignmentReadReason::ReadError, Fr("Erreur de lecture du résultat de l'aligneur"));
    if (read.rows.empty()) return Failure(AlignmentReadReason::NoAlignment, Fr("Aucune séquence alignée"));
    for (TAlignmentRow& row : read.rows)
        row.type = TSequenceGen::GuessType(row.residues);
    read.NoteFirstRowType();
    read.RebuildComparisonLine();
    // The caller's alignment is replaced only here, on success.
    alignment = std::move(read);
    return {};
}

AlignmentReadResult ReadAlignedFasta(const std::filesystem::path& file, TAlignment& alignment) {
    return ReadAlignmentPath(file, alignment,
                             [](std::istream& in, TAlignment& into) { return ReadAlignedFasta(in, into); });
}

WriteResult WriteRowsAsFasta(const std::filesystem::path& file, const TAlignment& alignment) {
    return WriteFileAtomically(file, [&](std::ostream& out) {
        for (const TAlignmentRow& row : alignment.rows) {
            // Each record is "> label", CRLF, then the residues with gaps dropped on one line led
            // by a space. The lambda's result is the stream's state after all rows.
            out << "> " << row.label << "\r\n ";
            for (char c : row.residues)
                if (c != '-') out << c;
            out << "\r\n";
        }
        return static_cast<bool>(out);
    });
}

} // namespace tavorix
