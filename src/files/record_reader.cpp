#include "files/record_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/encoding.h"
#include "files/sequence_reader.h"

namespace tavorix {
namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = AsciiUpper(c);
    return out;
}

// Drops a first ";" or ">" and the leading blanks.
std::string_view TitleText(std::string_view line) {
    if (!line.empty() && (line.front() == ';' || line.front() == '>')) line.remove_prefix(1);
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    return line;
}

// Files of Anagène and of its predecessor open with a banner line naming the
// program. Anagène is spelled in Windows-1252, or in UTF-8 when a file went
// through a modern editor.
bool IsBanner(std::string_view line) {
    return line.find("Anag\xE8ne") != std::string_view::npos || line.find("Anag\xC3\xA8ne") != std::string_view::npos ||
           line.find("Tavorine") != std::string_view::npos;
}

// The banner this program's edited files open with, in Windows-1252 or,
// after a modern editor, UTF-8.
bool IsOwnBanner(std::string_view title) {
    while (!title.empty() && title.back() == ' ')
        title.remove_suffix(1);
    return title == "Fichier \xE9"
                    "dit\xE9 par le logiciel Tavorix" ||
           title == "Fichier \xC3\xA9"
                    "dit\xC3\xA9 par le logiciel Tavorix";
}

// One table per filter: byte as read -> residue kept (upper case), or 0.
using FilterTable = std::array<char, 256>;

FilterTable MakeTable(int typeCode, SequenceType sequenceType) {
    FilterTable table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = FilterResidue(AsciiUpper(static_cast<char>(byte)), typeCode, sequenceType);
    return table;
}

// 1 for the characters that count when telling how much of a residue line
// was kept: all but blanks, line ends, gaps and stops.
constexpr std::array<std::uint8_t, 256> MakeCountedTable() {
    std::array<std::uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[static_cast<std::size_t>(byte)] = 1;
    for (unsigned char c : std::string_view(" \t\r\n-.*~"))
        table[c] = 0;
    return table;
}
constexpr std::array<std::uint8_t, 256> kCounted = MakeCountedTable();

// Letters no base stands for: text in them is no nucleic acid.
bool IsOtherLetter(char upper) {
    return upper >= 'A' && upper <= 'Z' && std::string_view("ACGTUN").find(upper) == std::string_view::npos;
}

const char* TableFor(int typeCode, SequenceType sequenceType) {
    static const std::array<FilterTable, 5> tables = {
        MakeTable(0, SequenceType::Dna5to3), MakeTable(1, SequenceType::Dna5to3), MakeTable(2, SequenceType::Dna3to5),
        MakeTable(3, SequenceType::Rna), MakeTable(4, SequenceType::Protein)};
    if (typeCode == 0) return tables[0].data();
    return tables[static_cast<std::size_t>(TypeFileNumber(sequenceType))].data();
}

// Residues past which a record is taken for a long one.
constexpr std::size_t kLongRecord = std::size_t{1} << 20;

// Erases every occurrence of marker; tells whether there was one.
bool TakeAll(std::string& text, std::string_view marker) {
    bool found = false;
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        text.erase(at, marker.size());
        found = true;
    }
    return found;
}

// The end of a name marker's text. Writers close the marker with ">"; the
// FASTA header may follow it with " <Circ>" and " <MitM>", the edited file
// with nothing. So the name runs to the ">" before that tail and may itself
// hold ">" ("c.76A>T") or end like a flag ("clone <Circ"). Other text after
// it means an older file whose name stops at the first ">".
std::size_t NameMarkerClose(std::string_view rest, bool flagsMayFollow) {
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    static constexpr std::string_view kTails[] = {"> <Circ> <MitM>", "> <Circ>", "> <MitM>", ">"};
    for (std::string_view tail : flagsMayFollow ? std::span(kTails) : std::span(kTails).last(1)) {
        if (rest.ends_with(tail)) return rest.size() - tail.size();
    }
    return rest.find('>');
}

// Takes the name marker at `at` out of text. The name ends with its line;
// an unclosed marker (a cut line) names the sequence with the rest of it.
void TakeNameMarker(std::string& text, std::size_t at, bool flagsMayFollow, TSequenceGen& sequence) {
    const auto lineEnd = std::min(text.find_first_of("\r\n", at), text.size());
    const std::string_view rest = std::string_view(text).substr(at + 5, lineEnd - at - 5);
    const auto close = NameMarkerClose(rest, flagsMayFollow);
    const bool closed = close != std::string_view::npos;
    sequence.name = std::string(rest.substr(0, closed ? close : rest.size()));
    text.erase(at, closed ? 5 + close + 1 : lineEnd - at);
}

} // namespace

RecordReader::RecordReader(LineReader& source, std::string fileName, int firstRowIndex)
    : source_(source), fileName_(std::move(fileName)), extensionCode_(ExtensionTypeCode(fileName_)),
      lastRow_(firstRowIndex) {
    // A UTF-8 byte order mark would hide the title's ">" or ";".
    if (source_.PeekFirst() == '\xEF') {
        text_ = source_.ReadLine();
        if (text_.starts_with("\xEF\xBB\xBF")) text_.erase(0, 3);
    } else {
        NextLine();
    }
    // A first line that is no title gives way to one made of the file's name
    // (the line itself is not read).
    const char first = CurrentFirst();
    if (!CurrentEmpty() && first != ';' && first != '>') {
        if (pending_) source_.SkipLine();
        pending_ = false;
        text_ = ">" + fileName_;
        titleless_ = true;
    }
}

void RecordReader::NextLine() {
    const char first = source_.PeekFirst();
    if (first == '\0' || first == ';' || first == '>') {
        text_ = source_.ReadLine();
        pending_ = false;
    } else {
        text_.clear();
        pending_ = true;
    }
}

void RecordReader::Materialize() {
    if (!pending_) return;
    text_ = source_.ReadLine();
    pending_ = false;
}

char RecordReader::CurrentFirst() {
    if (pending_) return source_.PeekFirst();
    return text_.empty() ? '\0' : text_.front();
}

bool RecordReader::MoreRecords() { return pending_ || !source_.AtEnd(); }

bool RecordReader::ReadRecord(TSequenceGen& sequence) {
    if (extensionCode_ >= 0) typeCode_ = extensionCode_;
    if (const auto type = TypeFromFileNumber(typeCode_)) sequence.SetType(*type);
    sequence.circular = false;
    sequence.geneticCode = GeneticCode::Universal;
    sequence.residues.clear();

    if (CurrentEmpty() || text_ == ";-") NextLine();
    ReadTitle(sequence);
    NextLine();
    ReadTypeLine(sequence);
    ReadComments(sequence);
    ApplyMarkers(sequence);
    counted_ = 0;
    kept_ = 0;
    ReadResidues(sequence);
    CheckDropped(sequence);

    if (kept_ == 0) return false;
    if (guessing_) {
        sequence.SetType(guess_.Result());
        typeCode_ = TypeFileNumber(sequence.Type());
    }
    return true;
}

void RecordReader::ReadTitle(TSequenceGen& sequence) {
    Materialize();
    recordLine_ = std::max(1L, source_.LinesRead());
    SkipOwnHeader();
    sequence.description = std::string(TitleText(text_));
    // A banner is followed by the real title; a title that merely names the
    // program ("export� d'Anag�ne") is followed by residues and stays.
    const char next = source_.PeekFirst();
    if (!ownRecord_ && IsBanner(sequence.description) && (next == ';' || next == '>')) {
        text_ = source_.ReadLine();
        sequence.description = std::string(TitleText(text_));
    }
    if (sequence.description.empty())
        sequence.name = "Seq " + std::to_string(lastRow_);
    else
        sequence.name = sequence.description.substr(0, 25);
    // The name line of an edited file only repeats the name.
    if (ownRecord_) sequence.description.clear();
}

void RecordReader::SkipOwnHeader() {
    // Records this program wrote open with its banner (the first) or a second
    // ";-" (the others; unchecked rows add one more each), then a name line,
    // the type line and "; Dec  0". Passing over the banner and the
    // separators puts the name line in the title's place and the type line in
    // its own. Before the first record, separators are skipped in any file.
    bool separators = false;
    if (ownFile_ || firstTitle_) {
        while (text_ == ";-" && source_.PeekFirst() == ';') {
            text_ = source_.ReadLine();
            separators = true;
        }
    }
    firstTitle_ = false;
    if (!ownFile_ && IsOwnBanner(TitleText(text_)) && source_.PeekFirst() == ';') {
        text_ = source_.ReadLine();
        ownFile_ = true;
        ownRecord_ = true;
        return;
    }
    ownRecord_ = ownFile_ && separators && text_ != ";-";
}

void RecordReader::ReadTypeLine(TSequenceGen& sequence) {
    if (pending_ || text_.size() != 8) return;
    const std::string upper = Upper(text_);
    int code = 0;
    if (upper == "; TYPE 1")
        code = 1;
    else if (upper == "; TYPE 2")
        code = 3;
    else if (upper == "; TYPE 3")
        code = 4;
    if (code == 0) return;
    typeCode_ = code;
    sequence.SetType(*TypeFromFileNumber(code));
    if (code != 1) sequence.circular = false;
    NextLine();
}

void RecordReader::ReadComments(TSequenceGen& sequence) {
    while (!pending_ && !text_.empty() && text_.front() == ';') {
        // "; Dec  0" (a display offset of old files) carries no description.
        if (text_.size() >= 5 && text_.compare(2, 3, "Dec") == 0) {
            NextLine();
            if (pending_ || (!text_.empty() && text_.front() != ';')) break;
        }
        const std::string_view comment = TitleText(text_);
        if (!comment.empty()) {
            if (!ownRecord_ || !sequence.description.empty()) sequence.description += "\r\n";
            sequence.description += comment;
        }
        NextLine();
    }
}

void RecordReader::ApplyMarkers(TSequenceGen& sequence) {
    std::string& text = sequence.description;
    // The name marker first, so that a name such as "<Pro" or "c.76A>T"
    // cannot pass for another marker. Writers put it last: the last one
    // is the writer's.
    const auto name = text.rfind("<Nom:");
    if (name != std::string::npos) TakeNameMarker(text, name, extensionCode_ != 0, sequence);
    if (TakeAll(text, "<Circ>")) sequence.circular = true;
    if (TakeAll(text, "<MitM>")) sequence.geneticCode = GeneticCode::Mitochondrial;
    // Of several type markers, the last one wins: a name line or a
    // description holding one comes before the writer's own.
    std::size_t lastAt = 0;
    std::optional<SequenceType> lastType;
    for (SequenceType type : kSequenceTypes) {
        const auto at = text.rfind(TypeMarker(type));
        if (at != std::string::npos && (!lastType || at > lastAt)) {
            lastAt = at;
            lastType = type;
        }
    }
    for (SequenceType type : kSequenceTypes)
        TakeAll(text, TypeMarker(type));
    if (lastType) {
        typeCode_ = TypeFileNumber(*lastType);
        sequence.SetType(*lastType);
    }
    // The writer puts a blank before each marker; what it wrote must read
    // back as it was, or the description would grow at every save.
    if (ownRecord_)
        while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
}

void RecordReader::AppendResidues(std::string_view piece, const char* table) {
    scratch_.resize(piece.size());
    char* out = scratch_.data();
    std::size_t kept = 0;
    std::size_t counted = 0;
    for (char c : piece) {
        const char residue = table[static_cast<unsigned char>(c)];
        out[kept] = residue;
        kept += residue != '\0';
        counted += kCounted[static_cast<unsigned char>(c)];
    }
    counted_ += counted;
    kept_ += kept;
    if (titleless_) LookAtText(piece);
    if (kept == 0) return;
    if (guessing_) guess_.Add(std::string_view(out, kept));
    if (!keepResidues_) return;
    if (record_.capacity() - record_.size() < kept) MakeRoom(kept);
    record_.append(out, kept);
}

void RecordReader::MakeRoom(std::size_t more) {
    // Short records grow by doubling, never beyond what the rest of the file
    // can still hold. A long record gets room for the whole rest of the file
    // at once: memory only counts once written, so the room it does not use
    // costs nothing, and its residues are never moved again.
    const std::size_t needed = record_.size() + more;
    std::size_t wanted = std::max(record_.capacity() * 2, needed);
    if (const long long left = source_.BytesLeft(); left >= 0)
        wanted = wanted > kLongRecord ? needed + static_cast<std::size_t>(left)
                                      : std::min(wanted, needed + static_cast<std::size_t>(left));
    // reserve() on the string itself would round the room up to twice the
    // old one; a fresh string takes exactly what is asked.
    std::string grown;
    grown.reserve(wanted);
    grown.append(record_);
    record_.swap(grown);
}

void RecordReader::LookAtText(std::string_view piece) {
    for (char c : piece) {
        const bool lower = c >= 'a' && c <= 'z';
        const bool letter = lower || (c >= 'A' && c <= 'Z');
        if (letter) {
            ++letters_;
            lowerLetters_ += lower;
            otherLetters_ += IsOtherLetter(AsciiUpper(c));
            if (!inWord_) ++words_;
        }
        tabs_ += c == '\t';
        inWord_ = letter;
    }
    // A line ends a word.
    inWord_ = false;
}

void RecordReader::CheckDropped(const TSequenceGen& sequence) {
    // A third of the characters dropped is no damage a sequence file shows.
    if (counted_ == 0 || (counted_ - kept_) * 3 <= counted_) return;
    warnings_.push_back(fileName_ + Fr(", ligne ") + std::to_string(recordLine_) + Fr(" : « ") + sequence.name +
                        Fr(" » : ") + std::to_string(counted_ - kept_) + Fr(" caractères sur ") +
                        std::to_string(counted_) + Fr(" ne sont pas des résidus et ont été ignorés"));
}

std::vector<std::string> RecordReader::TakeWarnings() {
    if (titleless_ && tabs_ > 0) {
        warnings_.push_back(fileName_ + Fr(" : ce fichier n'a pas de ligne de titre et ses lignes sont des colonnes "
                                           "séparées par des tabulations : c'est un tableau, pas un fichier de "
                                           "séquences"));
    } else if (titleless_ && words_ >= 5 && letters_ < 8 * words_ && lowerLetters_ * 2 > letters_ &&
               otherLetters_ * 10 > letters_) {
        // Short words of lower-case letters, many of which no base stands
        // for: sentences, not residues.
        warnings_.push_back(fileName_ + Fr(" : ce fichier n'a pas de ligne de titre et se lit comme du texte, pas "
                                           "comme des séquences"));
    }
    titleless_ = false;
    return std::move(warnings_);
}

void RecordReader::ReadResidues(TSequenceGen& sequence) {
    record_.clear();
    guessing_ = typeCode_ == 0;
    if (guessing_) guess_ = TypeGuess{};
    const char* table = TableFor(typeCode_, sequence.Type());
    auto append = [&](std::string_view piece) { AppendResidues(piece, table); };
    ReadResidueLines(append);
    if (!keepResidues_) return;
    // A long record that fills most of its room gives it to the sequence;
    // the others are copied into room of their exact size.
    if (record_.size() >= kLongRecord && record_.size() + record_.size() / 8 >= record_.capacity()) {
        sequence.residues.swap(record_);
        record_ = std::string();
    } else {
        sequence.residues.assign(record_);
    }
}

template <class Append> void RecordReader::ReadResidueLines(Append& append) {
    // The line that ended the comments holds residues, unless it is the
    // title of the next record: then this record has none, and the title
    // stays for the next one.
    if (pending_) {
        source_.StreamLine(append);
        pending_ = false;
    } else if (!text_.empty()) {
        if (text_.front() == '>') return;
        append(text_);
    }
    for (;;) {
        if (source_.AtEnd()) {
            text_.clear();
            return;
        }
        const char first = source_.PeekFirst();
        if (first == '\0' || first == ';' || first == '>') {
            text_ = source_.ReadLine();
            return;
        }
        source_.StreamLine(append);
    }
}

} // namespace tavorix
