/*
 * Reads GenBank entries line by line into FlatRecords held by a FlatEntryList. GenBankParser sorts
 * each line by its first column: a LOCUS line opens an entry and "//" closes it. Other lines
 * starting in column one are keywords that set the current section, and indented lines continue
 * it. The section, together with field_, lines_, comment_ and organism_, decides where a
 * continuation lands: the description, the feature collector, a header field or the residues.
 * ReadGenBankEntries feeds every line of the source in order, then calls Finish, which ends an
 * entry still open.
 */
#include "files/genbank_reader.h"

#include "core/encoding.h"
#include "core/sequence_type.h"

namespace tavorix {
namespace {

enum class Section { Other, Header, Definition, Features, Origin };

// Looks for RNA anywhere in the word, ignoring case, so mRNA, rRNA and ss-RNA all count.
bool ContainsRna(std::string_view word) {
    for (std::size_t i = 0; i + 3 <= word.size(); ++i)
        if (SameWord(word.substr(i, 3), "RNA")) return true;
    return false;
}

// The keywords that may follow a feature table.
bool EndsFeatureTable(std::string_view line) {
    // The first word is compared exactly, so a lower-case keyword does not end the table.
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    for (std::string_view keyword : {"ORIGIN", "BASE", "CONTIG", "WGS", "WGS_SCAFLD", "TSA", "TLS", "PRIMARY"})
        if (word == keyword) return true;
    return false;
}

class GenBankParser {
public:
    GenBankParser(const std::string& fileName, int firstRowIndex) : entries_(fileName, firstRowIndex) {}

    void Line(std::string_view line, long number) {
        // LOCUS is tested before the open check, so it opens an entry whether or not one is open;
        // Begin ends one left without its "//".
        if (line.starts_with("LOCUS")) {
            entries_.Begin(number);
            ReadLocusLine(line, entries_.Current());
            // Set for every GenBank entry, so the closing period of its DEFINITION can be told
            // apart from the description.
            entries_.Current().periodEndsDescription = true;
            section_ = Section::Other;
            return;
        }
        // Lines before the first LOCUS, or between a "//" and the next LOCUS, are dropped.
        if (!entries_.Open()) return;
        // Checked before the sequence section, so that "//" ends the residues.
        if (line.starts_with("//")) {
            entries_.End(true);
            return;
        }
        if (section_ == Section::Origin) {
            // Every line after ORIGIN is taken as a sequence line until "//"; one that is not is
            // reported and skipped.
            if (!AppendNumberedSequenceLine(entries_.Current().residues, line, SequenceNumbers::Before))
                entries_.Warn(number, Fr("ligne ignorée : ce n'est pas une ligne de séquence (position puis "
                                         "résidus)"));
            return;
        }
        // An empty line is treated as a continuation of the current section.
        if (!line.empty() && line.front() != ' ' && line.front() != '\t') {
            // Only a keyword ends the feature table; a stray line is passed over.
            if (section_ == Section::Features && !EndsFeatureTable(line)) {
                entries_.Warn(number, Fr("ligne ignorée dans les éléments : ") + std::string(line.substr(0, 40)));
                return;
            }
            Keyword(line);
        } else {
            Continuation(line, number);
        }
    }
    FlatEntries Finish() {
        entries_.End(false);
        return entries_.Take();
    }

private:
    TFlatHeader& Header() { return entries_.Current().header; }

    void Keyword(std::string_view line) {
        const std::vector<std::string_view> words = Words(line);
        const std::string_view keyword = words.front();
        // GenBank header values start at column 13; rest is that part trimmed, and it is empty on
        // a line no longer than the indent.
        const std::string_view rest = Trim(line.substr(std::min(line.size(), kHeaderIndent)));
        // Every keyword resets the section, the field being continued and the ORGANISM state.
        section_ = Section::Other;
        field_ = nullptr;
        organism_ = false;
        if (keyword == "DEFINITION") {
            section_ = Section::Definition;
            // The description takes the words after the keyword on this line and, through
            // Continuation, on the indented lines that follow, all joined by single blanks.
            AddDescription(line.substr(keyword.size()));
            return;
        }
        if (keyword == "FEATURES") {
            section_ = Section::Features;
            return;
        }
        if (keyword == "ORIGIN") {
            section_ = Section::Origin;
            return;
        }
        // BASE and CONTIG leave the section at Other, so neither they nor their continuation lines
        // are kept in the header lines or read.
        if (keyword == "BASE" || keyword == "CONTIG") return;
        section_ = Section::Header;
        // Every other keyword line is kept verbatim in the header lines; an unknown keyword is
        // kept only there.
        Header().lines.emplace_back(line);
        TFlatHeader& header = Header();
        if (keyword == "ACCESSION") {
            field_ = &header.accession;
        } else if (keyword == "VERSION") {
            // VERSION keeps just its second word, and field_ stays null, so Append adds nothing.
            header.version = words.size() > 1 ? std::string(words[1]) : std::string{};
        } else if (keyword == "DBLINK") {
            header.dbLinks.emplace_back(rest);
            lines_ = &header.dbLinks;
            return;
        } else if (keyword == "KEYWORDS") {
            field_ = &header.keywords;
        } else if (keyword == "SOURCE") {
            field_ = &header.source;
        } else if (keyword == "REFERENCE") {
            // "REFERENCE   1  (bases 1 to 2686)" gives number 1 and span "(bases 1 to 2686)".
            TReference& reference = header.references.emplace_back();
            const std::vector<std::string_view> after = Words(rest);
            if (!after.empty()) {
                reference.number = std::string(after.front());
                reference.span = std::string(Trim(rest.substr(after.front().size())));
            }
        } else if (keyword == "COMMENT") {
            // COMMENT keeps its line breaks: each continuation is added after a newline rather
            // than a blank.
            header.comment = std::string(rest);
            comment_ = true;
            lines_ = nullptr;
            return;
        }
        comment_ = false;
        lines_ = nullptr;
        Append(rest);
    }

    // A line of a header block: a sub-keyword ("  ORGANISM", "   PUBMED")
    // or the continuation of the field above.
    void HeaderLine(std::string_view line) {
        Header().lines.emplace_back(line);
        // The first 12 columns decide: if they are blank, the line continues the field above;
        // otherwise they hold a sub-keyword such as ORGANISM or AUTHORS.
        const std::string_view lead = line.substr(0, std::min(line.size(), kHeaderIndent));
        const std::string_view rest = Trim(line.substr(std::min(line.size(), kHeaderIndent)));
        if (Trim(lead).empty()) {
            // A continuation goes, by precedence, to the comment, then to a line-by-line field,
            // then to the taxonomy after ORGANISM, else to field_, which drops it when null.
            if (comment_) {
                Header().comment += '\n';
                Header().comment += rest;
            } else if (lines_ != nullptr) {
                lines_->emplace_back(rest);
            } else if (organism_) {
                Join(Header().taxonomy, rest);
            } else {
                Append(rest);
            }
            return;
        }
        comment_ = false;
        lines_ = nullptr;
        organism_ = false;
        field_ = nullptr;
        const std::string_view keyword = Trim(lead);
        TFlatHeader& header = Header();
        TReference* reference = header.references.empty() ? nullptr : &header.references.back();
        if (keyword == "ORGANISM") {
            // The organism is the rest of the ORGANISM line; the indented lines after it are
            // joined into the taxonomy.
            header.organism = std::string(rest);
            organism_ = true;
            return;
        }
        // Reference sub-keywords need a REFERENCE before them. Without one, or for a sub-keyword
        // not listed, field_ stays null and the text is kept only in the header lines.
        if (reference == nullptr) return;
        if (keyword == "AUTHORS")
            field_ = &reference->authors;
        else if (keyword == "CONSRTM")
            field_ = &reference->consortium;
        else if (keyword == "TITLE")
            field_ = &reference->title;
        else if (keyword == "JOURNAL")
            field_ = &reference->journal;
        else if (keyword == "MEDLINE")
            field_ = &reference->medline;
        else if (keyword == "PUBMED")
            field_ = &reference->pubmed;
        else if (keyword == "REMARK")
            field_ = &reference->remark;
        Append(rest);
    }

    void Append(std::string_view text) {
        if (field_ != nullptr) Join(*field_, text);
    }
    static void Join(std::string& field, std::string_view text) {
        // Empty text is skipped, so a blank continuation adds no stray blank.
        if (text.empty()) return;
        if (!field.empty()) field += ' ';
        field += text;
    }
    static std::string_view Trim(std::string_view text) {
        const auto first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos) return {};
        // Trims blanks and tabs from both ends; text made only of those gives an empty view.
        return text.substr(first, text.find_last_not_of(" \t") - first + 1);
    }

    void Continuation(std::string_view line, long number) {
        // Lines in the Other section, which is set after LOCUS, BASE or CONTIG, are dropped.
        if (section_ == Section::Definition) AddDescription(line);
        if (section_ == Section::Features) entries_.Features().AddLine(line, number);
        if (section_ == Section::Header) HeaderLine(line);
    }
    void AddDescription(std::string_view text) {
        std::string& description = entries_.Current().description;
        for (std::string_view word : Words(text)) {
            if (!description.empty()) description += ' ';
            description += word;
        }
    }

    // Column where header values start, counted from zero; sub-keywords sit within this indent.
    static constexpr std::size_t kHeaderIndent = 12;
    FlatEntryList entries_;
    Section section_ = Section::Other;
    std::string* field_ = nullptr;              // the header field continuation lines add to
    std::vector<std::string>* lines_ = nullptr; // a field kept line by line (DBLINK)
    bool comment_ = false;                      // in COMMENT: its line breaks are kept
    bool organism_ = false;                     // after ORGANISM: the lineage follows
};

} // namespace

void ReadLocusLine(std::string_view line, FlatRecord& record) {
    const std::vector<std::string_view> words = Words(line.substr(5));
    if (words.empty()) return;
    std::size_t unit = 1;
    // The unit is the first bp or aa after the first word, and the word just before it is the
    // length.
    while (unit < words.size() && !SameWord(words[unit], "bp") && !SameWord(words[unit], "aa"))
        ++unit;
    // A name without length ("LOCUS  pUC19") still names the entry; a
    // length without name leaves the entry to be named by its row.
    if (unit == words.size() || unit > 1) record.name = std::string(words.front());
    // Without a unit, nothing else is read: type, declared length and format stay unset.
    if (unit == words.size()) return;
    // A length that is not a whole number gives -1, the same as when none is announced.
    record.declaredLength = WholeNumber(words[unit - 1]);
    const bool protein = SameWord(words[unit], "aa");
    record.type = protein ? SequenceType::Protein : SequenceType::Dna5to3;
    record.header.format = "GenBank";
    // Topology counts as absent until a circular or linear word appears.
    record.header.noTopology = true;
    for (std::size_t i = unit + 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (SameWord(word, "circular") || SameWord(word, "linear")) {
            record.circular = SameWord(word, "circular");
            record.header.noTopology = false;
        } else if (word.size() == 11 && word[2] == '-' && word[6] == '-') {
            record.header.date = std::string(word);
        } else if (word.size() == 3 && i + 2 >= words.size() && word.find_first_of("0123456789") == word.npos &&
                   !ContainsRna(word) && !SameWord(word, "DNA")) {
            record.header.division = std::string(word);
        } else if (record.header.molecule.empty()) {
            record.header.molecule = std::string(word);
        }
        // Any word after the unit that contains RNA, not only the molecule type, makes a nucleic
        // entry RNA; an aa unit keeps it a protein.
        if (!protein && ContainsRna(word)) record.type = SequenceType::Rna;
    }
}

FlatEntries ReadGenBankEntries(LineReader& source, const std::string& fileName, int firstRowIndex) {
    GenBankParser parser(fileName, firstRowIndex);
    while (!source.AtEnd()) {
        const std::string line = source.ReadLine();
        // Each line is numbered by the reader's count after reading it, and that number is what
        // warnings and features carry.
        parser.Line(line, source.LinesRead());
    }
    return parser.Finish();
}

} // namespace tavorix
