/*
 * Turns a sequence's annotations back into GenBank or EMBL feature-table lines, and supplies the
 * text helpers both writers use. WriteFeatureTable writes the source features first, then a key
 * line per annotation through WriteKeyLine and its qualifiers through WriteQualifier. The style
 * passed in supplies the line prefixes, the only thing that differs between the two formats.
 * Locations come from AnnotationLocation: it keeps the text read from a file while that text still
 * parses against the sequence length, and otherwise rebuilds a location from the annotation's
 * first and last positions. Lines are held to kFlatLineWidth columns by WriteLocation, which cuts
 * after commas, and by WriteWrapped, which cuts at blanks.
 */
#include "files/flat_writing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/sequence_type.h"
#include "files/feature_location.h"
#include "files/flat_record.h"

namespace tavorix {
namespace {

// A one-base stretch is written as its single position: Range(7, 7) gives "7", while Range(3, 9)
// gives "3..9".
std::string Range(std::int64_t from, std::int64_t to) {
    return from == to ? std::to_string(from) : std::to_string(from) + ".." + std::to_string(to);
}

// A location on lines of the table: cut after a comma.
void WriteLocation(std::ostream& out, std::string_view firstPrefix, std::string_view location,
                   std::string_view prefix) {
    std::string line(firstPrefix);
    // While the rest does not fit, the line takes the longest part of the location that ends at a
    // comma within the room left. The comma stays at the end of that line, and the next line
    // starts at prefix. With no comma in reach, the loop stops and the remainder is written whole
    // on one overlong line.
    while (line.size() + location.size() > kFlatLineWidth) {
        const std::size_t room = kFlatLineWidth > line.size() ? kFlatLineWidth - line.size() : 0;
        const std::size_t comma = location.substr(0, room).rfind(',');
        if (comma == std::string_view::npos) break;
        line += location.substr(0, comma + 1);
        out << line << kFlatEndOfLine;
        location.remove_prefix(comma + 1);
        line = prefix;
    }
    out << line << location << kFlatEndOfLine;
}

void WriteKeyLine(std::ostream& out, const FeatureTableStyle& style, std::string_view key, std::string_view location) {
    std::string first(style.keyPrefix);
    first += key;
    // Pads the key line to the width of the line prefix, so the location starts in the same column
    // as the qualifiers; a key too long for that still gets one blank before its location.
    first.resize(std::max(first.size() + 1, style.linePrefix.size()), ' ');
    WriteLocation(out, first, location, style.linePrefix);
}

void WriteQualifier(std::ostream& out, const FeatureTableStyle& style, const TQualifier& qualifier) {
    std::string text = "/" + qualifier.name;
    switch (qualifier.form) {
    case QualifierForm::NoValue:
        out << style.linePrefix << text << kFlatEndOfLine;
        return;
    case QualifierForm::Bare:
        text += "=" + OneLine(qualifier.value);
        break;
    case QualifierForm::Quoted:
        text += "=\"";
        // A quote inside a quoted value is doubled, so a"b is written as "a""b".
        for (char c : OneLine(qualifier.value)) {
            text += c;
            if (c == '"') text += '"';
        }
        text += '"';
        break;
    }
    // A protein's letters may be cut anywhere: readers join its lines without a blank.
    WriteWrapped(out, style.linePrefix, text, style.linePrefix, qualifier.name == "translation");
}

// The qualifiers of an annotation: those read with it, its name in /label
// unless they already give that name.
std::vector<TQualifier> QualifiersOf(const TAnnotation& annotation) {
    std::vector<TQualifier> qualifiers = annotation.qualifiers;
    const std::string_view key = annotation.featureType.empty() ? std::string_view(kDefaultFeatureKey)
                                                                : std::string_view(annotation.featureType);
    // The /label is touched only when the name differs from what FeatureName derives from the key
    // and qualifiers. The first /label found takes the name and keeps its form; with no /label, a
    // quoted one is put first.
    if (!annotation.label.empty() && FeatureName(key, qualifiers) != annotation.label) {
        auto label =
            std::find_if(qualifiers.begin(), qualifiers.end(), [](const TQualifier& q) { return q.name == "label"; });
        if (label != qualifiers.end())
            label->value = annotation.label;
        else
            qualifiers.insert(qualifiers.begin(), TQualifier{"label", annotation.label, QualifierForm::Quoted});
    }
    return qualifiers;
}

// Whether a location read from a file still fits the sequence.
bool FitsLength(const std::string& location, std::int64_t length, bool circular, bool nucleic) {
    // True when parsing the location against this length yields a span; otherwise callers build a
    // location of their own.
    return ParseFeatureLocation(location, length, circular, nucleic).span.has_value();
}

} // namespace

std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR LF pair becomes a single blank: the CR is skipped and the LF replaced. A lone CR,
        // LF or tab each becomes one blank.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += text[i] == '\r' || text[i] == '\n' || text[i] == '\t' ? ' ' : text[i];
    }
    return out;
}

void WriteWrapped(std::ostream& out, std::string_view firstPrefix, std::string_view text, std::string_view prefix,
                  bool cutWords) {
    std::string line(firstPrefix);
    bool lineHasWord = false;
    std::size_t at = 0;
    while (at < text.size()) {
        // Runs of blanks between words collapse to one, and leading or trailing blanks are
        // dropped; an empty or blank text still writes firstPrefix as a line.
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        // A word that would pass the width moves to a fresh line, unless the line holds no word
        // yet. So without cutWords, a word longer than the room stands alone on an overlong line.
        if (lineHasWord && line.size() + 1 + word.size() > kFlatLineWidth) {
            out << line << kFlatEndOfLine;
            line = prefix;
            lineHasWord = false;
        }
        if (lineHasWord) line += ' ';
        // With cutWords, the line is filled to exactly the width and written, again and again,
        // until the rest fits. The check that the line is short of the width stops the loop when
        // the prefix alone already fills it. With a 21-column prefix, each full line holds 58
        // letters of a translation.
        while (cutWords && line.size() + word.size() > kFlatLineWidth && line.size() < kFlatLineWidth) {
            const std::size_t room = kFlatLineWidth - line.size();
            line += word.substr(0, room);
            out << line << kFlatEndOfLine;
            word.remove_prefix(room);
            line = prefix;
        }
        line += word;
        lineHasWord = true;
        at = end;
    }
    out << line << kFlatEndOfLine;
}

std::string TodayAsFlatFileDate() {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // The day is taken from the system clock, which counts UTC, so near midnight it can differ
    // from the local date.
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%s-%04d", static_cast<unsigned>(date.day()),
                  months[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()));
    return text;
}

std::string FlatFileResidues(const TSequenceGen& sequence) {
    switch (sequence.Type()) {
    case SequenceType::Protein:
        return sequence.CurrentResidues();
    case SequenceType::Rna: {
        std::string residues = sequence.CurrentResidues();
        // Only an RNA entry whose header says it was read with DNA letters gets its U turned back
        // into T; other RNA entries are written as held.
        if (sequence.header.dnaLetters)
            for (char& c : residues)
                if (c == 'U') c = 'T';
        return residues;
    }
    case SequenceType::Dna5to3:
    case SequenceType::Dna3to5:
        break;
    }
    // Both DNA orientations are written as the 5'-3' strand.
    return sequence.Strand5to3();
}

std::string AnnotationLocation(const TAnnotation& annotation, std::int64_t length, bool nucleic) {
    // An annotation that starts past the end has no part left, so it gets an empty location, which
    // WriteFeatureTable skips.
    if (length <= 0 || annotation.first > length) return {};
    // The file's own text is kept only while it parses against the length. It is checked as
    // circular, so a location joining across the origin passes.
    if (FeatureOfFile(annotation) && FitsLength(annotation.location, length, true, nucleic)) return annotation.location;
    // Edits may have shortened the sequence under an annotation: it keeps
    // the part that still exists.
    const std::int64_t first = std::clamp<std::int64_t>(annotation.first, 1, length);
    const std::int64_t last = std::clamp<std::int64_t>(annotation.last, 1, length);
    std::string location;
    // First after last means the annotation runs across the origin. With length 300, first 280 and
    // last 8 give join(280..300,1..8); with first 300, the first piece is just 300.
    if (last >= first)
        location = Range(first, last);
    else if (first == length)
        location = "join(" + std::to_string(length) + "," + Range(1, last) + ")";
    else
        location = "join(" + Range(first, length) + "," + Range(1, last) + ")";
    // Only nucleic sequences get complement(); a protein location is written as is whatever its
    // arrow.
    if (nucleic && annotation.arrow == static_cast<std::uint8_t>(ArrowKind::Backward))
        location = "complement(" + location + ")";
    return location;
}

void WriteFeatureTable(std::ostream& out, const TSequenceGen& sequence, std::size_t length,
                       const FeatureTableStyle& style) {
    if (length == 0) return;
    // Every type but protein counts as nucleic, both for mol_type and for locations.
    const bool nucleic = sequence.Type() != SequenceType::Protein;
    const auto size = static_cast<std::int64_t>(length);
    const std::string whole = "1.." + std::to_string(length);
    // An entry made here gets a source feature; one read from a file has
    // those it had.
    if (sequence.header.sources.empty() && sequence.header.format.empty()) {
        WriteKeyLine(out, style, "source", whole);
        // mol_type is written only for nucleic sequences: "other RNA" for RNA, "other DNA" for
        // either DNA type.
        if (nucleic)
            WriteQualifier(
                out, style,
                {"mol_type", sequence.Type() == SequenceType::Rna ? "other RNA" : "other DNA", QualifierForm::Quoted});
    }
    for (const TAnnotation& source : sequence.header.sources) {
        // A source location that no longer parses against the length, under the sequence's own
        // topology, is replaced by the whole sequence.
        WriteKeyLine(out, style, "source",
                     FitsLength(source.location, size, sequence.circular, nucleic) ? source.location : whole);
        for (const TQualifier& qualifier : source.qualifiers)
            WriteQualifier(out, style, qualifier);
    }
    for (const TAnnotation& annotation : sequence.annotations) {
        const std::string location = AnnotationLocation(annotation, size, nucleic);
        // Annotations lying wholly past the end are left out of the table.
        if (location.empty()) continue;
        WriteKeyLine(out, style, annotation.featureType.empty() ? kDefaultFeatureKey : annotation.featureType,
                     location);
        for (const TQualifier& qualifier : QualifiersOf(annotation))
            WriteQualifier(out, style, qualifier);
    }
}

} // namespace tavorix
