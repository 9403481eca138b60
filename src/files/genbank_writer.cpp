#include "files/genbank_writer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/atomic_file.h"
#include "core/sequence_type.h"

namespace tavorix {
namespace {

constexpr const char* kEndOfLine = "\r\n";
constexpr std::size_t kLineWidth = 79;
constexpr std::size_t kHeaderIndent = 12;
constexpr std::size_t kFeatureIndent = 21;

// Header and qualifier texts must stay on their lines.
std::string OneLine(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += text[i] == '\r' || text[i] == '\n' || text[i] == '\t' ? ' ' : text[i];
    }
    return out;
}

// A LOCUS name is one word.
std::string LocusName(std::string_view name, int row) {
    std::string out;
    for (char c : OneLine(name))
        out += c == ' ' ? '_' : c;
    return out.empty() ? "Seq_" + std::to_string(row) : out;
}

// Words of text on lines of kLineWidth columns, the first after firstPrefix,
// the others indented by indent blanks.
void WriteWrapped(std::ostream& out, const std::string& firstPrefix, std::string_view text, std::size_t indent) {
    std::string line = firstPrefix;
    bool lineHasWord = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (lineHasWord && line.size() + 1 + word.size() > kLineWidth) {
            out << line << kEndOfLine;
            line = std::string(indent, ' ');
            lineHasWord = false;
        }
        if (lineHasWord) line += ' ';
        line += word;
        lineHasWord = true;
        at = end;
    }
    out << line << kEndOfLine;
}

std::string Today() {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%s-%04d", static_cast<unsigned>(date.day()),
                  months[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()));
    return text;
}

const char* MoleculeOf(SequenceType type) {
    switch (type) {
    case SequenceType::Rna:
        return "RNA";
    case SequenceType::Protein:
        return "";
    case SequenceType::Dna5to3:
    case SequenceType::Dna3to5:
        break;
    }
    return "DNA";
}

std::string Padded(std::string text, std::size_t width, bool right = false) {
    if (text.size() < width) text.insert(right ? 0 : text.size(), width - text.size(), ' ');
    return text;
}

void WriteLocus(std::ostream& out, const TSequenceGen& sequence, const std::string& name, std::size_t length) {
    const bool protein = sequence.Type() == SequenceType::Protein;
    out << "LOCUS       " << Padded(name, 16) << ' ' << Padded(std::to_string(length), 11, true)
        << (protein ? " aa    " : " bp    ") << Padded(MoleculeOf(sequence.Type()), 6) << "  "
        << Padded(sequence.circular && !protein ? "circular" : "linear", 8) << " UNK " << Today() << kEndOfLine;
}

void WriteHeader(std::ostream& out, const TSequenceGen& sequence, const std::string& name) {
    std::string definition = OneLine(sequence.description);
    while (!definition.empty() && definition.back() == ' ')
        definition.pop_back();
    WriteWrapped(out, "DEFINITION  ", definition + '.', kHeaderIndent);
    out << "ACCESSION   " << name << kEndOfLine;
    out << "VERSION     " << name << kEndOfLine;
    out << "KEYWORDS    ." << kEndOfLine;
    out << "SOURCE      ." << kEndOfLine;
    out << "  ORGANISM  ." << kEndOfLine;
    out << "            ." << kEndOfLine;
}

void WriteFeatureKey(std::ostream& out, std::string_view key, const std::string& location) {
    std::string line = "     ";
    line += key;
    line.resize(std::max(line.size() + 1, kFeatureIndent), ' ');
    out << line << location << kEndOfLine;
}

// A quoted qualifier value; its quotes are doubled.
void WriteQualifier(std::ostream& out, std::string_view name, std::string_view value) {
    std::string quoted = "/" + std::string(name) + "=\"";
    for (char c : OneLine(value)) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    quoted += '"';
    WriteWrapped(out, std::string(kFeatureIndent, ' '), quoted, kFeatureIndent);
}

void WriteFeatures(std::ostream& out, const TSequenceGen& sequence, std::size_t length) {
    const bool nucleic = sequence.Type() != SequenceType::Protein;
    out << "FEATURES             Location/Qualifiers" << kEndOfLine;
    if (length == 0) return;
    WriteFeatureKey(out, "source", "1.." + std::to_string(length));
    if (nucleic) WriteQualifier(out, "mol_type", sequence.Type() == SequenceType::Rna ? "other RNA" : "other DNA");
    for (const TAnnotation& annotation : sequence.annotations) {
        const std::string location = AnnotationLocation(annotation, static_cast<std::int64_t>(length), nucleic);
        if (location.empty()) continue;
        WriteFeatureKey(out, annotation.featureType.empty() ? kDefaultFeatureKey : annotation.featureType, location);
        WriteQualifier(out, "label", annotation.label);
    }
}

void WriteOrigin(std::ostream& out, std::string_view residues) {
    out << "ORIGIN" << kEndOfLine;
    std::string line;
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
    const std::string residues = sequence.Type() == SequenceType::Protein || sequence.Type() == SequenceType::Rna
                                     ? sequence.CurrentResidues()
                                     : sequence.Strand5to3();
    const std::string name = LocusName(sequence.name, row);
    WriteLocus(out, sequence, name, residues.size());
    WriteHeader(out, sequence, name);
    WriteFeatures(out, sequence, residues.size());
    WriteOrigin(out, residues);
}

bool HasRowToWrite(const TSequenceSet& set, bool onlyChecked) {
    return onlyChecked ? set.CheckedCount() > 0 : !set.Empty();
}

} // namespace

std::string AnnotationLocation(const TAnnotation& annotation, std::int64_t length, bool nucleic) {
    // Edits may have shortened the sequence under an annotation: it keeps
    // the part that still exists.
    const std::int64_t first = std::clamp<std::int64_t>(annotation.first, 1, std::max<std::int64_t>(length, 1));
    const std::int64_t last = std::clamp<std::int64_t>(annotation.last, 1, std::max<std::int64_t>(length, 1));
    if (length <= 0 || annotation.first > length) return {};
    auto range = [](std::int64_t from, std::int64_t to) {
        return from == to ? std::to_string(from) : std::to_string(from) + ".." + std::to_string(to);
    };
    std::string location;
    if (last >= first)
        location = range(first, last);
    else if (first == length)
        location = "join(" + std::to_string(length) + "," + range(1, last) + ")";
    else
        location = "join(" + range(first, length) + "," + range(1, last) + ")";
    if (nucleic && annotation.arrow == static_cast<std::uint8_t>(ArrowKind::Backward))
        location = "complement(" + location + ")";
    return location;
}

void WriteGenBankStream(std::ostream& out, const TSequenceSet& set, bool onlyChecked) {
    for (int row = 0; row < set.Count(); ++row)
        if (!onlyChecked || set.Row(row).checked) WriteEntry(out, set.Sequence(row), row);
}

SequenceWriteResult WriteGenBankFile(const std::filesystem::path& fileName, const TSequenceSet& set, bool onlyChecked) {
    SequenceWriteResult result;
    result.file = fileName;
    if (!HasRowToWrite(set, onlyChecked)) {
        result.reason = WriteStatus::NothingToWrite;
        return result;
    }
    const WriteResult written = WriteFileAtomically(fileName, [&](std::ostream& out) {
        WriteGenBankStream(out, set, onlyChecked);
        return static_cast<bool>(out);
    });
    if (!written) {
        result.reason = WriteStatus::Failed;
        result.text = written.error;
    }
    return result;
}

bool IsGenBankFileName(const std::filesystem::path& fileName) {
    std::string extension = fileName.extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension == ".gb" || extension == ".gbk" || extension == ".gbff" || extension == ".genbank";
}

} // namespace tavorix
