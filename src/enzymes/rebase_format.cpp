/*
 * Reads the enzyme list of a REBASE text file into TEnzymeRest records. LireListeRebase skips to
 * the line holding "TYPE II ENZYMES" and then passes each line, up to the next line containing
 * "TYPE", to ParseEnzymeLine. ParseEnzymeLine takes the name and hands the rest to ParseSite,
 * which turns the cut notation into cut fields, appends the record and recurses on a second site
 * after a comma. An unreadable number sets the shared ParseState flag, which ends the read.
 */
#include "enzymes/rebase_format.h"

#include <fstream>
#include <optional>

#include "core/encoding.h"
#include "enzymes/text_lines.h"

namespace tavorix {
namespace {

// Shared by every ParseSite call of one read: the list being filled, the Cochee value given to
// each record, and the flag that stops the read.
struct ParseState {
    TListeEnz& list;
    std::uint8_t checked;
    bool badNumber = false;
};

// Reads "a/b)" at the start of text, leaving text after the ")".
std::optional<std::pair<int, int>> TakeOffsets(std::string_view& text) {
    const std::size_t slash = text.find('/');
    const std::size_t close = text.find(')');
    // Fails when the slash or the parenthesis is missing, or the parenthesis comes first. For
    // example, "8/13) GACN" gives (8, 13) and leaves " GACN".
    if (slash == std::string_view::npos || close == std::string_view::npos || close < slash) return std::nullopt;
    const std::optional<int> a = ParseInteger(text.substr(0, slash));
    const std::optional<int> b = ParseInteger(text.substr(slash + 1, close - slash - 1));
    if (!a || !b) return std::nullopt;
    text.remove_prefix(close + 1);
    return std::make_pair(*a, *b);
}

void ResetCuts(TEnzymeRest& record) {
    record.CoupAmont = kSansCoupure;
    record.DecalAmont = 0;
    record.CoupAval = kSansCoupure;
    record.DecalAval = 0;
}

// One site of a line (from the upstream cut on), appended when it has a cut;
// recurses on the text after a comma for the enzyme's second site.
void ParseSite(std::string_view text, TEnzymeRest record, ParseState& state) {
    // record is a copy, so a second site keeps the name and Cochee but starts with no cut and no
    // site.
    ResetCuts(record);
    record.Site.clear();
    if (!text.empty() && text.front() == '(') {
        text.remove_prefix(1);
        const auto offsets = TakeOffsets(text);
        if (!offsets) {
            state.badNumber = true;
            return;
        }
        // "(8/13)" before the site gives CoupAmont -8 and DecalAmont 8 - 13 = -5.
        record.CoupAmont = static_cast<std::int8_t>(-offsets->first);
        record.DecalAmont = static_cast<std::int8_t>(offsets->first - offsets->second);
        text = SkipSpaces(text);
    }
    // A second site after a comma is parsed on its own: the first site ends there.
    const std::size_t comma = text.find(',');
    std::string_view siteText = text.substr(0, comma);
    std::string_view after = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);

    if (const std::size_t caret = siteText.find('^'); caret != std::string_view::npos) {
        std::string site(siteText);
        site.erase(caret, 1);
        site = ToUpper(TrimRight(site));
        // Longueur is the site length before the site is cut to kSiteMax.
        record.Longueur = static_cast<std::uint16_t>(site.size());
        record.Site = site.substr(0, kSiteMax);
        const int position = static_cast<int>(caret) + 1;
        // For "G^AATTC", the caret is at index 1 and the site GAATTC has 6 letters, so position is
        // 2. CoupAval = 2 - 6 - 1 = -5 and DecalAval = -6 - 2 × -5 = 4.
        record.CoupAval = static_cast<std::int8_t>(position - record.Longueur - 1);
        record.DecalAval = static_cast<std::int8_t>(-record.Longueur - 2 * record.CoupAval);
    } else if (const std::size_t open = siteText.find('('); open != std::string_view::npos) {
        const std::string site = TrimRight(siteText.substr(0, open));
        record.Longueur = static_cast<std::uint16_t>(site.size());
        record.Site = site.substr(0, kSiteMax);
        std::string_view offsetsText = siteText.substr(open + 1);
        const auto offsets = TakeOffsets(offsetsText);
        if (!offsets) {
            state.badNumber = true;
            return;
        }
        // "GAAGAC(2/6)" gives CoupAval 2 and DecalAval 6 - 2 = 4.
        record.CoupAval = static_cast<std::int8_t>(offsets->first);
        record.DecalAval = static_cast<std::int8_t>(offsets->second - offsets->first);
    }
    // A site with neither ^ nor (a/b) keeps CoupAval at kSansCoupure and is not added, but a site
    // after a comma is still parsed.
    if (record.CoupAval != kSansCoupure && !record.Site.empty()) state.list.push_back(record);
    if (comma != std::string_view::npos) {
        // Every site after a comma, including a third one, gets NumSite 2.
        record.NumSite = 2;
        ParseSite(SkipSpaces(after), record, state);
    }
}

void ParseEnzymeLine(std::string_view line, ParseState& state) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return;
    TEnzymeRest record;
    record.Cochee = state.checked;
    record.Nom = std::string(line.substr(0, std::min(space, kNomMax)));
    ParseSite(SkipSpaces(line.substr(space + 1)), record, state);
}

// This match ignores case only for upper-case words, since only the line is upper-cased.
bool Contains(const std::string& line, std::string_view word) { return ToUpper(line).find(word) != std::string::npos; }

} // namespace

EnzymeFileResult LireListeRebase(std::istream& in, TListeEnz& list, std::uint8_t checked) {
    // The list is cleared up front, so any failure leaves only the records read before it.
    list.clear();
    LineReader lines(in, kRebaseLines);
    auto next = [&lines] { return NextEnzymeLine(lines); };
    std::optional<std::string> line = next();
    while (line && !Contains(*line, "TYPE II ENZYMES"))
        line = next();
    // Skips the header line itself, then the blank or space-indented lines after it.
    if (line) line = next();
    while (line && (line->empty() || line->front() == ' '))
        line = next();

    ParseState state{list, checked};
    for (; line && !Contains(*line, "TYPE"); line = next()) {
        ParseEnzymeLine(*line, state);
        // The rest of a damaged list cannot be trusted: stop, keep what was read.
        if (state.badNumber)
            return EnzymeFileResult::Failure(EnzymeFileReason::Malformed, Fr("Nombre illisible dans la liste REBASE"),
                                             lines.LinesRead());
    }
    if (lines.Fault() != LineFault::None)
        return EnzymeFileResult::Failure(EnzymeFileReason::ReadError, Fr("Erreur de lecture du fichier d'enzymes"),
                                         lines.LinesRead());
    // Also reached when the "TYPE II ENZYMES" line is never found.
    if (list.empty())
        return EnzymeFileResult::Failure(EnzymeFileReason::Malformed, Fr("Aucune enzyme dans ce fichier REBASE"));
    return {};
}

EnzymeFileResult LireListeRebase(const std::filesystem::path& path, TListeEnz& list, std::uint8_t checked) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        list.clear();
        return EnzymeFileResult::Failure(EnzymeFileReason::CannotOpen, Fr("Impossible d'ouvrir le fichier d'enzymes"));
    }
    return LireListeRebase(in, list, checked);
}

} // namespace tavorix
