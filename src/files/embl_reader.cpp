/*
 * Reads the entries of an EMBL flat file, line by line, into FlatEntries. ReadEmblEntries feeds
 * each line and its number to an EmblParser, which dispatches on the two-letter line code. An ID
 * line opens an entry and is parsed by ReadIdLine. Header lines before the feature table are kept
 * as written and also read into GenBank-style fields, FT lines go to the feature reader, and lines
 * after SQ are read as numbered sequence until "//" closes the entry. The parser's flags and
 * lastCode_ carry state from line to line, each ID line resets them, and Finish must come last to
 * close an entry left open.
 */
#include "files/embl_reader.h"

#include "core/encoding.h"
#include "core/sequence_type.h"

namespace tavorix {
namespace {

// Trims spaces and tabs at the start, and periods too at the end, so the ID line's last field "
// 4361 BP." gives "4361 BP".
std::string_view TrimmedField(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t.") - first + 1);
}

bool ContainsWord(std::string_view text, std::string_view word) {
    for (std::string_view candidate : Words(text))
        if (SameWord(candidate, word)) return true;
    return false;
}

// Any three letters inside a word count, so "mRNA" marks an RNA as well as "RNA" does.
bool MentionsRna(std::string_view text) {
    for (std::string_view word : Words(text))
        for (std::size_t i = 0; i + 3 <= word.size(); ++i)
            if (SameWord(word.substr(i, 3), "RNA")) return true;
    return false;
}

class EmblParser {
public:
    EmblParser(const std::string& fileName, int firstRowIndex) : entries_(fileName, firstRowIndex) {}

    void Line(std::string_view line, long number) {
        const std::string_view code = line.substr(0, 2);
        if (code == "ID") {
            entries_.Begin(number);
            lastCode_.clear();
            commentStarted_ = false;
            inFeatures_ = false;
            ReadIdLine(line, entries_.Current());
            inSequence_ = false;
            return;
        }
        // Until an ID line opens an entry, every other line is skipped.
        if (!entries_.Open()) return;
        if (code == "//") {
            entries_.End(true);
        } else if (inSequence_) {
            // In the sequence part, "//" is tested first, so it still ends the entry. Any other
            // line must start with two spaces and parse as residues followed by a position; if
            // not, it is warned about and skipped, and reading goes on.
            if (code != "  " || !AppendNumberedSequenceLine(entries_.Current().residues, line, SequenceNumbers::After))
                entries_.Warn(number, Fr("ligne ignorée : ce n'est pas une ligne de séquence (résidus puis "
                                         "position)"));
        } else if (code == "  ") {
        } else if (code == "SQ") {
            // The SQ line itself is not kept; only the lines after it are read as sequence.
            inSequence_ = true;
        } else if (code == "DE") {
            // Where the description stood, for writing it back there.
            if (lastCode_ != "DE") entries_.Current().header.lines.emplace_back("DE");
            // With lastCode_ set to DE, the next DE line of the same run adds no second marker.
            lastCode_ = "DE";
            AddDescription(line.substr(2));
        } else if (code == "FT" || code == "FH") {
            // The header ends where the feature table starts.
            inFeatures_ = true;
            // The FH line carries nothing to keep and is dropped once it has ended the header.
            if (code == "FH") return;
            std::string blanked(line);
            // Blanking the code leaves every other column where it was for the feature reader.
            blanked[0] = blanked[1] = ' ';
            entries_.Features().AddLine(blanked, number);
        } else if (code != "CO" && !inFeatures_) {
            HeaderLine(line, code);
        }
    }
    FlatEntries Finish() {
        // Closes an entry still open at the end of the input, passing false where a "//" line
        // passes true.
        entries_.End(false);
        return entries_.Take();
    }

private:
    // Unlike TrimmedField, keeps a final period.
    static std::string_view Trim(std::string_view text) {
        const auto first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(" \t") - first + 1);
    }
    static void Join(std::string& field, std::string_view text) {
        if (text.empty()) return;
        if (!field.empty()) field += ' ';
        field += text;
    }
    static std::string_view WithoutEnd(std::string_view text, char end) {
        if (!text.empty() && text.back() == end) text.remove_suffix(1);
        return text;
    }

    // The header lines, kept as the file held them, and read into the
    // fields a GenBank file also has.
    void HeaderLine(std::string_view line, std::string_view code) {
        TFlatHeader& header = entries_.Current().header;
        header.lines.emplace_back(line);
        // A title ends with its lines: its quotes and ";" go.
        if (lastCode_ == "RT" && code != "RT" && !header.references.empty()) {
            std::string& title = header.references.back().title;
            if (title.ends_with(';')) title.pop_back();
            // RT lines '"A title' and 'continued";' are joined as '"A title continued";' and end
            // as 'A title continued'. Quotes are removed only when both ends have one.
            if (title.size() >= 2 && title.front() == '"' && title.back() == '"')
                title = title.substr(1, title.size() - 2);
        }
        lastCode_ = std::string(code);
        // The text starts at column 6, after the code and its spaces; min keeps substr in range
        // for a line shorter than that.
        const std::string_view text = Trim(line.substr(std::min<std::size_t>(line.size(), 5)));
        TReference* reference = header.references.empty() ? nullptr : &header.references.back();
        if (code == "AC") {
            for (std::string_view word : Words(text)) {
                // Each accession loses its ';' and they are joined with spaces: "X56734; S46826;"
                // gives "X56734 S46826".
                word = WithoutEnd(word, ';');
                if (!word.empty()) Join(header.accession, word);
            }
        } else if (code == "DT") {
            // GenBank dates an entry by its last change: the last DT line.
            if (!text.empty()) header.date = std::string(Words(text).front());
        } else if (code == "KW") {
            Join(header.keywords, text);
        } else if (code == "OS") {
            Join(header.source, text);
            // organism is set after each OS line is joined, so it matches the whole source.
            header.organism = header.source;
        } else if (code == "OC") {
            Join(header.taxonomy, text);
        } else if (code == "CC") {
            // commentStarted_ marks that the current CC run has begun, so a blank first CC line
            // still counts: a blank line then "foo" gives "\nfoo". Between runs, the newline comes
            // from the comment already holding text.
            if (!header.comment.empty() || commentStarted_) header.comment += '\n';
            header.comment += text;
            commentStarted_ = true;
        } else if (code == "RN") {
            TReference& added = header.references.emplace_back();
            // The reference number loses its brackets: "[1]" gives "1".
            added.number = std::string(Trim(WithoutEnd(WithoutEnd(text, ']'), ' ')));
            if (!added.number.empty() && added.number.front() == '[') added.number.erase(0, 1);
        } else if (reference != nullptr) {
            if (code == "RP") {
                std::string span;
                for (std::string_view range : Words(text)) {
                    range = WithoutEnd(range, ',');
                    const std::size_t dash = range.find('-');
                    if (dash == std::string_view::npos) continue;
                    if (!span.empty()) span += "; ";
                    // Each "a-b" range becomes "a to b": "1-100, 200-300" gives "(bases 1 to 100;
                    // 200 to 300)". Words without a dash are skipped.
                    span += std::string(range.substr(0, dash)) + " to " + std::string(range.substr(dash + 1));
                }
                if (!span.empty()) reference->span = "(bases " + span + ")";
            } else if (code == "RX") {
                const std::vector<std::string_view> words = Words(text);
                // Only a two-word line with the database name first is read, and its final period
                // is removed: "PUBMED; 12345." gives "12345".
                if (words.size() == 2 && words[0] == "PUBMED;") reference->pubmed = WithoutEnd(words[1], '.');
                if (words.size() == 2 && words[0] == "MEDLINE;") reference->medline = WithoutEnd(words[1], '.');
            } else if (code == "RG") {
                Join(reference->consortium, text);
            } else if (code == "RA") {
                Join(reference->authors, WithoutEnd(text, ';'));
            } else if (code == "RT") {
                Join(reference->title, text);
            } else if (code == "RL") {
                Join(reference->journal, text);
            } else if (code == "RC") {
                Join(reference->remark, text);
            }
        }
        // Any other code ends the CC run, so a later CC line starts a new line in the comment.
        if (code != "CC") commentStarted_ = false;
    }

    void AddDescription(std::string_view text) {
        std::string& description = entries_.Current().description;
        // The words of every DE line are joined with single spaces, however the lines were spaced
        // or broken.
        for (std::string_view word : Words(text)) {
            if (!description.empty()) description += ' ';
            description += word;
        }
    }

    FlatEntryList entries_;
    // Set by SQ and cleared by ID; while set, lines go to the sequence.
    bool inSequence_ = false;
    bool commentStarted_ = false;
    bool inFeatures_ = false; // past the header: its lines are no longer kept
    // The code of the last header or DE line; it groups DE runs and tells HeaderLine when an RT
    // title has ended.
    std::string lastCode_;
};

} // namespace

void ReadIdLine(std::string_view line, FlatRecord& record) {
    const std::vector<std::string_view> words = Words(line.substr(2));
    if (words.empty()) return;
    std::string_view name = words.front();
    if (name.ends_with(';')) name.remove_suffix(1);
    record.name = std::string(name);
    record.header.format = "EMBL";
    // The fields after the name: "SV 1; circular; genomic DNA; STD; SYN; 4361 BP."
    std::string_view fields = line.substr(line.find(words.front(), 2) + words.front().size());
    // Stays DNA unless a field mentions RNA or gives the length in AA.
    record.type = SequenceType::Dna5to3;
    int index = 0; // fields counted from 1 after the name
    // For the example line, the fields are "SV 1" (version name.1), "circular", "genomic DNA"
    // (molecule, third), "STD" (data class, fourth), "SYN" (division, fifth) and "4361 BP"
    // (declared length 4361).
    while (!fields.empty()) {
        const std::size_t end = fields.find(';');
        const std::string_view field = TrimmedField(fields.substr(0, end));
        if (ContainsWord(field, "circular")) record.circular = true;
        const std::vector<std::string_view> fieldWords = Words(field);
        ++index;
        // The SV test comes first, so an SV field in place 3 to 5 is read only as the version.
        if (fieldWords.size() == 2 && fieldWords[0] == "SV") {
            record.header.version = std::string(name) + "." + std::string(fieldWords[1]);
        } else if (index == 3 && !field.empty()) {
            record.header.molecule = std::string(field);
        } else if (index == 4) {
            record.header.dataClass = std::string(field);
        } else if (index == 5) {
            record.header.division = std::string(field);
        }
        // The type is set field by field, so a later "AA" length sets Protein even after an
        // earlier field set Rna.
        if (MentionsRna(field)) record.type = SequenceType::Rna;
        const std::vector<std::string_view> parts = Words(field);
        if (parts.size() == 2 && (SameWord(parts[1], "BP") || SameWord(parts[1], "AA"))) {
            record.declaredLength = WholeNumber(parts[0]);
            if (SameWord(parts[1], "AA")) record.type = SequenceType::Protein;
        }
        // The last field has no ';' after it. A line ending in ';' leaves fields empty, which ends
        // the loop.
        if (end == std::string_view::npos) break;
        fields.remove_prefix(end + 1);
    }
}

FlatEntries ReadEmblEntries(LineReader& source, const std::string& fileName, int firstRowIndex) {
    EmblParser parser(fileName, firstRowIndex);
    while (!source.AtEnd()) {
        const std::string line = source.ReadLine();
        // LinesRead, taken after the read, is passed as the line's number for the entry and its
        // warnings.
        parser.Line(line, source.LinesRead());
    }
    return parser.Finish();
}

} // namespace tavorix
