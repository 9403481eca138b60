#include "files/sequence_writers.h"

#include <unordered_map>

#include "core/alphabet.h"
#include "core/atomic_file.h"
#include "core/encoding.h"
#include "core/translation_text.h"

namespace tavorix {
namespace {

constexpr const char* kEndOfLine = "\r\n";
constexpr std::size_t kEditedLineWidth = 60;
constexpr std::size_t kFastaLineWidth = 80;

// A header or comment line must stay one line: each line break (CR LF, CR
// or LF) becomes one blank.
std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

// Lines of width residues, each starting with one blank; an empty text gives
// one line holding the blank alone.
void WriteResidueLines(std::ostream& out, std::string_view residues, std::size_t width) {
    // Lines are gathered into large pieces: one stream call per line would
    // dominate the writing of a long sequence.
    constexpr std::size_t kPiece = std::size_t{1} << 16;
    std::string piece;
    piece.reserve(kPiece + width + 3);
    std::size_t at = 0;
    do {
        piece += ' ';
        piece.append(residues.substr(at, width));
        piece += kEndOfLine;
        if (piece.size() >= kPiece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            piece.clear();
        }
        at += width;
    } while (at < residues.size());
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
}

// The name (already on one line) is written inside its marker, which the
// reader finds as the last "<Nom:" of the line: a name holding one more would
// be cut there.
std::string NameInMarker(std::string_view name) {
    std::string out(name);
    for (auto at = out.find("<Nom:"); at != std::string::npos; at = out.find("<Nom:", at))
        out.insert(at + 4, 1, ' ');
    return out;
}

void WriteEditedRecord(std::ostream& out, const TSequenceGen& sequence, bool first) {
    const std::string name = OneLine(sequence.name);
    out << (first ? "; " + Fr("Fichier édité par le logiciel Tavorix") : std::string(";-")) << kEndOfLine;
    out << "; " << name << kEndOfLine;
    out << EdiTypeLine(sequence.Type()) << kEndOfLine;
    out << "; Dec  0" << kEndOfLine;
    out << "; " << OneLine(sequence.description);
    if (sequence.circular) out << " <Circ>";
    if (sequence.geneticCode == GeneticCode::Mitochondrial) out << " <MitM>";
    out << ' ' << TypeMarker(sequence.Type()) << " <Nom:" << NameInMarker(name) << '>' << kEndOfLine;
    out << ';' << kEndOfLine;
    if (sequence.edits.empty())
        WriteResidueLines(out, sequence.residues, kEditedLineWidth); // no copy of a long sequence
    else
        WriteResidueLines(out, sequence.CurrentResidues(), kEditedLineWidth);
}

bool AnyChecked(const TSequenceSet& set) { return set.CheckedCount() > 0; }

std::string RowText(TSequenceGen& sequence, ResidueChoice choice) {
    switch (choice) {
    case ResidueChoice::Strand5to3:
        return sequence.Strand5to3();
    case ResidueChoice::Strand3to5:
        return sequence.Strand3to5();
    case ResidueChoice::Rna:
        return sequence.RnaString();
    case ResidueChoice::Translation:
        return ThreeToOne(TranslationText(sequence));
    case ResidueChoice::Current:
        break;
    }
    return sequence.CurrentResidues();
}

} // namespace

ResidueChoice ResidueChoiceFor(SequenceType type) {
    switch (type) {
    case SequenceType::Dna5to3:
        return ResidueChoice::Strand5to3;
    case SequenceType::Dna3to5:
        return ResidueChoice::Strand3to5;
    case SequenceType::Rna:
        return ResidueChoice::Rna;
    case SequenceType::Protein:
        break;
    }
    return ResidueChoice::Translation;
}

namespace {

const char* HeaderTypeMarker(const TSequenceGen& sequence, ResidueChoice choice) {
    switch (choice) {
    case ResidueChoice::Strand5to3:
        return TypeMarker(SequenceType::Dna5to3);
    case ResidueChoice::Strand3to5:
        return TypeMarker(SequenceType::Dna3to5);
    case ResidueChoice::Rna:
        return TypeMarker(SequenceType::Rna);
    case ResidueChoice::Translation:
        return TypeMarker(SequenceType::Protein);
    case ResidueChoice::Current:
        break;
    }
    return TypeMarker(sequence.Type());
}

void WriteFastaHeader(std::ostream& out, const TSequenceGen& sequence, std::string writtenName,
                      const FastaOptions& options) {
    for (char& c : writtenName)
        if (c == ' ') c = '_';
    out << "> " << OneLine(writtenName);
    if (options.extendedHeader) {
        out << ' ' << OneLine(sequence.description) << ' ' << HeaderTypeMarker(sequence, options.residues)
            << " <Nom:" << NameInMarker(OneLine(sequence.name)) << '>';
        if (sequence.circular) out << " <Circ>";
        if (sequence.geneticCode == GeneticCode::Mitochondrial) out << " <MitM>";
    }
    out << kEndOfLine;
}

SequenceWriteResult NothingWritten(const std::filesystem::path& file) {
    SequenceWriteResult result;
    result.reason = WriteReason::NothingToWrite;
    result.file = file;
    return result;
}

SequenceWriteResult Written(const std::filesystem::path& file, const WriteResult& written) {
    SequenceWriteResult result;
    result.file = file;
    static_cast<WriteResult&>(result) = written;
    return result;
}

} // namespace

std::filesystem::path EditedFileName(const std::filesystem::path& fileName) {
    std::string extension = fileName.extension().string();
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (extension == ".EDI") return fileName;
    std::filesystem::path withExtension = fileName;
    withExtension += ".edi";
    return withExtension;
}

void WriteEditedStream(std::ostream& out, const TSequenceSet& set) {
    bool first = true;
    for (int i = 0; i < set.Count(); ++i) {
        const TSequenceRow& row = set.Row(i);
        if (row.checked) {
            WriteEditedRecord(out, row.sequence, first);
            first = false;
        }
        out << ";-" << kEndOfLine;
    }
}

SequenceWriteResult WriteEditedFile(const std::filesystem::path& fileName, const TSequenceSet& set) {
    const std::filesystem::path file = EditedFileName(fileName);
    if (!AnyChecked(set)) return NothingWritten(file);
    return Written(file, WriteFileAtomically(file, [&](std::ostream& out) {
                       WriteEditedStream(out, set);
                       return static_cast<bool>(out);
                   }));
}

std::vector<std::string> FastaWrittenNames(const TSequenceSet& set) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(set.Count()));
    std::unordered_map<std::string, int> earlierRows; // rows so far with each name
    for (int i = 0; i < set.Count(); ++i) {
        const std::string& own = set.Sequence(i).name;
        std::string written = own;
        const std::string suffix = "_" + std::to_string(i);
        for (int earlier = earlierRows[own]++; earlier > 0; --earlier)
            written += suffix;
        for (std::size_t c = 2; c < written.size(); ++c)
            if (written[c] == ' ') written[c] = '_';
        names.push_back(std::move(written));
    }
    return names;
}

std::vector<std::string> WriteFastaStream(std::ostream& out, TSequenceSet& set, const FastaOptions& options) {
    const std::vector<std::string> names = FastaWrittenNames(set);
    std::vector<std::string> written;
    for (int i = 0; i < set.Count(); ++i) {
        TSequenceRow& row = set.Row(i);
        if (options.onlyChecked && !row.checked) continue;
        WriteFastaHeader(out, row.sequence, names[static_cast<std::size_t>(i)], options);
        // The stored residues of an unedited row are written as they are:
        // a long sequence is not copied for its writing.
        if (options.residues == ResidueChoice::Current && row.sequence.edits.empty()) {
            WriteResidueLines(out, row.sequence.residues, kFastaLineWidth);
        } else {
            row.sequence.exportFlag = true;
            const std::string text = RowText(row.sequence, options.residues);
            row.sequence.exportFlag = false;
            WriteResidueLines(out, text, kFastaLineWidth);
        }
        written.push_back(names[static_cast<std::size_t>(i)]);
    }
    return written;
}

SequenceWriteResult WriteFastaFile(const std::filesystem::path& fileName, TSequenceSet& set,
                                   const FastaOptions& options) {
    if (set.Empty() || (options.onlyChecked && !AnyChecked(set))) return NothingWritten(fileName);
    std::vector<std::string> names;
    SequenceWriteResult result = Written(fileName, WriteFileAtomically(fileName, [&](std::ostream& out) {
                                             names = WriteFastaStream(out, set, options);
                                             return static_cast<bool>(out);
                                         }));
    if (result.Ok()) result.writtenNames = std::move(names);
    return result;
}

} // namespace tavorix
