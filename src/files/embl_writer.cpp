/*
 * Writes each sequence of a set as one EMBL entry: the ID line, a header, the feature table, then
 * the SQ block closed by "//". WriteEmblFile refuses an empty selection and otherwise runs
 * WriteEmblStream inside WriteFileAtomically. WriteEntry computes the residues and the entry name
 * once, then hands them to every part, so the length on the ID line, the feature table and the SQ
 * count all agree. The header takes one of three routes chosen by header.format: EMBL headers are
 * replayed line by line, GenBank fields are rearranged into EMBL line types, and any other source
 * gets only AC and DE.
 */
#include "files/embl_writer.h"

#include <algorithm>
#include <array>

#include "core/atomic_file.h"
#include "core/sequence_type.h"

namespace tavorix {
namespace {

// Every line written here ends with this one terminator, shared with the common flat-file writing
// code.
constexpr const char* kEndOfLine = kFlatEndOfLine;

// The ID line separates its fields with "; ", so blanks and semicolons in the name become
// underscores. A name that comes out empty falls back to the row index: the first row (index 0)
// without a name is written as "Seq_0".
std::string EntryName(std::string_view name, int row) {
    std::string out;
    for (char c : OneLine(name))
        out += c == ' ' || c == ';' ? '_' : c;
    return out.empty() ? "Seq_" + std::to_string(row) : out;
}

// The molecule type of the ID line: the one read from EMBL, else GenBank's
// ("DNA" read as "genomic DNA" is left as it was written).
std::string MoleculeOf(const TSequenceGen& sequence) {
    const SequenceType type = sequence.Type();
    if (type == SequenceType::Protein) return "protein";
    const bool rna = type == SequenceType::Rna;
    // GenBank says "DNA" where EMBL says "genomic DNA": the source's /mol_type tells.
    std::string read = sequence.header.molecule;
    // For a header not read from EMBL, a /mol_type qualifier on a source feature overrides
    // header.molecule. Because the loop keeps assigning, the last such qualifier found wins.
    if (sequence.header.format != "EMBL")
        for (const TAnnotation& source : sequence.header.sources)
            for (const TQualifier& qualifier : source.qualifiers)
                if (qualifier.name == "mol_type") read = qualifier.value;
    // The value read is kept only when it agrees with the type, that is, when it contains "RNA"
    // exactly when the sequence is RNA. For example, a "genomic DNA" read for a sequence now typed
    // as RNA falls back to "RNA".
    if (!read.empty() && (read.find("RNA") != std::string::npos) == rna) return read;
    return rna ? "RNA" : "DNA";
}

// Returns the fallback text when the value is empty, so no ID or header field is ever written
// blank.
std::string Field(const std::string& value, const char* otherwise) { return value.empty() ? otherwise : value; }

// The sequence version is the text after the last dot of header.version: "X12345.3" gives "3", and
// a version without a dot gives "1". A division is used only when it has exactly three characters,
// otherwise "UNC". Only a nucleic sequence can be written as circular.
void WriteIdLine(std::ostream& out, const TSequenceGen& sequence, const std::string& name, std::size_t length) {
    const TFlatHeader& header = sequence.header;
    const bool protein = sequence.Type() == SequenceType::Protein;
    std::string version = "1";
    if (const std::size_t dot = header.version.rfind('.'); dot != std::string::npos)
        version = header.version.substr(dot + 1);
    out << "ID   " << name << "; SV " << version << "; " << (sequence.circular && !protein ? "circular" : "linear")
        << "; " << MoleculeOf(sequence) << "; " << Field(header.dataClass, "STD") << "; "
        << Field(header.division.size() == 3 ? header.division : "", "UNC") << "; " << length
        << (protein ? " AA." : " BP.") << kEndOfLine;
    out << "XX" << kEndOfLine;
}

// An empty description is written as ".", so a DE line is always present.
void WriteDescription(std::ostream& out, const TSequenceGen& sequence) {
    std::string description = OneLine(sequence.description);
    WriteWrapped(out, "DE   ", description.empty() ? "." : description, "DE   ");
}

// "(bases 1 to 5028; 6000 to 6100)" as "1-5028, 6000-6100".
std::string Positions(std::string_view span) {
    std::string out;
    std::string digits;
    bool to = false;
    auto flush = [&] {
        if (digits.empty()) return;
        if (!out.empty()) out += to ? "-" : ", ";
        out += digits;
        digits.clear();
    };
    for (std::size_t i = 0; i < span.size(); ++i) {
        const char c = span[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            continue;
        }
        if (!digits.empty()) {
            const bool nextIsTo = span.substr(i, 4) == " to ";
            flush();
            to = nextIsTo;
        }
    }
    flush();
    return out;
}

// The header fields of an entry read from GenBank, in EMBL's layout.
void WriteFieldsOf(std::ostream& out, const TSequenceGen& sequence, const std::string& name) {
    const TFlatHeader& header = sequence.header;
    std::string accessions;
    // Blanks between several accessions become "; ", so "AB1 AB2" is written as "AC   AB1; AB2;".
    // The entry name stands in when there is no accession.
    for (char c : header.accession.empty() ? name : header.accession)
        accessions += c == ' ' ? std::string("; ") : std::string(1, c);
    out << "AC   " << accessions << ';' << kEndOfLine << "XX" << kEndOfLine;
    if (!header.date.empty()) out << "DT   " << header.date << kEndOfLine << "XX" << kEndOfLine;
    WriteDescription(out, sequence);
    out << "XX" << kEndOfLine;
    WriteWrapped(out, "KW   ", Field(header.keywords, "."), "KW   ");
    out << "XX" << kEndOfLine;
    // OC is written only inside this block, so a taxonomy without an organism or a source is
    // dropped.
    if (!header.organism.empty() || !header.source.empty()) {
        WriteWrapped(out, "OS   ", header.organism.empty() ? header.source : header.organism, "OS   ");
        if (!header.taxonomy.empty()) WriteWrapped(out, "OC   ", header.taxonomy, "OC   ");
        out << "XX" << kEndOfLine;
    }
    for (const TReference& reference : header.references) {
        out << "RN   [" << reference.number << ']' << kEndOfLine;
        if (!reference.remark.empty()) WriteWrapped(out, "RC   ", reference.remark, "RC   ");
        if (const std::string positions = Positions(reference.span); !positions.empty())
            out << "RP   " << positions << kEndOfLine;
        if (!reference.medline.empty()) out << "RX   MEDLINE; " << reference.medline << '.' << kEndOfLine;
        if (!reference.pubmed.empty()) out << "RX   PUBMED; " << reference.pubmed << '.' << kEndOfLine;
        if (!reference.consortium.empty()) WriteWrapped(out, "RG   ", reference.consortium, "RG   ");
        // RA and RT are written even when empty ("RA   ;" and "RT   ;"), because each reference
        // carries both line types.
        WriteWrapped(out, "RA   ", reference.authors + ';', "RA   ");
        WriteWrapped(out, "RT   ", reference.title.empty() ? ";" : '"' + reference.title + "\";", "RT   ");
        WriteWrapped(out, "RL   ", Field(reference.journal, "."), "RL   ");
        out << "XX" << kEndOfLine;
    }
    if (!header.comment.empty()) {
        std::string_view comment = header.comment;
        // Each newline-separated paragraph of the comment is wrapped as its own run of CC lines.
        // find returns npos on the last piece; substr then takes the rest, and the loop stops.
        while (true) {
            const std::size_t end = comment.find('\n');
            WriteWrapped(out, "CC   ", comment.substr(0, end), "CC   ");
            if (end == std::string_view::npos) break;
            comment.remove_prefix(end + 1);
        }
        out << "XX" << kEndOfLine;
    }
}

// For an EMBL header, the stored lines are replayed as they were, and the line "DE" acts as a
// placeholder that is replaced by the current description. If there is no placeholder, DE and an
// XX line follow the replayed lines. Sources other than EMBL or GenBank get only AC and DE.
void WriteHeader(std::ostream& out, const TSequenceGen& sequence, const std::string& name) {
    const TFlatHeader& header = sequence.header;
    if (header.format == "EMBL") {
        // The description stands where the file had it.
        bool described = false;
        for (const std::string& line : header.lines) {
            if (line == "DE") {
                WriteDescription(out, sequence);
                described = true;
            } else {
                out << line << kEndOfLine;
            }
        }
        if (!described) {
            WriteDescription(out, sequence);
            out << "XX" << kEndOfLine;
        }
        return;
    }
    if (header.format == "GenBank") {
        WriteFieldsOf(out, sequence, name);
        return;
    }
    out << "AC   " << name << ';' << kEndOfLine << "XX" << kEndOfLine;
    WriteDescription(out, sequence);
    out << "XX" << kEndOfLine;
}

void WriteSequence(std::ostream& out, std::string_view residues, bool protein) {
    if (protein) {
        out << "SQ   Sequence " << residues.size() << " AA;" << kEndOfLine;
    } else {
        // Counts are kept in the order A, C, G, T, with U counted as T. Every other letter is
        // counted as "other", so the five counts always add up to residues.size().
        std::array<std::size_t, 4> counts{};
        std::size_t other = 0;
        for (char c : residues) {
            switch (c) {
            case 'A':
                ++counts[0];
                break;
            case 'C':
                ++counts[1];
                break;
            case 'G':
                ++counts[2];
                break;
            case 'T':
            case 'U':
                ++counts[3];
                break;
            default:
                ++other;
            }
        }
        out << "SQ   Sequence " << residues.size() << " BP; " << counts[0] << " A; " << counts[1] << " C; " << counts[2]
            << " G; " << counts[3] << " T; " << other << " other;" << kEndOfLine;
    }
    std::string line;
    // Each line holds 60 residues, lowercased, in groups of 10, each group preceded by a blank
    // after the four leading spaces. A full line is therefore 4 + 6 × 11 = 70 characters. It is
    // then padded so that its position (the count up to its last residue, here "60") ends at
    // column 80. The max() keeps at least one blank before the number. Empty residues give no
    // lines, only SQ and "//".
    for (std::size_t at = 0; at < residues.size(); at += 60) {
        line = "    ";
        const std::size_t end = std::min(at + 60, residues.size());
        for (std::size_t group = at; group < end; group += 10) {
            line += ' ';
            for (char c : residues.substr(group, std::min<std::size_t>(10, end - group)))
                line += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        const std::string position = std::to_string(end);
        line.resize(std::max(line.size() + 1, 80 - position.size()), ' ');
        out << line << position << kEndOfLine;
    }
    out << "//" << kEndOfLine;
}

void WriteEntry(std::ostream& out, const TSequenceGen& sequence, int row) {
    // The residues are computed once, so the same length reaches the ID line and the feature
    // table, and the same residues reach the SQ block.
    const std::string residues = FlatFileResidues(sequence);
    const std::string name = EntryName(sequence.name, row);
    WriteIdLine(out, sequence, name, residues.size());
    WriteHeader(out, sequence, name);
    out << "FH   Key             Location/Qualifiers" << kEndOfLine << "FH" << kEndOfLine;
    WriteFeatureTable(out, sequence, residues.size(), kEmblFeatures);
    out << "XX" << kEndOfLine;
    WriteSequence(out, residues, sequence.Type() == SequenceType::Protein);
}

} // namespace

// The row index is passed even when unchecked rows are skipped, so an unnamed entry is numbered by
// its row in the set, not by its place in the file.
void WriteEmblStream(std::ostream& out, const TSequenceSet& set, bool onlyChecked) {
    for (int row = 0; row < set.Count(); ++row)
        if (!onlyChecked || set.Row(row).checked) WriteEntry(out, set.Sequence(row), row);
}

SequenceWriteResult WriteEmblFile(const std::filesystem::path& fileName, const TSequenceSet& set, bool onlyChecked) {
    SequenceWriteResult result;
    result.file = fileName;
    // With nothing selected, the result is NothingToWrite and WriteFileAtomically is never called.
    if (onlyChecked ? set.CheckedCount() == 0 : set.Empty()) {
        result.reason = WriteReason::NothingToWrite;
        return result;
    }
    const WriteResult written = WriteFileAtomically(fileName, [&](std::ostream& out) {
        WriteEmblStream(out, set, onlyChecked);
        // The writer reports the stream's state after every entry has been written, so a failed
        // write is passed back as false.
        return static_cast<bool>(out);
    });
    // Copies the atomic write's outcome into the WriteResult part of the result.
    static_cast<WriteResult&>(result) = written;
    return result;
}

// The extension is lowercased in ASCII, so "X.EMBL" matches, while "x.embl.gz" does not, since its
// extension is ".gz".
bool IsEmblFileName(const std::filesystem::path& fileName) {
    std::string extension = fileName.extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension == ".embl";
}

} // namespace tavorix
