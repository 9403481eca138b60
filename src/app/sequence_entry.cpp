/*
 * Turns the typed FASTA-style text into sequences and back. Parse starts a sequence at each ">"
 * line and appends each other line's strict residues to the last sequence. Check parses, rewrites
 * the text from the result and counts the sequences. The first sequence's title comes from either
 * the text or the "1er titre" field, whichever firstTitleTypedLast_ says was typed last.
 */
#include "app/sequence_entry.h"

#include <cctype>
#include <string_view>

#include "catalogue/catalogue.h"

namespace tavorix {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The "<=" makes an empty text, or one ending in "\n", yield a last empty line, which is
    // removed below. Only one such line is removed, so "a\n\n" gives "a" and "".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    // A final line end does not open one more line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool IsTitleLine(const std::string& line) { return !line.empty() && line.front() == '>'; }

// The title of a ">" line: without the ">" and the blanks after it.
std::string TitleOf(const std::string& line) {
    std::size_t start = 1;
    // ">  AB" gives "AB"; a bare ">" gives an empty title.
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    return line.substr(start);
}

std::string_view AlphabetOf(SequenceType type) {
    switch (type) {
    case SequenceType::Rna:
        return "ACGU";
    case SequenceType::Protein:
        return "ACDEFGHIKLMNPQRSTVWY";
    default:
        // Every type other than RNA and protein uses the DNA letters.
        return "ACGT";
    }
}

} // namespace

std::string StrictResidues(const std::string& line, SequenceType type) {
    const std::string_view alphabet = AlphabetOf(type);
    std::string kept;
    kept.reserve(line.size());
    for (const char c : line) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // For DNA, "acg tnx" gives "ACGT": blanks, gaps, N and other letters are dropped.
        if (alphabet.find(upper) != std::string_view::npos) kept.push_back(upper);
    }
    return kept;
}

void TSequenceEntry::ChooseType(SequenceType type) {
    type_ = type;
    if (!CircularShown()) circular_ = false;
}

TSequenceGen& TSequenceEntry::StartSequence(const std::string& title) {
    TSequenceGen& sequence = result_.emplace_back();
    sequence.description = title;
    // The name keeps the first 20 characters of the title; shorter titles stay whole.
    sequence.name = title.substr(0, kNameLength);
    // Each sequence takes the "Circulaire" state as it is when parsing.
    sequence.circular = circular_;
    return sequence;
}

void TSequenceEntry::AddResidues(TSequenceGen& sequence, const std::string& line) const {
    sequence.SetType(type_);
    sequence.residues += StrictResidues(line, type_);
}

void TSequenceEntry::Parse() {
    result_.clear();
    const std::vector<std::string> lines = SplitLines(text);
    std::size_t next = 0;
    if (!lines.empty() && IsTitleLine(lines.front())) {
        // The field takes the text's first title unless the field was typed last and is not empty.
        // Either way, the first sequence bears the field's title.
        if (!firstTitleTypedLast_ || firstTitle.empty()) firstTitle = TitleOf(lines.front());
        StartSequence(firstTitle);
        next = 1;
    }
    for (; next < lines.size(); ++next) {
        const std::string& line = lines[next];
        if (IsTitleLine(line)) {
            // A title line with no residue lines after it still makes an empty sequence.
            StartSequence(TitleOf(line));
        } else if (!line.empty()) {
            if (result_.empty()) {
                // Residues without a title line before them.
                if (firstTitle.empty()) firstTitle = Tr(Msg::kSansNom);
                StartSequence(firstTitle);
            }
            AddResidues(result_.back(), line);
        }
    }
}

void TSequenceEntry::Check() {
    Parse();
    std::string rewritten;
    for (const TSequenceGen& sequence : result_) {
        rewritten += '>' + sequence.description + '\n';
        const std::string residues = sequence.CurrentResidues();
        // 130 residues give lines of 60, 60 and 10 residues; an empty sequence gives only its
        // title line.
        for (std::size_t start = 0; start < residues.size(); start += kResiduesPerLine)
            rewritten += residues.substr(start, kResiduesPerLine) + '\n';
    }
    text = rewritten;
    firstTitleTypedLast_ = false; // the text now carries the field's title
    const std::size_t count = result_.size();
    // Zero and one take the singular word; two and more take the plural.
    countLabel_ = std::to_string(count) + ' ' + Tr(count < 2 ? Msg::kSequence : Msg::kSequences2);
}

int AppendEnteredSequences(TSequenceSet& rows, const std::vector<TSequenceGen>& entered) {
    for (const TSequenceGen& sequence : entered)
        rows.FillRow(rows.Count(), sequence);
    return static_cast<int>(entered.size());
}

} // namespace tavorix
