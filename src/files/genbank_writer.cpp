/*
 * Turns each sequence of a set into one GenBank entry: a LOCUS line, DEFINITION and header fields,
 * the feature table, then ORIGIN with the residues and a "//" line. WriteEntry computes the
 * residue text once with FlatFileResidues and passes its length to both LOCUS and the feature
 * table, so they agree with ORIGIN. The header comes from lines kept from a GenBank read, from
 * fields read from EMBL, or from placeholders. WriteGenBankFile first checks that some row is to
 * be written, then hands WriteGenBankStream to WriteFileAtomically.
 */
#include "files/genbank_writer.h"

#include <algorithm>

#include "core/atomic_file.h"
#include "core/sequence_type.h"

namespace tavorix {
namespace {

constexpr const char* kEndOfLine = kFlatEndOfLine;
// Twelve blanks, the width of the keyword column; WriteField pads keywords to it, and continuation
// lines start with it.
constexpr std::string_view kHeaderIndent = "            ";

// A LOCUS name is one word.
std::string LocusName(std::string_view name, int row) {
    std::string out;
    for (char c : OneLine(name))
        out += c == ' ' ? '_' : c;
    // Blanks become underscores, so "my clone" gives "my_clone"; an empty name at row 4 gives
    // "Seq_4".
    return out.empty() ? "Seq_" + std::to_string(row) : out;
}

std::string Padded(std::string text, std::size_t width, bool right = false) {
    // Pads on the right by default, on the left when right is set: "42" at width 5 gives "   42".
    // Longer text is kept whole, which shifts the later columns.
    if (text.size() < width) text.insert(right ? 0 : text.size(), width - text.size(), ' ');
    return text;
}

bool MentionsRna(std::string_view molecule) { return molecule.find("RNA") != std::string_view::npos; }

// The molecule type of the LOCUS line: the one read while it still fits the
// sequence's type ("mRNA", "ss-DNA"); EMBL's "genomic DNA" is "DNA".
std::string MoleculeOf(const TSequenceGen& sequence) {
    const SequenceType type = sequence.Type();
    if (type == SequenceType::Protein) return "";
    const std::string& read = sequence.header.molecule;
    const bool rna = type == SequenceType::Rna;
    // A read molecule type is kept only while its mention of RNA matches the current type, so
    // "mRNA" on a sequence now typed DNA falls back to "DNA".
    if (!read.empty() && MentionsRna(read) == rna) {
        if (sequence.header.format == "GenBank") return read;
        // For other formats only the last word is kept, and only if it is a known molecule word:
        // "genomic DNA" gives "DNA".
        const std::size_t blank = read.rfind(' ');
        const std::string last = blank == std::string::npos ? read : read.substr(blank + 1);
        if (last == "DNA" || last == "RNA" || last == "mRNA" || last == "rRNA" || last == "tRNA") return last;
    }
    return rna ? "RNA" : "DNA";
}

void WriteLocus(std::ostream& out, const TSequenceGen& sequence, const std::string& name, std::size_t length) {
    const bool protein = sequence.Type() == SequenceType::Protein;
    const TFlatHeader& header = sequence.header;
    // An entry read from a file keeps the division and date it had, or none;
    // one made here is dated today.
    const bool read = !header.format.empty();
    // A division is kept only at exactly three characters and a date only at exactly eleven;
    // anything else is blank for a read entry.
    const std::string division = header.division.size() == 3 ? header.division : read ? "" : "UNK";
    const std::string date = header.date.size() == 11 ? header.date : read ? "" : TodayAsFlatFileDate();
    // The strandedness ("ds-") stands in its own columns before the molecule type.
    std::string molecule = MoleculeOf(sequence);
    std::string strands = "   ";
    // "ss-DNA" has '-' at index 2, so strands becomes "ss-" and molecule "DNA".
    if (molecule.size() > 3 && molecule[2] == '-') {
        strands = molecule.substr(0, 3);
        molecule.erase(0, 3);
    }
    // Topology is left blank only when the read entry had none and the sequence is not circular.
    // Proteins are always written as linear.
    const bool saysTopology = !(header.noTopology && !sequence.circular);
    std::string line = "LOCUS       " + Padded(name, 16) + ' ' + Padded(std::to_string(length), 11, true) +
                       (protein ? " aa " : " bp ") + strands + Padded(molecule, 6) + "  " +
                       Padded(!saysTopology                   ? ""
                              : sequence.circular && !protein ? "circular"
                                                              : "linear",
                              8);
    // Readers find the division and the date by their columns: the blanks
    // before the date's column stay even without them.
    line += ' ' + Padded(division, 3) + ' ' + date;
    out << line << kEndOfLine;
}

void WriteField(std::ostream& out, std::string_view keyword, std::string_view text) {
    std::string first(keyword);
    // The keyword is padded, or cut, to exactly twelve characters.
    first.resize(kHeaderIndent.size(), ' ');
    // An empty value is written as "." so that the keyword never stands alone.
    WriteWrapped(out, first, text.empty() ? "." : text, kHeaderIndent);
}

// The header fields of an entry read from EMBL, in GenBank's layout.
void WriteFieldsOf(std::ostream& out, const TFlatHeader& header, const std::string& name) {
    // Without a read accession, the LOCUS name fills in.
    WriteField(out, "ACCESSION", header.accession.empty() ? name : header.accession);
    if (!header.version.empty()) WriteField(out, "VERSION", header.version);
    WriteField(out, "KEYWORDS", header.keywords);
    WriteField(out, "SOURCE", header.source);
    WriteField(out, "  ORGANISM", header.organism);
    // The taxonomy goes on indented lines under ORGANISM, with no keyword of its own.
    if (!header.taxonomy.empty()) WriteWrapped(out, kHeaderIndent, header.taxonomy, kHeaderIndent);
    for (const TReference& reference : header.references) {
        WriteField(out, "REFERENCE", reference.number + (reference.span.empty() ? "" : "  " + reference.span));
        // The subfields are written in this fixed order, and empty ones are left out.
        const std::pair<const char*, const std::string*> fields[] = {
            {"  AUTHORS", &reference.authors}, {"  CONSRTM", &reference.consortium}, {"  TITLE", &reference.title},
            {"  JOURNAL", &reference.journal}, {"  MEDLINE", &reference.medline},    {"   PUBMED", &reference.pubmed},
            {"  REMARK", &reference.remark}};
        for (const auto& [keyword, value] : fields)
            if (!value->empty()) WriteField(out, keyword, *value);
    }
    if (!header.comment.empty()) {
        std::string_view comment = header.comment;
        std::string_view prefix = "COMMENT     ";
        // Each line of the comment is wrapped on its own; only the first carries the COMMENT
        // keyword.
        while (true) {
            const std::size_t end = comment.find('\n');
            WriteWrapped(out, prefix, comment.substr(0, end), kHeaderIndent);
            prefix = kHeaderIndent;
            if (end == std::string_view::npos) break;
            comment.remove_prefix(end + 1);
        }
    }
}

void WriteHeader(std::ostream& out, const TSequenceGen& sequence, const std::string& name) {
    std::string definition = OneLine(sequence.description);
    // Trailing blanks are trimmed so that the added '.' follows the last word.
    while (!definition.empty() && definition.back() == ' ')
        definition.pop_back();
    WriteWrapped(out, "DEFINITION  ", definition + '.', kHeaderIndent);
    const TFlatHeader& header = sequence.header;
    if (header.format == "GenBank") {
        // Header lines read from GenBank are written as they stand, with no new layout.
        for (const std::string& line : header.lines)
            out << line << kEndOfLine;
        return;
    }
    if (header.format == "EMBL") {
        WriteFieldsOf(out, header, name);
        return;
    }
    // Any other sequence gets its name as both accession and version, and "." in the other fields.
    out << "ACCESSION   " << name << kEndOfLine;
    out << "VERSION     " << name << kEndOfLine;
    out << "KEYWORDS    ." << kEndOfLine;
    out << "SOURCE      ." << kEndOfLine;
    out << "  ORGANISM  ." << kEndOfLine;
    out << "            ." << kEndOfLine;
}

void WriteOrigin(std::ostream& out, std::string_view residues) {
    out << "ORIGIN" << kEndOfLine;
    std::string line;
    // Each line holds 60 residues in groups of ten, after the 1-based position of its first
    // residue right-aligned in nine columns. For 130 residues the lines start at 1, 61 and 121,
    // and the last line holds a single group.
    for (std::size_t at = 0; at < residues.size(); at += 60) {
        line = Padded(std::to_string(at + 1), 9, true);
        for (std::size_t group = at; group < std::min(at + 60, residues.size()); group += 10) {
            line += ' ';
            for (char c : residues.substr(group, 10))
                line += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        out << line << kEndOfLine;
    }
    out << "//" << kEndOfLine;
}

void WriteEntry(std::ostream& out, const TSequenceGen& sequence, int row) {
    const std::string residues = FlatFileResidues(sequence);
    const std::string name = LocusName(sequence.name, row);
    WriteLocus(out, sequence, name, residues.size());
    WriteHeader(out, sequence, name);
    out << "FEATURES             Location/Qualifiers" << kEndOfLine;
    WriteFeatureTable(out, sequence, residues.size(), kGenBankFeatures);
    WriteOrigin(out, residues);
}

bool HasRowToWrite(const TSequenceSet& set, bool onlyChecked) {
    // With onlyChecked, at least one row must be checked; otherwise the set must simply hold a
    // row.
    return onlyChecked ? set.CheckedCount() > 0 : !set.Empty();
}

} // namespace

void WriteGenBankStream(std::ostream& out, const TSequenceSet& set, bool onlyChecked) {
    for (int row = 0; row < set.Count(); ++row)
        if (!onlyChecked || set.Row(row).checked) WriteEntry(out, set.Sequence(row), row);
}

SequenceWriteResult WriteGenBankFile(const std::filesystem::path& fileName, const TSequenceSet& set, bool onlyChecked) {
    SequenceWriteResult result;
    result.file = fileName;
    if (!HasRowToWrite(set, onlyChecked)) {
        result.reason = WriteReason::NothingToWrite;
        return result;
    }
    const WriteResult written = WriteFileAtomically(fileName, [&](std::ostream& out) {
        WriteGenBankStream(out, set, onlyChecked);
        // The stream's state after writing tells WriteFileAtomically whether the write succeeded.
        return static_cast<bool>(out);
    });
    // The write outcome is copied into the WriteResult part of result.
    static_cast<WriteResult&>(result) = written;
    return result;
}

bool IsGenBankFileName(const std::filesystem::path& fileName) {
    std::string extension = fileName.extension().string();
    // Only ASCII capitals are lowered, so ".GBK" matches ".gbk".
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension == ".gb" || extension == ".gbk" || extension == ".gbff" || extension == ".genbank";
}

} // namespace tavorix
