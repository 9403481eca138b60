#include "files/genbank_reader.h"

#include "core/sequence_type.h"

namespace tavorix {
namespace {

enum class Section { Other, Definition, Features, Origin };

bool ContainsRna(std::string_view word) {
    for (std::size_t i = 0; i + 3 <= word.size(); ++i)
        if (SameWord(word.substr(i, 3), "RNA")) return true;
    return false;
}

class GenBankParser {
public:
    GenBankParser(const std::string& fileName, int firstRowIndex) : entries_(fileName, firstRowIndex) {}

    void Line(std::string_view line, long number) {
        if (line.starts_with("LOCUS")) {
            entries_.Begin(number);
            ReadLocusLine(line, entries_.Current());
            entries_.Current().periodEndsDescription = true;
            section_ = Section::Other;
            return;
        }
        if (!entries_.Open()) return;
        if (line.starts_with("//")) {
            entries_.End(true);
            return;
        }
        if (section_ == Section::Origin) {
            AppendSequenceLetters(entries_.Current().residues, line);
            return;
        }
        if (!line.empty() && line.front() != ' ' && line.front() != '\t')
            Keyword(line);
        else
            Continuation(line, number);
    }
    FlatEntries Finish() {
        entries_.End(false);
        return entries_.Take();
    }

private:
    void Keyword(std::string_view line) {
        const std::vector<std::string_view> words = Words(line);
        const std::string_view keyword = words.front();
        section_ = Section::Other;
        if (keyword == "DEFINITION") {
            section_ = Section::Definition;
            AddDescription(line.substr(keyword.size()));
        } else if (keyword == "FEATURES") {
            section_ = Section::Features;
        } else if (keyword == "ORIGIN") {
            section_ = Section::Origin;
        }
    }
    void Continuation(std::string_view line, long number) {
        if (section_ == Section::Definition) AddDescription(line);
        if (section_ == Section::Features) entries_.Features().AddLine(line, number);
    }
    void AddDescription(std::string_view text) {
        std::string& description = entries_.Current().description;
        for (std::string_view word : Words(text)) {
            if (!description.empty()) description += ' ';
            description += word;
        }
    }

    FlatEntryList entries_;
    Section section_ = Section::Other;
};

} // namespace

void ReadLocusLine(std::string_view line, FlatRecord& record) {
    const std::vector<std::string_view> words = Words(line.substr(5));
    if (words.empty()) return;
    std::size_t unit = 1;
    while (unit < words.size() && !SameWord(words[unit], "bp") && !SameWord(words[unit], "aa"))
        ++unit;
    // A name without length ("LOCUS  pUC19") still names the entry; a
    // length without name leaves the entry to be named by its row.
    if (unit == words.size() || unit > 1) record.name = std::string(words.front());
    if (unit == words.size()) return;
    record.declaredLength = WholeNumber(words[unit - 1]);
    const bool protein = SameWord(words[unit], "aa");
    record.type = protein ? SequenceType::Protein : SequenceType::Dna5to3;
    for (std::size_t i = unit + 1; i < words.size(); ++i) {
        if (SameWord(words[i], "circular")) record.circular = true;
        if (!protein && ContainsRna(words[i])) record.type = SequenceType::Rna;
    }
}

FlatEntries ReadGenBankEntries(LineReader& source, const std::string& fileName, int firstRowIndex) {
    GenBankParser parser(fileName, firstRowIndex);
    while (!source.AtEnd()) {
        const std::string line = source.ReadLine();
        parser.Line(line, source.LinesRead());
    }
    return parser.Finish();
}

} // namespace tavorix
