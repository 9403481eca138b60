/*
 * Writes a window's sequence set as an edited (.edi) file or as FASTA text, gathering the text in
 * a TextBuffer that hands it to the stream in chunks of about 1 MiB. An edited file holds a record
 * for each checked row, and a ";-" line follows every row of the set, checked or not. FASTA
 * headers take suffixes from a NameCounter so that repeated names stay apart. FastaWriter keeps
 * the buffer and counter from row to row; rows left out must still go through Pass, so that later
 * suffixes match FastaWrittenNames. Both formats are written through WriteFileAtomically, and a
 * set with nothing to write returns NothingToWrite without calling it.
 */
#include "files/sequence_writers.h"

#include <charconv>
#include <functional>

#include "catalogue/catalogue.h"
#include "core/alphabet.h"
#include "core/atomic_file.h"
#include "core/encoding.h"
#include "core/translation_text.h"

namespace tavorix {
namespace {

// Every line written by this code ends in CR LF.
constexpr const char* kEndOfLine = "\r\n";
constexpr std::size_t kEditedLineWidth = 60;
constexpr std::size_t kFastaLineWidth = 80;

// Text gathered in one buffer and handed to the stream in large writes: one
// stream call per line, or a string per record, would cost more than the
// writing itself on files of thousands of records.
class TextBuffer {
public:
    // The reserve covers the threshold plus an eighth, so text that passes 1 MiB before the next
    // FlushIfFull usually fits without the buffer growing again.
    explicit TextBuffer(std::ostream& out) : out_(out) { text_.reserve(kFlushAt + kFlushAt / 8); }
    std::string& Text() { return text_; }
    // Checked only where callers choose, so the text can pass kFlushAt by up to a record header or
    // a residue line.
    void FlushIfFull() {
        if (text_.size() >= kFlushAt) Flush();
    }
    // Writes whatever is held, even below the threshold. A failing stream only sets its own state,
    // which the callers' lambdas test afterwards.
    void Flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr std::size_t kFlushAt = std::size_t{1} << 20;
    std::ostream& out_;
    std::string text_;
};

// Appends text on one line: each line break (CR LF, CR or LF) becomes one
// blank, and each blank of the text itself `blank`.
void AppendOneLine(std::string& out, std::string_view text, char blank = ' ') {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the CR of a CR LF pair makes the pair one blank: "a\r\nb" gives "a b", while
        // "a\n\nb" gives "a  b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        const char c = text[i];
        // For a FASTA name blank is '_', so "my seq" is written as "my_seq".
        out += c == '\r' || c == '\n' ? ' ' : c == ' ' ? blank : c;
    }
}

// Lines of width residues, each starting with one blank; an empty text gives
// one line holding the blank alone.
void AppendResidueLines(TextBuffer& buffer, std::string_view residues, std::size_t width) {
    // do-while so an empty text still gives its one line. With width 60, 130 residues give lines
    // of 60, 60 and 10, and exactly 120 give two lines. The buffer may flush after each line.
    std::size_t at = 0;
    do {
        std::string& text = buffer.Text();
        text += ' ';
        text.append(residues.substr(at, width));
        text += kEndOfLine;
        buffer.FlushIfFull();
        at += width;
    } while (at < residues.size());
}

// The name (already on one line) is written inside its marker, which the
// reader finds as the last "<Nom:" of the line: a name holding one more would
// be cut there.
void MarkNamesInside(std::string& out, std::size_t from) {
    // Inserting a blank before the colon turns each "<Nom:" into "<Nom :", which no longer
    // matches, so the next search moves on. Starting at from leaves the marker the writer itself
    // opened untouched.
    for (auto at = out.find("<Nom:", from); at != std::string::npos; at = out.find("<Nom:", at))
        out.insert(at + 4, 1, ' ');
}

void AppendEditedRecord(TextBuffer& buffer, const TSequenceGen& sequence, bool first) {
    std::string& out = buffer.Text();
    // Only the first record written gets the banner line; the others open with ";-".
    out += first ? "; " + Tr(Msg::kFichierEditeParLeLogicielTavorix) : std::string(";-");
    out += kEndOfLine;
    out += "; ";
    // The offsets of the title are kept so the name marker below can copy it as already put on one
    // line.
    const std::size_t name = out.size();
    AppendOneLine(out, sequence.name);
    const std::size_t nameEnd = out.size();
    out += kEndOfLine;
    out += EdiTypeLine(sequence.Type());
    out += kEndOfLine;
    out += "; Dec  0";
    out += kEndOfLine;
    out += "; ";
    AppendOneLine(out, sequence.description);
    if (sequence.circular) out += " <Circ>";
    if (sequence.geneticCode == GeneticCode::Mitochondrial) out += " <MitM>";
    out += ' ';
    out += TypeMarker(sequence.Type());
    out += " <Nom:";
    const std::size_t marked = out.size();
    // Copies the title from its own line, then breaks any "<Nom:" inside the copy so the reader's
    // last match is the marker opened just above.
    out.append(out, name, nameEnd - name);
    MarkNamesInside(out, marked);
    out += '>';
    out += kEndOfLine;
    out += ';';
    out += kEndOfLine;
    if (sequence.edits.empty())
        AppendResidueLines(buffer, sequence.residues, kEditedLineWidth); // no copy of a long sequence
    else
        AppendResidueLines(buffer, sequence.CurrentResidues(), kEditedLineWidth);
}

bool AnyChecked(const TSequenceSet& set) { return set.CheckedCount() > 0; }

// Builds a new string for the chosen residues. Translation goes through TranslationText and then
// ThreeToOne, and Current falls through to CurrentResidues.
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

// Protein is the one type mapped to Translation; each of the others keeps its own strand or RNA
// form.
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

// The marker follows the residues written, not the row's own type: a DNA row written as its
// translation gets the protein marker.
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

// How many earlier rows bore each name, counted as the rows come: an
// open-addressing table over one text of the names, so that thousands of
// rows cost no allocation each.
class NameCounter {
public:
    // The rows before this one that bore its name.
    int Next(std::string_view name) {
        // Keeps the load at most half, so a probe always meets a free slot. Once 32 names fill 64
        // slots, the next call doubles the table to 128.
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        // Forcing the lowest bit makes every stored hash odd, so 0 can mark a free slot.
        const std::size_t hash = std::hash<std::string_view>{}(name) | 1; // 0 marks a free slot
        const std::size_t mask = slots_.size() - 1;
        // Linear probing. The size stays a power of two (64, then doubled), so the mask wraps the
        // index.
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.hash == 0) {
                // rows starts at 1 because this row now bears the name, and 0 earlier rows are
                // returned. Later calls with the same name return 1, 2 and so on.
                slot = {hash, names_.size(), name.size(), 1};
                names_.append(name);
                ++used_;
                return 0;
            }
            // The full hash is compared before the text, and the text is read back from names_
            // through the slot's offset and size.
            if (slot.hash == hash && std::string_view(names_).substr(slot.at, slot.size) == name) return slot.rows++;
        }
    }

private:
    struct Slot {
        std::size_t hash = 0;
        std::size_t at = 0;
        std::size_t size = 0;
        int rows = 0;
    };
    // Reinserts each slot by its stored hash into the doubled table. names_ is left as it is,
    // since slots hold only offsets into it.
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.hash == 0) continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].hash != 0)
                i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }
    std::vector<Slot> slots_ = std::vector<Slot>(64);
    std::string names_;
    std::size_t used_ = 0;
};

// A name shared with earlier rows gets "_" and the row's index once per
// earlier row of that name.
void AppendSuffixes(std::string& out, int row, int earlier) {
    // Row 7 with 2 earlier rows of its name gets "_7_7", and a name borne by no earlier row gets
    // nothing. Sixteen characters hold any int in decimal.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, row).ptr;
    for (int e = 0; e < earlier; ++e) {
        out += '_';
        out.append(digits, end);
    }
}

void AppendFastaHeader(std::string& out, const TSequenceGen& sequence, int row, int earlier,
                       const FastaOptions& options) {
    // The name on the "> " line has its blanks as '_'. The extended header repeats the name inside
    // "<Nom:...>" with its blanks kept.
    out += "> ";
    AppendOneLine(out, sequence.name, '_');
    AppendSuffixes(out, row, earlier);
    if (options.extendedHeader) {
        out += ' ';
        AppendOneLine(out, sequence.description);
        out += ' ';
        out += HeaderTypeMarker(sequence, options.residues);
        out += " <Nom:";
        const std::size_t name = out.size();
        AppendOneLine(out, sequence.name);
        MarkNamesInside(out, name);
        out += '>';
        if (sequence.circular) out += " <Circ>";
        if (sequence.geneticCode == GeneticCode::Mitochondrial) out += " <MitM>";
    }
    out += kEndOfLine;
}

SequenceWriteResult NothingWritten(const std::filesystem::path& file) {
    SequenceWriteResult result;
    result.reason = WriteReason::NothingToWrite;
    result.file = file;
    return result;
}

// Copies the WriteResult part of written over the result and keeps file beside it.
SequenceWriteResult Written(const std::filesystem::path& file, const WriteResult& written) {
    SequenceWriteResult result;
    result.file = file;
    static_cast<WriteResult&>(result) = written;
    return result;
}

} // namespace

// The test ignores case, so "a.EDI" is kept as it is, "a.adn" becomes "a.adn.edi" and "a" becomes
// "a.edi".
std::filesystem::path EditedFileName(const std::filesystem::path& fileName) {
    std::string extension = fileName.extension().string();
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (extension == ".EDI") return fileName;
    std::filesystem::path withExtension = fileName;
    withExtension += ".edi";
    return withExtension;
}

// first tracks the first checked row, which is the row that gets the banner, whatever its index.
void WriteEditedStream(std::ostream& out, const TSequenceSet& set) {
    TextBuffer buffer(out);
    bool first = true;
    for (int i = 0; i < set.Count(); ++i) {
        const TSequenceRow& row = set.Row(i);
        if (row.checked) {
            AppendEditedRecord(buffer, row.sequence, first);
            first = false;
        }
        // Written for every row, so the file holds one ";-" line per row of the set even when only
        // some rows are checked.
        buffer.Text() += ";-";
        buffer.Text() += kEndOfLine;
        buffer.FlushIfFull();
    }
    buffer.Flush();
}

SequenceWriteResult WriteEditedFile(const std::filesystem::path& fileName, const TSequenceSet& set) {
    const std::filesystem::path file = EditedFileName(fileName);
    // Without a checked row no file is written.
    if (!AnyChecked(set)) return NothingWritten(file);
    return Written(file, WriteFileAtomically(file, [&](std::ostream& out) {
                       WriteEditedStream(out, set);
                       return static_cast<bool>(out);
                   }));
}

std::vector<std::string> FastaWrittenNames(const TSequenceSet& set) {
    // Covers every row, checked or not, with the same counting as the headers. Blanks after the
    // first two characters become '_'.
    std::vector<std::string> names(static_cast<std::size_t>(set.Count()));
    NameCounter counter;
    for (int i = 0; i < set.Count(); ++i) {
        const std::string& own = set.Sequence(i).name;
        std::string& written = names[static_cast<std::size_t>(i)];
        written = own;
        AppendSuffixes(written, i, counter.Next(own));
        for (std::size_t c = 2; c < written.size(); ++c)
            if (written[c] == ' ') written[c] = '_';
    }
    return names;
}

struct FastaWriter::State {
    // The options are copied, so later changes to the caller's FastaOptions do not reach a writer
    // already built.
    State(std::ostream& out, const FastaOptions& options) : buffer(out), options(options) {}
    TextBuffer buffer;
    FastaOptions options;
    NameCounter names;
};

FastaWriter::FastaWriter(std::ostream& out, const FastaOptions& options)
    : state_(std::make_unique<State>(out, options)) {}

FastaWriter::~FastaWriter() = default;

void FastaWriter::Write(TSequenceGen& sequence, int row) {
    const FastaOptions& options = state_->options;
    TextBuffer& buffer = state_->buffer;
    AppendFastaHeader(buffer.Text(), sequence, row, state_->names.Next(sequence.name), options);
    // The stored residues of an unedited row are written as they are: a
    // long sequence is not copied for its writing.
    if (options.residues == ResidueChoice::Current && sequence.edits.empty()) {
        // Current residues of a row with no edits are its stored residues, so they are written
        // without building a new string.
        AppendResidueLines(buffer, sequence.residues, kFastaLineWidth);
    } else {
        // exportFlag is raised only while RowText builds the text and is lowered before the text
        // is written.
        sequence.exportFlag = true;
        const std::string text = RowText(sequence, options.residues);
        sequence.exportFlag = false;
        AppendResidueLines(buffer, text, kFastaLineWidth);
    }
}

// Counts the name without writing anything, so later rows of the same name still get the suffix
// count FastaWrittenNames gave them.
void FastaWriter::Pass(const TSequenceGen& sequence) { state_->names.Next(sequence.name); }

void FastaWriter::Finish() { state_->buffer.Flush(); }

std::vector<std::string> WriteFastaStream(std::ostream& out, TSequenceSet& set, const FastaOptions& options) {
    // The names are worked out for all rows first, and only those of rows actually written are
    // moved into the result, in order.
    std::vector<std::string> names = FastaWrittenNames(set);
    std::vector<std::string> written;
    FastaWriter writer(out, options);
    for (int i = 0; i < set.Count(); ++i) {
        TSequenceRow& row = set.Row(i);
        if (options.onlyChecked && !row.checked) {
            writer.Pass(row.sequence);
            continue;
        }
        writer.Write(row.sequence, i);
        written.push_back(std::move(names[static_cast<std::size_t>(i)]));
    }
    // Without Finish, up to about 1 MiB of text would stay in the buffer and never reach the
    // stream.
    writer.Finish();
    return written;
}

SequenceWriteResult WriteFastaFile(const std::filesystem::path& fileName, TSequenceSet& set,
                                   const FastaOptions& options) {
    // An empty set, or a request for checked rows with none checked, returns NothingToWrite and no
    // file is written.
    if (set.Empty() || (options.onlyChecked && !AnyChecked(set))) return NothingWritten(fileName);
    std::vector<std::string> names;
    SequenceWriteResult result = Written(fileName, WriteFileAtomically(fileName, [&](std::ostream& out) {
                                             names = WriteFastaStream(out, set, options);
                                             return static_cast<bool>(out);
                                         }));
    // names is filled only inside the writing lambda, and is handed over only when the atomic
    // write succeeded.
    if (result.Ok()) result.writtenNames = std::move(names);
    return result;
}

} // namespace tavorix
