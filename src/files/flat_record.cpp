#include "files/flat_record.h"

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
constexpr std::size_t kMaxAnnotationName = 25;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool QuoteBalanceFlips(std::string_view text) {
    std::size_t quotes = 0;
    for (char c : text)
        quotes += c == '"';
    return quotes % 2 == 1;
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

// An annotation is named after the first of these qualifiers the feature has.
std::string FeatureName(const FlatFeature& feature) {
    for (const char* wanted : {"label", "gene", "product", "locus_tag", "note"}) {
        for (const auto& [name, value] : feature.qualifiers) {
            if (name == wanted && !Trimmed(value).empty())
                return std::string(Trimmed(value)).substr(0, kMaxAnnotationName);
        }
    }
    return feature.key.substr(0, kMaxAnnotationName);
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

TAnnotation AnnotationOf(const FlatFeature& feature, const FeatureSpan& span) {
    TAnnotation annotation;
    annotation.label = FeatureName(feature);
    annotation.first = span.first;
    annotation.last = span.last;
    annotation.colour = FeatureColour(feature.key);
    annotation.limits = 1;
    annotation.arrow = ArrowOf(span.strand);
    annotation.showName = 1;
    annotation.shown = 1;
    annotation.featureType = feature.key;
    return annotation;
}

void AddAnnotations(TSequenceGen& sequence, const FlatRecord& record, const std::string& fileName,
                    std::vector<std::string>& warnings) {
    const bool nucleic = sequence.Type() != SequenceType::Protein;
    const auto length = static_cast<std::int64_t>(sequence.residues.size());
    for (const FlatFeature& feature : record.features) {
        if (feature.key == "source") continue;
        const FeatureLocationResult place = ParseFeatureLocation(feature.location, length, sequence.circular, nucleic);
        if (!place.span) {
            warnings.push_back(LineWarning(fileName, feature.line,
                                           Fr("élément ") + feature.key + Fr(" ignoré, emplacement « ") +
                                               feature.location + Fr(" » : ") + place.error));
            continue;
        }
        sequence.AddAnnotation(AnnotationOf(feature, *place.span));
    }
}

} // namespace

void FeatureTableCollector::AddLine(std::string_view line, long lineNumber) {
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string_view::npos) return;
    const std::string_view text = Trimmed(line);
    if (!inQuotes_ && indent <= kMaxKeyIndent) {
        const std::size_t keyEnd = text.find_first_of(" \t");
        FlatFeature feature;
        feature.key = std::string(text.substr(0, keyEnd));
        if (keyEnd != std::string_view::npos) feature.location = std::string(Trimmed(text.substr(keyEnd)));
        feature.line = lineNumber;
        features_.push_back(std::move(feature));
        inLocation_ = true;
        return;
    }
    if (features_.empty()) return;
    if (!inQuotes_ && text.front() == '/') {
        AddQualifierStart(text.substr(1));
        return;
    }
    AddContinuation(text);
}

void FeatureTableCollector::AddQualifierStart(std::string_view text) {
    inLocation_ = false;
    const std::size_t equals = text.find('=');
    std::string name(Trimmed(text.substr(0, equals)));
    std::string value = equals == std::string_view::npos ? std::string{} : std::string(text.substr(equals + 1));
    inQuotes_ = QuoteBalanceFlips(value);
    features_.back().qualifiers.emplace_back(std::move(name), std::move(value));
}

void FeatureTableCollector::AddContinuation(std::string_view text) {
    FlatFeature& feature = features_.back();
    if (inLocation_) {
        feature.location += text;
        return;
    }
    if (feature.qualifiers.empty()) return;
    std::string& value = feature.qualifiers.back().second;
    if (!value.empty()) value += ' ';
    value += text;
    if (QuoteBalanceFlips(text)) inQuotes_ = !inQuotes_;
}

std::vector<FlatFeature> FeatureTableCollector::Take() {
    for (FlatFeature& feature : features_)
        for (auto& qualifier : feature.qualifiers)
            qualifier.second = CleanValue(qualifier.second);
    inQuotes_ = false;
    inLocation_ = false;
    return std::move(features_);
}

void AppendSequenceLetters(std::string& residues, std::string_view line) {
    for (char c : line) {
        if (c >= 'a' && c <= 'z')
            residues += static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            residues += c;
    }
}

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

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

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

void FlatEntryList::Begin(long line) {
    if (open_) End(false);
    current_ = FlatRecord{};
    current_.line = line;
    open_ = true;
}

void FlatEntryList::End(bool closed) {
    if (!open_) return;
    open_ = false;
    current_.features = features_.Take();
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
    const SequenceType type = record.type ? *record.type : TSequenceGen::GuessType(record.residues);
    sequence.SetType(type);
    // RNA entries are written with the letters of their DNA copy.
    if (type == SequenceType::Rna)
        for (char& c : record.residues)
            if (c == 'T') c = 'U';
    sequence.residues = std::move(record.residues);
    sequence.name = record.name;
    sequence.description = record.description;
    if (record.periodEndsDescription && sequence.description.ends_with('.')) sequence.description.pop_back();
    sequence.circular = record.circular && type != SequenceType::Protein;
    if (record.declaredLength >= 0 && static_cast<std::size_t>(record.declaredLength) != sequence.residues.size())
        warnings.push_back(LineWarning(fileName, record.line,
                                       Fr("l'entrée ") + record.name + Fr(" annonce ") +
                                           std::to_string(record.declaredLength) + Fr(" résidus mais en contient ") +
                                           std::to_string(sequence.residues.size())));
    AddAnnotations(sequence, record, fileName, warnings);
    return sequence;
}

} // namespace tavorix
