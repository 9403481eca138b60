/*
 * Reads sequence files into records. A stream that looks like a GenBank or EMBL flat file goes
 * whole to the flat-file reader; any other stream is walked line by line by a RecordReader over a
 * LineReader. Every public reader goes through the one loop in ReadRecordsInto and passes it a
 * sink that decides what is kept: whole records gathered in a list, summaries whose residues are
 * only counted, or each record handed straight to a callback. A NUL byte or a read error from the
 * line source turns the whole read into a failure. The readers that fill a list collect into a
 * local one first, so a failure leaves the caller's list as it was.
 */
#include "files/sequence_reader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <system_error>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "files/flat_file_reader.h"
#include "files/record_reader.h"

namespace tavorix {
namespace {

// Cuts the folder part first so that a dot in a folder name is never taken, then upper-cases ASCII
// letters only. "data/Seq.adn" gives ".ADN", "x.tar.gz" gives ".GZ", and a name without a dot
// gives an empty string.
std::string UpperExtension(std::string_view fileName) {
    const auto slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string extension(fileName.substr(dot));
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return extension;
}

// A message box or a terminal should not be flooded by a damaged file.
constexpr std::size_t kMaxReadWarnings = 20;

// strchr also finds the terminating NUL of its set, so the c != '\0' test is what keeps a NUL from
// counting as a code or an amino acid.
bool IsAmbiguityCode(char c) { return std::strchr("NHDKMVBYRSW", c) != nullptr && c != '\0'; }
bool IsAminoAcid(char c) { return std::strchr("ARDNCEQGHILKMFPSTWYV", c) != nullptr && c != '\0'; }

// line stays 0 when the problem is tied to no line of the file.
SequenceReadResult Failure(SequenceReadReason reason, std::string text, long line = 0) {
    SequenceReadResult result;
    result.reason = reason;
    result.text = std::move(text);
    result.line = line;
    return result;
}

std::string FileLabel(const std::filesystem::path& path) { return path.string(); }

// Why a file could not be opened, in the user's words.
SequenceReadResult OpenFailure(const std::filesystem::path& path, int error) {
    // Errors of these filesystem queries are ignored and read as "not a folder" or "not there".
    // The folder test comes first, so a folder gets its own message whatever errno holds.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return Failure(SequenceReadReason::CannotOpen, FileLabel(path) + Fr(" est un dossier, pas un fichier"));
    if (error == ENOENT || !std::filesystem::exists(path, ignored))
        return Failure(SequenceReadReason::CannotOpen, Tr(Msg::kFichierNonTrouve) + " : " + FileLabel(path));
    if (error == EACCES)
        return Failure(SequenceReadReason::CannotOpen, Fr("Lecture non autorisée : ") + FileLabel(path));
    return Failure(SequenceReadReason::CannotOpen, Fr("Impossible d'ouvrir le fichier ") + FileLabel(path));
}

// Reads the records of a file in order, handing each to
// sink(TSequenceGen&&, std::size_t residues) as soon as it is read. Without
// keepResidues the residues are only counted. After a fault the records
// already handed over are the caller's to drop.
template <class Sink>
SequenceReadResult ReadRecordsInto(std::istream& in, const std::string& fileName, int firstRowIndex, bool keepResidues,
                                   Sink&& sink) {
    // The length is taken before the residues are dropped, so summaries still get the count. The
    // records reach the sink even when result reports a fault.
    if (const FlatFormat flat = DetectFlatFormat(in, fileName); flat != FlatFormat::None) {
        std::vector<TSequenceGen> records;
        SequenceReadResult result = ReadFlatFileStream(in, flat, fileName, firstRowIndex, records);
        for (TSequenceGen& record : records) {
            const std::size_t length = record.residues.size();
            if (!keepResidues) record.residues = std::string();
            sink(std::move(record), length);
        }
        return result;
    }
    // Residue lines are streamed under kSequenceFileLines and never held whole.
    LineReader source(in, kSequenceFileLines);
    RecordReader reader(source, fileName, firstRowIndex);
    reader.KeepResidues(keepResidues);
    TSequenceGen sequence;
    int row = firstRowIndex;
    // A binary file or a failing device makes the whole file unreadable:
    // the records read before the fault are dropped with it.
    auto fault = [&source, &fileName]() -> std::optional<SequenceReadResult> {
        if (source.Fault() == LineFault::NulByte)
            return Failure(SequenceReadReason::NotText,
                           Fr("Le fichier ") + fileName + Fr(" n'est pas un fichier texte de séquences"));
        if (source.Fault() == LineFault::ReadError)
            return Failure(SequenceReadReason::ReadError,
                           Fr("Erreur de lecture du fichier ") + fileName + Fr(" à la ligne ") +
                               std::to_string(source.LinesRead() + 1),
                           source.LinesRead() + 1);
        return std::nullopt;
    };
    int read = 0;
    while (reader.MoreRecords()) {
        // A record without residues (an empty sequence saved from the entry
        // dialog) is passed over; the records after it still count.
        if (reader.ReadRecord(sequence)) {
            // The type is read before the move. The next record then starts empty but with the
            // type of the record just handed over.
            const SequenceType type = sequence.Type();
            sink(std::move(sequence), reader.RecordLength());
            ++read;
            sequence = TSequenceGen{};
            sequence.SetType(type);
            // Rows advance only for records handed over. With firstRowIndex 3 and the records A,
            // an empty one and B, A takes row 3 and B takes row 4.
            reader.RecordStored(row++);
        }
        if (auto failure = fault()) return *failure;
    }
    // Also catches a fault that made MoreRecords false before the loop body ran once.
    if (auto failure = fault()) return *failure;
    std::vector<std::string> warnings = reader.TakeWarnings();
    // With 25 warnings, the first 20 are kept and "... et 5 autres problèmes" is added, giving 21
    // lines.
    if (warnings.size() > kMaxReadWarnings) {
        const std::size_t more = warnings.size() - kMaxReadWarnings;
        warnings.resize(kMaxReadWarnings);
        warnings.push_back(Fr("... et ") + std::to_string(more) + Fr(" autres problèmes"));
    }
    // The warnings go with the NoSequence failure too, since they may tell why nothing was found,
    // such as a titleless file read as prose or a table.
    if (read == 0) {
        SequenceReadResult none =
            Failure(SequenceReadReason::NoSequence, Fr("Aucune séquence dans le fichier ") + fileName);
        none.warnings = std::move(warnings);
        return none;
    }
    SequenceReadResult result;
    result.warnings = std::move(warnings);
    result.records = read;
    return result;
}

std::optional<SequenceReadResult> OpenFile(const std::filesystem::path& path, std::ifstream& in) {
    std::error_code ignored;
    // A folder is refused before opening, with EISDIR, so that OpenFailure gives the folder
    // message. errno is read just after a failed open. Binary mode leaves line endings to
    // LineReader.
    if (std::filesystem::is_directory(path, ignored)) return OpenFailure(path, EISDIR);
    in.open(path, std::ios::binary);
    if (!in) return OpenFailure(path, errno);
    return std::nullopt;
}

} // namespace

// The comparison is made on the upper-cased extension, so "x.Adn" gives 1 just as "x.ADN" does.
int ExtensionTypeCode(std::string_view fileName) {
    const std::string extension = UpperExtension(fileName);
    if (extension == ".ADN") return 1;
    if (extension == ".ARN") return 3;
    if (extension == ".PRO") return 4;
    if (extension == ".EDI") return 0;
    return -1;
}

char FilterResidue(char upper, int typeCode, SequenceType sequenceType) {
    // Type code 0 lets any letter from A to Y through, 'J', 'O' and 'X' included, but not 'Z'.
    // Otherwise 'U' passes for Rna and not for DNA of either strand, and a type outside the four
    // cases keeps nothing.
    if (typeCode == 0) return upper >= 'A' && upper <= 'Y' ? upper : '\0';
    switch (sequenceType) {
    case SequenceType::Dna5to3:
    case SequenceType::Dna3to5:
        return upper == 'A' || upper == 'C' || upper == 'G' || upper == 'T' || IsAmbiguityCode(upper) ? upper : '\0';
    case SequenceType::Rna:
        return upper == 'A' || upper == 'C' || upper == 'G' || upper == 'U' || IsAmbiguityCode(upper) ? upper : '\0';
    case SequenceType::Protein:
        return IsAminoAcid(upper) ? upper : '\0';
    default:
        return '\0';
    }
}

SequenceReadResult ReadSequenceStream(std::istream& in, const std::string& fileName, int firstRowIndex,
                                      std::vector<TSequenceGen>& records) {
    // Records join the caller's list only when the read succeeded. Anything the sink gathered
    // before a failure, such as a flat file's records, is dropped with read.
    std::vector<TSequenceGen> read;
    SequenceReadResult result =
        ReadRecordsInto(in, fileName, firstRowIndex, true,
                        [&read](TSequenceGen&& record, std::size_t) { read.push_back(std::move(record)); });
    if (!result.Ok()) return result;
    records.reserve(records.size() + read.size());
    for (TSequenceGen& record : read)
        records.push_back(std::move(record));
    return result;
}

SequenceReadResult ReadSequenceFile(const std::filesystem::path& path, int firstRowIndex,
                                    std::vector<TSequenceGen>& records) {
    std::ifstream in;
    if (auto failure = OpenFile(path, in)) return *failure;
    return ReadSequenceStream(in, path.filename().string(), firstRowIndex, records);
}

SequenceReadResult ReadSequenceSummaries(const std::filesystem::path& path, int firstRowIndex,
                                         std::vector<SequenceSummary>& summaries) {
    std::ifstream in;
    if (auto failure = OpenFile(path, in)) return *failure;
    std::vector<SequenceSummary> read;
    // With false the reader only counts residues, and the length comes from that count. Name and
    // description are moved out of a record that is dropped right after.
    SequenceReadResult result = ReadRecordsInto(
        in, path.filename().string(), firstRowIndex, false, [&read](TSequenceGen&& record, std::size_t length) {
            read.push_back({std::move(record.name), std::move(record.description), record.Type(), length,
                            record.circular, record.geneticCode});
        });
    if (!result.Ok()) return result;
    summaries.insert(summaries.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return result;
}

SequenceReadResult ReadSequenceRecords(const std::filesystem::path& path, int firstRowIndex,
                                       const std::function<void(TSequenceGen&&)>& each) {
    std::ifstream in;
    if (auto failure = OpenFile(path, in)) return *failure;
    // Each record goes straight to each and no list is built here. A failure after some calls is
    // only reported; the calls already made are not undone.
    return ReadRecordsInto(in, path.filename().string(), firstRowIndex, true,
                           [&each](TSequenceGen&& record, std::size_t) { each(std::move(record)); });
}

SequenceReadResult LoadSequenceFile(const std::filesystem::path& path, bool addMode, TSequenceSet& set) {
    // In add mode the first record takes the row after the set's last, so "Seq N" names continue
    // the set's numbering: a set of 5 rows gives the file's first record row 5.
    const int firstRow = addMode ? set.Count() : 0;
    std::vector<TSequenceGen> records;
    SequenceReadResult result = ReadSequenceFile(path, firstRow, records);
    if (!result.Ok()) return result;
    // The set is cleared only after the whole file was read and gave at least one record, so a
    // failing file leaves the set untouched.
    if (!addMode) {
        set.Resize(0);
        set.ClearTypeFlags();
    }
    for (TSequenceGen& record : records) {
        set.FillRow(set.Count(), std::move(record));
        // Resetting the moved-from record releases, row by row, anything it still holds, instead
        // of all at once when records goes out of scope.
        record = TSequenceGen{};
    }
    return result;
}

} // namespace tavorix
