/*
 * Turns the lines of flat-file entries into sequences. FeatureTableCollector gathers feature-table
 * lines into features and qualifiers, tracking quoted values that run over several lines.
 * FlatEntryList opens and closes entries: each finished FlatRecord goes through FinishFlatRecord,
 * and warnings carry the file name and a line number. FinishFlatRecord sets the type, residues,
 * header and topology, then AddAnnotations reads each feature's location and makes it an
 * annotation, keeping source features in the header. The sequence-line, word and number helpers
 * are shared by the format readers.
 */
#include "files/flat_record.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/encoding.h"
#include "core/sequence_type.h"
#include "files/feature_location.h"

namespace tavorix {
namespace {

// A feature key starts at the sixth column; its location and qualifiers, and
// their continuation lines, at the twenty-second.
constexpr std::size_t kMaxKeyIndent = 19;

// Unlike the location parser's version, only blanks and tabs are removed. The result is the
// location text stored on the annotation.
std::string WithoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The value as written, without its enclosing quotes, "" read as one quote.
std::string CleanValue(std::string_view raw) {
    if (!raw.empty() && raw.front() == '"') raw.remove_prefix(1);
    if (!raw.empty() && raw.back() == '"') raw.remove_suffix(1);
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        out += raw[i];
        if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') ++i;
    }
    return out;
}

struct KeyColour {
    const char* key;
    std::uint32_t colour;
};

// Light colours, so the residues written over them stay readable; kin
// features share a colour.
constexpr std::array kFeatureColours{
    KeyColour{"CDS", 0xFFFFD27F},
    KeyColour{"gene", 0xFFB0D0FF},
    KeyColour{"mRNA", 0xFFE0B0FF},
    KeyColour{"tRNA", 0xFFE0B0FF},
    KeyColour{"rRNA", 0xFFE0B0FF},
    KeyColour{"ncRNA", 0xFFE0B0FF},
    KeyColour{"misc_RNA", 0xFFE0B0FF},
    KeyColour{"exon", 0xFFC8E8C8},
    KeyColour{"intron", 0xFFE8E8E8},
    KeyColour{"promoter", 0xFFA0E0A0},
    KeyColour{"terminator", 0xFFFFA0A0},
    KeyColour{"regulatory", 0xFFFFC0E0},
    KeyColour{"RBS", 0xFFFFC0E0},
    KeyColour{"enhancer", 0xFFFFC0E0},
    KeyColour{"polyA_signal", 0xFFFFC0E0},
    KeyColour{"rep_origin", 0xFFFFFF80},
    KeyColour{"primer_bind", 0xFF80FFFF},
    KeyColour{"protein_bind", 0xFFC0C0FF},
    KeyColour{"misc_binding", 0xFFC0C0FF},
    KeyColour{"sig_peptide", 0xFFFFE0A0},
    KeyColour{"mat_peptide", 0xFFFFE0A0},
    KeyColour{"transit_peptide", 0xFFFFE0A0},
    KeyColour{"repeat_region", 0xFFD8C0A0},
    KeyColour{"LTR", 0xFFD8C0A0},
    KeyColour{"mobile_element", 0xFFD8C0A0},
    KeyColour{"Region", 0xFFB0D0FF},
    KeyColour{"Site", 0xFFFFFF80},
    KeyColour{"Bond", 0xFFC0C0FF},
};
// A key missing from kFeatureColours, which is matched exactly and case-sensitively, gets this
// colour.
constexpr std::uint32_t kOtherFeatureColour = 0xFFD0D0D0;

std::uint32_t FeatureColour(std::string_view key) {
    for (const KeyColour& entry : kFeatureColours)
        if (key == entry.key) return entry.colour;
    return kOtherFeatureColour;
}

std::uint8_t ArrowOf(FeatureStrand strand) {
    switch (strand) {
    case FeatureStrand::Forward:
        return static_cast<std::uint8_t>(ArrowKind::Forward);
    case FeatureStrand::Reverse:
        return static_cast<std::uint8_t>(ArrowKind::Backward);
    case FeatureStrand::None:
        break;
    }
    return static_cast<std::uint8_t>(ArrowKind::None);
}

// Requires place.span to be set. The qualifiers are moved out of the feature. parts is stored only
// when the location has more than one stretch. The read* fields keep copies of the position and
// arrow as they were read.
TAnnotation AnnotationOf(FlatFeature& feature, const FeatureLocationResult& place) {
    const FeatureSpan& span = *place.span;
    TAnnotation annotation;
    annotation.label = FeatureName(feature.key, feature.qualifiers);
    annotation.first = span.first;
    annotation.last = span.last;
    annotation.colour = FeatureColour(feature.key);
    annotation.limits = 1;
    annotation.arrow = ArrowOf(span.strand);
    annotation.showName = 1;
    annotation.shown = 1;
    annotation.featureType = feature.key;
    annotation.location = WithoutBlanks(feature.location);
    annotation.qualifiers = std::move(feature.qualifiers);
    if (place.parts.size() > 1) annotation.parts = place.parts;
    annotation.readFirst = annotation.first;
    annotation.readLast = annotation.last;
    annotation.readArrow = annotation.arrow;
    return annotation;
}

// The length and nucleic flag are taken from the finished sequence, so its type and residues must
// already be set. A feature whose location is refused gets a warning at its own line and is
// skipped, and the others go on.
void AddAnnotations(TSequenceGen& sequence, FlatRecord& record, const std::string& fileName,
                    std::vector<std::string>& warnings) {
    const bool nucleic = sequence.Type() != SequenceType::Protein;
    const auto length = static_cast<std::int64_t>(sequence.residues.size());
    sequence.annotations.reserve(record.features.size());
    for (FlatFeature& feature : record.features) {
        // The source features describe the whole entry: they stay with its header.
        if (feature.key == "source") {
            TAnnotation source;
            source.featureType = feature.key;
            source.location = WithoutBlanks(feature.location);
            source.qualifiers = std::move(feature.qualifiers);
            sequence.header.sources.push_back(std::move(source));
            continue;
        }
        const bool transSpliced = std::any_of(feature.qualifiers.begin(), feature.qualifiers.end(),
                                              [](const TQualifier& q) { return q.name == "trans_splicing"; });
        const FeatureLocationResult place =
            ParseFeatureLocation(feature.location, length, sequence.circular, nucleic, transSpliced);
        if (!place.span) {
            warnings.push_back(LineWarning(fileName, feature.line,
                                           Fr("élément ") + feature.key + Fr(" ignoré, emplacement « ") +
                                               feature.location + Fr(" » : ") + place.text));
            continue;
        }
        sequence.AddAnnotation(AnnotationOf(feature, place));
    }
}

} // namespace

namespace {

// The characters of a feature key ("CDS", "misc_feature", "5'UTR", "-").
bool IsKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '\'' ||
           c == '-' || c == '*';
}

// Word of at most 20 key characters.
bool LooksLikeKey(std::string_view word) {
    if (word.empty() || word.size() > 20) return false;
    for (char c : word)
        if (!IsKeyCharacter(c)) return false;
    return true;
}

// "/gene=..." or "/pseudo": a qualifier's start.
bool LooksLikeQualifier(std::string_view text) {
    if (text.size() < 2 || text.front() != '/') return false;
    std::size_t at = 1;
    while (at < text.size() && (IsKeyCharacter(text[at]) && text[at] != '\'' && text[at] != '*'))
        ++at;
    return at > 1 && (at == text.size() || text[at] == '=');
}

// A quoted value ends on the line whose text ends with an odd run of
// quotes: the last one closes it, those before it are doubled quotes.
bool EndsWithClosingQuote(std::string_view text) {
    std::size_t run = 0;
    while (run < text.size() && text[text.size() - 1 - run] == '"')
        ++run;
    return run % 2 == 1;
}

} // namespace

// The indent is measured on the untrimmed line. A line indented by up to 19 that is not inside a
// quoted value always starts a feature, whatever its first word. Inside quotes, such a line starts
// one only when its first word looks like a key; otherwise it is taken as more of the value. Lines
// before the first feature are dropped.
void FeatureTableCollector::AddLine(std::string_view line, long lineNumber) {
    const std::string_view text = Trimmed(line);
    if (text.empty()) return;
    const std::size_t indent = line.find_first_not_of(" \t");
    if (indent <= kMaxKeyIndent) {
        const std::string_view word = text.substr(0, text.find_first_of(" \t"));
        // A key where a quoted value still runs: its closing quote is missing.
        if (inQuotes_ && LooksLikeKey(word)) CloseOpenQuote(lineNumber);
        if (!inQuotes_) {
            FlatFeature feature;
            feature.key = std::string(word);
            if (word.size() < text.size()) feature.location = std::string(Trimmed(text.substr(word.size())));
            feature.line = lineNumber;
            features_.push_back(std::move(feature));
            inLocation_ = true;
            return;
        }
    }
    if (features_.empty()) return;
    // A qualifier where a quoted value still runs: its closing quote is missing.
    if (inQuotes_ && LooksLikeQualifier(text)) CloseOpenQuote(lineNumber);
    if (!inQuotes_ && text.front() == '/') {
        AddQualifierStart(text.substr(1), lineNumber);
        return;
    }
    AddContinuation(text);
}

// The value is kept raw, with its quotes, and cleaned in Take. The opening quote is skipped before
// the closing test, so a value written as only one quote stays open. quoteLine_ records where a
// possibly unclosed value began. Clearing inLocation_ sends later continuation lines to this
// qualifier.
void FeatureTableCollector::AddQualifierStart(std::string_view text, long lineNumber) {
    inLocation_ = false;
    const std::size_t equals = text.find('=');
    TQualifier qualifier;
    qualifier.name = std::string(Trimmed(text.substr(0, equals)));
    if (equals == std::string_view::npos) {
        qualifier.form = QualifierForm::NoValue;
    } else {
        qualifier.value = std::string(text.substr(equals + 1));
        qualifier.form =
            !qualifier.value.empty() && qualifier.value.front() == '"' ? QualifierForm::Quoted : QualifierForm::Bare;
    }
    inQuotes_ =
        qualifier.form == QualifierForm::Quoted && !EndsWithClosingQuote(std::string_view(qualifier.value).substr(1));
    quoteLine_ = lineNumber;
    features_.back().qualifiers.push_back(std::move(qualifier));
}

void FeatureTableCollector::AddContinuation(std::string_view text) {
    FlatFeature& feature = features_.back();
    if (inLocation_) {
        // The text is already trimmed, so location pieces join with nothing between them.
        feature.location += text;
        return;
    }
    // Continuation text with no qualifier to join is dropped.
    if (feature.qualifiers.empty()) return;
    TQualifier& qualifier = feature.qualifiers.back();
    // A protein's letters are cut anywhere: its lines join without a blank.
    if (!qualifier.value.empty() && qualifier.name != "translation") qualifier.value += ' ';
    qualifier.value += text;
    if (inQuotes_ && EndsWithClosingQuote(text)) inQuotes_ = false;
}

// The quote appended here lets CleanValue strip it like a written closing quote. The warning names
// the line where the value began and says the value stops on the line before this one.
void FeatureTableCollector::CloseOpenQuote(long lineNumber) {
    inQuotes_ = false;
    if (features_.empty() || features_.back().qualifiers.empty()) return;
    TQualifier& qualifier = features_.back().qualifiers.back();
    qualifier.value += '"';
    problems_.push_back({quoteLine_, Fr("guillemet fermant manquant dans /") + qualifier.name + Fr(" de l'élément ") +
                                         features_.back().key + Fr(" : la valeur s'arrête ligne ") +
                                         std::to_string(lineNumber - 1)});
}

// Closes a value still open at the end of the table in the same way. Quoted values are cleaned
// only now, after all their continuation lines are in. The collector's state is reset and its
// features moved out.
std::vector<FlatFeature> FeatureTableCollector::Take() {
    if (inQuotes_) {
        inQuotes_ = false;
        if (!features_.empty() && !features_.back().qualifiers.empty()) {
            TQualifier& qualifier = features_.back().qualifiers.back();
            qualifier.value += '"';
            problems_.push_back({quoteLine_, Fr("guillemet fermant manquant dans /") + qualifier.name +
                                                 Fr(" de l'élément ") + features_.back().key +
                                                 Fr(" : la valeur s'arrête à la fin des éléments")});
        }
    }
    for (FlatFeature& feature : features_)
        for (TQualifier& qualifier : feature.qualifiers)
            if (qualifier.form == QualifierForm::Quoted) qualifier.value = CleanValue(qualifier.value);
    inLocation_ = false;
    return std::move(features_);
}

// The wanted names are tried in this fixed order, not the qualifiers' order: with /note="x" then
// /gene="lacZ", the label is "lacZ". Blank values are skipped, and the key is the last resort.
std::string FeatureName(std::string_view key, const std::vector<TQualifier>& qualifiers) {
    for (const char* wanted : {"label", "gene", "product", "locus_tag", "note"}) {
        for (const TQualifier& qualifier : qualifiers) {
            if (qualifier.name == wanted && !Trimmed(qualifier.value).empty())
                return std::string(Trimmed(qualifier.value));
        }
    }
    return std::string(key);
}

// Blank lines are accepted. Letters are uppercased, and blanks, '-', '.' and '*' are skipped. Any
// other character removes everything appended from this line and returns false, so a refused line
// adds nothing.
bool AppendNumberedSequenceLine(std::string& residues, std::string_view line, SequenceNumbers numbers) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos) return true;
    std::size_t end = line.find_last_not_of(" \t") + 1;
    // The position: digits at the start (GenBank) or at the end (EMBL).
    if (numbers == SequenceNumbers::Before) {
        // GenBank: "        1 gatcc" skips the leading "1". A line not starting with a digit is
        // refused, and a line holding only digits adds nothing.
        const std::size_t digits = line.find_first_not_of("0123456789", at);
        if (digits == at) return false;
        at = digits == std::string_view::npos ? end : digits;
    } else {
        // The position at the end, when the line has one.
        const std::size_t lastNonDigit = line.find_last_not_of("0123456789", end - 1);
        if (lastNonDigit == std::string_view::npos || lastNonDigit < at) return true;
        end = lastNonDigit + 1;
    }
    const std::size_t before = residues.size();
    for (std::size_t i = at; i < end; ++i) {
        const char c = line[i];
        if (c >= 'a' && c <= 'z')
            residues += static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            residues += c;
        else if (c != ' ' && c != '\t' && c != '-' && c != '.' && c != '*') {
            residues.resize(before);
            return false;
        }
    }
    return true;
}

// The words are views into text, so text must outlive them. A blank or empty text gives no words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return words;
        const std::size_t end = text.find_first_of(" \t", at);
        words.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return words;
        at = end;
    }
}

// Case-insensitive comparison, character by character, through std::tolower.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Returns -1 for empty text, text over 12 characters, or any non-digit (a sign included).
long WholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 12) return -1;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string LineWarning(const std::string& fileName, long line, const std::string& what) {
    return fileName + Fr(", ligne ") + std::to_string(line) + " : " + what;
}

// An entry still open is closed as unfinished first, which warns that it has no "//".
void FlatEntryList::Begin(long line) {
    if (open_) End(false);
    current_ = FlatRecord{};
    current_.line = line;
    open_ = true;
}

void FlatEntryList::Warn(long line, const std::string& what) {
    entries_.warnings.push_back(LineWarning(fileName_, line, what));
}

// Features are taken before their problems, so a quote left open at the end of the table is
// reported too. The default name uses nextRow_ before the empty-residue check, while nextRow_ only
// advances for a kept entry. An empty unnamed entry therefore shares its number with the next one.
void FlatEntryList::End(bool closed) {
    if (!open_) return;
    open_ = false;
    current_.features = features_.Take();
    for (const FlatProblem& problem : features_.TakeProblems())
        entries_.warnings.push_back(LineWarning(fileName_, problem.line, problem.what));
    if (current_.name.empty()) current_.name = "Seq " + std::to_string(nextRow_);
    if (!closed)
        entries_.warnings.push_back(
            LineWarning(fileName_, current_.line, Fr("l'entrée ") + current_.name + Fr(" n'a pas de fin « // »")));
    if (current_.residues.empty()) {
        entries_.warnings.push_back(
            LineWarning(fileName_, current_.line,
                        Fr("l'entrée ") + current_.name + Fr(" ne contient aucun résidu : elle est ignorée")));
        return;
    }
    entries_.sequences.push_back(FinishFlatRecord(current_, fileName_, entries_.warnings));
    ++nextRow_;
}

TSequenceGen FinishFlatRecord(FlatRecord& record, const std::string& fileName, std::vector<std::string>& warnings) {
    TSequenceGen sequence;
    // A type set by the reader wins. Otherwise it is guessed from the residues.
    const SequenceType type = record.type ? *record.type : TSequenceGen::GuessType(record.residues);
    sequence.SetType(type);
    sequence.header = std::move(record.header);
    // RNA entries are written with the letters of their DNA copy; written
    // back, they keep them.
    if (type == SequenceType::Rna) {
        bool dnaLetters = false;
        for (char& c : record.residues)
            if (c == 'T') {
                c = 'U';
                dnaLetters = true;
            }
        sequence.header.dnaLetters = dnaLetters;
    }
    sequence.residues = std::move(record.residues);
    sequence.name = record.name;
    sequence.description = record.description;
    if (record.periodEndsDescription && sequence.description.ends_with('.')) sequence.description.pop_back();
    // A protein is never marked circular.
    sequence.circular = record.circular && type != SequenceType::Protein;
    // A negative declaredLength means none was declared. A mismatch only warns, and the residues
    // actually read are kept.
    if (record.declaredLength >= 0 && static_cast<std::size_t>(record.declaredLength) != sequence.residues.size())
        warnings.push_back(LineWarning(fileName, record.line,
                                       Fr("l'entrée ") + record.name + Fr(" annonce ") +
                                           std::to_string(record.declaredLength) + Fr(" résidus mais en contient ") +
                                           std::to_string(sequence.residues.size())));
    // Annotations come last, since location checks need the final length, type and circular flag.
    // record's header, residues and feature qualifiers have been moved out by then.
    AddAnnotations(sequence, record, fileName, warnings);
    return sequence;
}

} // namespace tavorix
