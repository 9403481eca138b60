/*
 * Reads a feature location into parts with the recursive-descent LocationParser.
 * ParseFeatureLocation then checks those parts against the sequence length, derives a strand and
 * folds them into one span. Blanks are removed and one-of() is resolved before parsing, so the
 * parser only sees compact text. complement() reverses the order of its inner parts and flips each
 * one's flag, so parts stay in reading order along their strand. The span step reverses them back
 * into forward order for a reverse-strand feature before looking for an origin crossing.
 */
#include "files/feature_location.h"

#include <algorithm>
#include <vector>

#include "core/encoding.h"

namespace tavorix {
namespace {

// One stretch of a location, in the order the molecule is read along its
// strand (a complemented join lists its parts from the highest down).
struct Part {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool complement = false;
};

// Nesting deeper than this is no real location, only a way to exhaust the stack.
constexpr int kMaxDepth = 32;

// Walks text_ with the cursor at_. Every rule returns false on failure, and error_ keeps the
// reason.
class LocationParser {
public:
    LocationParser(std::string_view text, bool circular) : text_(text), circular_(circular) {}

    // The parts of the whole text; false with error_ set when it is no location.
    bool Parse(std::vector<Part>& parts) {
        if (!Location(parts, 0)) return false;
        if (at_ != text_.size()) return Fail(Fr("texte inattendu après l'emplacement"));
        return true;
    }
    const std::string& Error() const { return error_; }

private:
    // Only the first reason is kept. Returning false lets a caller write "return Fail(...)".
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Matches only when the word is followed at once by "(", which is consumed with it: "join("
    // moves at_ by 5. A bare "join" or "joint" is not taken here.
    bool TakeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word || text_.substr(at_ + word.size(), 1) != "(") return false;
        at_ += word.size() + 1;
        return true;
    }

    // The depth guard stops runaway recursion. For complement, the inner parts are parsed into
    // their own list, then appended reversed with their flags flipped:
    // complement(join(1..5,10..20)) gives (10..20, c) then (1..5, c), and a double complement
    // gives forward parts again. order() and bond() are read like join(), with their parts
    // appended directly.
    bool Location(std::vector<Part>& parts, int depth) {
        if (depth > kMaxDepth) return Fail(Fr("emplacement trop imbriqué"));
        if (TakeWord("complement")) {
            std::vector<Part> inner;
            if (!Location(inner, depth + 1) || !Close()) return false;
            for (auto it = inner.rbegin(); it != inner.rend(); ++it)
                parts.push_back({it->first, it->last, !it->complement});
            return true;
        }
        if (TakeWord("join") || TakeWord("order") || TakeWord("bond")) {
            do {
                if (!Location(parts, depth + 1)) return false;
            } while (Take(','));
            return Close();
        }
        return Range(parts);
    }
    bool Close() { return Take(')') || Fail(Fr("parenthèse fermante manquante")); }

    // "12", "<12..>80", "12^13", "12.15", or a part on another entry
    // ("J00194.1:100..202"), which is read and passed over.
    bool Range(std::vector<Part>& parts) {
        // The token runs to the next ',', '(' or ')'. A token with ':' is consumed but adds no
        // part. ".." is looked for first; failing that, a single '^' or '.' separates the ends, so
        // "12^13" gives 12..13 and "12.15" gives 12..15. Without a separator, last equals first.
        // An empty token, as in "join()", fails in Point. A reversed range such as "80..12" is
        // kept only on a circular molecule.
        const std::size_t stop = text_.find_first_of(",()", at_);
        const std::string_view token =
            text_.substr(at_, stop == std::string_view::npos ? text_.size() - at_ : stop - at_);
        at_ += token.size();
        if (token.find(':') != std::string_view::npos) return true;
        std::size_t separator = token.find("..");
        std::size_t width = 2;
        if (separator == std::string_view::npos) {
            separator = token.find_first_of("^.");
            width = 1;
        }
        Part part;
        if (!Point(token.substr(0, separator), part.first)) return false;
        part.last = part.first;
        if (separator != std::string_view::npos && !Point(token.substr(separator + width), part.last)) return false;
        if (part.last < part.first && !circular_) return Fail(Fr("la fin précède le début sur une molécule linéaire"));
        parts.push_back(part);
        return true;
    }

    // One leading '<' or '>' is dropped. The cap of 10 digits keeps the value below 10^10, so it
    // cannot overflow int64_t. Positions beyond the sequence are refused later, not here.
    bool Point(std::string_view text, std::int64_t& value) {
        if (!text.empty() && (text.front() == '<' || text.front() == '>')) text.remove_prefix(1);
        if (text.empty() || text.size() > 10) return Fail(Fr("position illisible"));
        value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return Fail(Fr("position illisible"));
            value = value * 10 + (c - '0');
        }
        return true;
    }

    std::string_view text_;
    bool circular_;
    std::size_t at_ = 0;
    std::string error_;
};

// Removing line ends as well as blanks joins a location that was continued over several lines.
std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
    return out;
}

// "one-of(1888,1901)" stands for one of several positions: the first is taken.
std::string FirstOfOneOf(std::string text) {
    constexpr std::string_view kOneOf = "one-of(";
    for (std::size_t at = text.find(kOneOf); at != std::string::npos; at = text.find(kOneOf, at)) {
        const std::size_t close = text.find(')', at);
        if (close == std::string::npos) break;
        const std::size_t first = at + kOneOf.size();
        const std::size_t end = std::min(text.find(',', first), close);
        text = text.substr(0, at) + text.substr(first, end - first) + text.substr(close + 1);
    }
    return text;
}

// A protein has no strand. For a nucleic sequence: no complemented part gives Forward, all
// complemented gives Reverse, and a mix gives None.
FeatureStrand StrandOf(const std::vector<Part>& parts, bool nucleic) {
    if (!nucleic) return FeatureStrand::None;
    const auto reversed = std::count_if(parts.begin(), parts.end(), [](const Part& p) { return p.complement; });
    if (reversed == 0) return FeatureStrand::Forward;
    return reversed == static_cast<long>(parts.size()) ? FeatureStrand::Reverse : FeatureStrand::None;
}

// On a circular molecule a feature whose parts, read along the forward
// strand, step back to a lower position runs across the origin.
bool CrossesOrigin(const std::vector<Part>& forward) {
    // A part that itself runs backwards crosses the origin, and so does a part starting below the
    // previous one. For example, in join(900..1000,1..50) the part 1..50 starts below 900.
    for (std::size_t i = 0; i < forward.size(); ++i) {
        if (forward[i].last < forward[i].first) return true;
        if (i > 0 && forward[i].first < forward[i - 1].first) return true;
    }
    return false;
}

} // namespace

FeatureLocationResult ParseFeatureLocation(std::string_view text, std::int64_t length, bool circular, bool nucleic,
                                           bool transSpliced) {
    FeatureLocationResult result;
    std::string compact = WithoutBlanks(text);
    if (compact.find("one-of(") != std::string::npos) compact = FirstOfOneOf(std::move(compact));
    LocationParser parser(compact, circular);
    std::vector<Part> parts;
    if (!parser.Parse(parts)) {
        result.reason = FeatureLocationReason::NotALocation;
        result.text = parser.Error();
        return result;
    }
    // Parsing succeeded without adding a part, so every token named another entry.
    if (parts.empty()) {
        result.reason = FeatureLocationReason::OtherEntry;
        result.text = Fr("emplacement sur une autre entrée");
        return result;
    }
    // Both ends of every part are checked before anything is converted to int32_t.
    for (const Part& part : parts) {
        for (std::int64_t position : {part.first, part.last}) {
            if (position < 1 || position > length) {
                result.reason = FeatureLocationReason::OutsideSequence;
                result.text = Fr("position ") + std::to_string(position) + Fr(" hors de la séquence (longueur ") +
                              std::to_string(length) + ")";
                return result;
            }
        }
    }
    FeatureSpan span;
    span.strand = StrandOf(parts, nucleic);
    result.parts.reserve(parts.size());
    for (const Part& part : parts)
        result.parts.push_back({static_cast<std::int32_t>(part.first), static_cast<std::int32_t>(part.last)});
    // A copy of the parts is put back into forward order only for Reverse. Mixed-strand parts stay
    // in the order written. Trace: complement(join(900..1000,1..50)) parses as (1..50),(900..1000)
    // and is reversed to (900..1000),(1..50).
    std::vector<Part> forward = parts;
    if (span.strand == FeatureStrand::Reverse) std::reverse(forward.begin(), forward.end());
    // Parts spliced from separate transcripts stand apart; they run across
    // no origin.
    if (circular && !transSpliced && CrossesOrigin(forward)) {
        // The span runs from the first part's start to the last part's end, so last < first: the
        // trace above gives 900..50.
        span.first = static_cast<std::int32_t>(forward.front().first);
        span.last = static_cast<std::int32_t>(forward.back().last);
    } else {
        // Otherwise the span is the lowest start to the highest end: complement(join(1..5,10..20))
        // gives 1..20.
        std::int64_t first = forward.front().first;
        std::int64_t last = forward.front().last;
        for (const Part& part : forward) {
            first = std::min(first, part.first);
            last = std::max(last, part.last);
        }
        span.first = static_cast<std::int32_t>(first);
        span.last = static_cast<std::int32_t>(last);
    }
    result.span = span;
    return result;
}

} // namespace tavorix
