/*
 * Chooses a flat-file format from the file's content, then from its extension, and reads all
 * entries through the EMBL or GenBank reader over one LineReader. DetectFlatFormat reads ahead and
 * seeks back to where it started, so ReadFlatFileStream can then read the same stream from there.
 * Faults of the line source outrank whatever entries were read. Otherwise the warnings are capped,
 * and the sequences are appended to the caller's vector.
 */
#include "files/flat_file_reader.h"

#include <cctype>

#include "core/encoding.h"
#include "files/embl_reader.h"
#include "files/genbank_reader.h"

namespace tavorix {
namespace {

// Only the start of a file is looked at to learn its format.
constexpr std::size_t kSniffBytes = 64 * 1024;
// A message box or a terminal should not be flooded by a badly damaged file.
constexpr std::size_t kMaxWarnings = 20;

// Directories are cut at either slash kind. The rest, from the last dot, is lowercased:
// "Data/X.GBK" gives ".gbk", and a name without a dot gives "".
std::string LowerExtension(std::string_view fileName) {
    const auto slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string extension(fileName.substr(dot));
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

FlatFormat FormatOfExtension(std::string_view fileName) {
    const std::string extension = LowerExtension(fileName);
    if (extension == ".gb" || extension == ".gbk" || extension == ".gbff" || extension == ".genbank")
        return FlatFormat::GenBank;
    if (extension == ".embl") return FlatFormat::Embl;
    return FlatFormat::None;
}

// Splitting on either CR or LF turns CR LF into an empty line, which is skipped like a line
// holding only blanks or tabs. The result is empty when no line has any text.
std::string_view FirstNonEmptyLine(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (line.find_first_not_of(" \t") != std::string_view::npos) return line;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return {};
}

// With 25 warnings, the first 20 are kept and one summary line counts the other 5, giving 21
// lines.
void LimitWarnings(std::vector<std::string>& warnings) {
    if (warnings.size() <= kMaxWarnings) return;
    const std::size_t more = warnings.size() - kMaxWarnings;
    warnings.resize(kMaxWarnings);
    warnings.push_back(Fr("... et ") + std::to_string(more) + Fr(" autres problèmes"));
}

// line stays 0 when the failure has no line.
SequenceReadResult Failure(SequenceReadReason reason, std::string text, long line = 0) {
    SequenceReadResult result;
    result.reason = reason;
    result.text = std::move(text);
    result.line = line;
    return result;
}

} // namespace

FlatFormat DetectFlatFormat(std::istream& in, std::string_view fileName) {
    // A stream that cannot go back to where it was is told by its name only.
    const std::istream::pos_type origin = in.tellg();
    // tellg() returns -1 when the stream cannot report its position, and then no read-ahead is
    // tried.
    if (origin == std::istream::pos_type(-1)) return FormatOfExtension(fileName);
    std::string start(kSniffBytes, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    // A file shorter than 64 KiB gives a shorter read. clear() then removes the eof and fail flags
    // it set, since seekg would fail while they are up.
    start.resize(static_cast<std::size_t>(in.gcount()));
    in.clear();
    in.seekg(origin);
    const std::string_view line = FirstNonEmptyLine(start);
    // A bare "LOCUS" line is accepted here, but the later scan needs "LOCUS " with its blank.
    if (line.starts_with("LOCUS ") || line == "LOCUS") return FlatFormat::GenBank;
    if (line.starts_with("ID   ")) return FlatFormat::Embl;
    // A first line starting with '>' or ';' settles None even when the extension says ".gb" or
    // ".embl".
    if (line.starts_with(">") || line.starts_with(";")) return FlatFormat::None;
    if (const FlatFormat byName = FormatOfExtension(fileName); byName != FlatFormat::None) return byName;
    // A release file of the databank opens with a few lines about the
    // release before its first entry.
    for (std::string_view rest = start; !rest.empty();) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view next = rest.substr(0, end);
        if (next.starts_with("LOCUS ")) return FlatFormat::GenBank;
        if (next.starts_with("ID   ")) return FlatFormat::Embl;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return FlatFormat::None;
}

SequenceReadResult ReadFlatFileStream(std::istream& in, FlatFormat format, const std::string& fileName,
                                      int firstRowIndex, std::vector<TSequenceGen>& records) {
    LineReader source(in, kFlatFileLines);
    // Any format other than Embl, None included, goes to the GenBank reader.
    FlatEntries entries = format == FlatFormat::Embl ? ReadEmblEntries(source, fileName, firstRowIndex)
                                                     : ReadGenBankEntries(source, fileName, firstRowIndex);
    // A binary file or a failing device makes the whole file unreadable.
    if (source.Fault() == LineFault::NulByte)
        return Failure(SequenceReadReason::NotText,
                       Fr("Le fichier ") + fileName + Fr(" n'est pas un fichier texte de séquences"));
    // LinesRead() counts the lines read whole, so the failing line is reported as the one after
    // them.
    if (source.Fault() == LineFault::ReadError)
        return Failure(SequenceReadReason::ReadError,
                       Fr("Erreur de lecture du fichier ") + fileName + Fr(" à la ligne ") +
                           std::to_string(source.LinesRead() + 1),
                       source.LinesRead() + 1);
    SequenceReadResult result;
    LimitWarnings(entries.warnings);
    result.warnings = std::move(entries.warnings);
    // The capped warnings are returned even when no sequence was read.
    if (entries.sequences.empty()) {
        result.reason = SequenceReadReason::NoSequence;
        result.text = Fr("Aucune séquence dans le fichier ") + fileName;
        return result;
    }
    // records counts only this file's entries. They are appended after whatever the vector already
    // holds.
    result.records = static_cast<int>(entries.sequences.size());
    for (TSequenceGen& sequence : entries.sequences)
        records.push_back(std::move(sequence));
    return result;
}

} // namespace tavorix
