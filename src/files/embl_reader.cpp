#include "files/embl_reader.h"

#include "core/sequence_type.h"

namespace tavorix {
namespace {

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
            ReadIdLine(line, entries_.Current());
            inSequence_ = false;
            return;
        }
        if (!entries_.Open()) return;
        if (code == "//") {
            entries_.End(true);
        } else if (inSequence_ || code == "  ") {
            if (inSequence_ && code == "  ") AppendSequenceLetters(entries_.Current().residues, line);
        } else if (code == "SQ") {
            inSequence_ = true;
        } else if (code == "DE") {
            AddDescription(line.substr(2));
        } else if (code == "FT") {
            std::string blanked(line);
            blanked[0] = blanked[1] = ' ';
            entries_.Features().AddLine(blanked, number);
        }
    }
    FlatEntries Finish() {
        entries_.End(false);
        return entries_.Take();
    }

private:
    void AddDescription(std::string_view text) {
        std::string& description = entries_.Current().description;
        for (std::string_view word : Words(text)) {
            if (!description.empty()) description += ' ';
            description += word;
        }
    }

    FlatEntryList entries_;
    bool inSequence_ = false;
};

} // namespace

void ReadIdLine(std::string_view line, FlatRecord& record) {
    const std::vector<std::string_view> words = Words(line.substr(2));
    if (words.empty()) return;
    std::string_view name = words.front();
    if (name.ends_with(';')) name.remove_suffix(1);
    record.name = std::string(name);
    // The fields after the name: "SV 1; circular; genomic DNA; STD; SYN; 4361 BP."
    std::string_view fields = line.substr(line.find(words.front(), 2) + words.front().size());
    record.type = SequenceType::Dna5to3;
    while (!fields.empty()) {
        const std::size_t end = fields.find(';');
        const std::string_view field = TrimmedField(fields.substr(0, end));
        if (ContainsWord(field, "circular")) record.circular = true;
        if (MentionsRna(field)) record.type = SequenceType::Rna;
        const std::vector<std::string_view> parts = Words(field);
        if (parts.size() == 2 && (SameWord(parts[1], "BP") || SameWord(parts[1], "AA"))) {
            record.declaredLength = WholeNumber(parts[0]);
            if (SameWord(parts[1], "AA")) record.type = SequenceType::Protein;
        }
        if (end == std::string_view::npos) break;
        fields.remove_prefix(end + 1);
    }
}

FlatEntries ReadEmblEntries(LineReader& source, const std::string& fileName, int firstRowIndex) {
    EmblParser parser(fileName, firstRowIndex);
    while (!source.AtEnd()) {
        const std::string line = source.ReadLine();
        parser.Line(line, source.LinesRead());
    }
    return parser.Finish();
}

} // namespace tavorix
