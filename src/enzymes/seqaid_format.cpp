/*
 * Reads and writes enzyme lists in the comma-separated Seqaid text format. Reading walks the
 * stream line by line, keeps the lines that begin with a digit 1 to 9, and turns each one into a
 * record through ParseSeqaidLine. LigneSeqaid applies the inverse of that line's cut arithmetic
 * when writing. Writing copies a header, adds a dated comment line, then emits the checked records
 * between lines holding a single ';', all with CR LF ends.
 */
#include "enzymes/seqaid_format.h"

#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

#include "catalogue/catalogue.h"
#include "core/alphabet.h"
#include "core/atomic_file.h"
#include "core/data_files.h"
#include "core/encoding.h"
#include "enzymes/text_lines.h"

namespace tavorix {
namespace {

bool IsEnzymeLine(const std::string& line) { return !line.empty() && line[0] >= '1' && line[0] <= '9'; }

enum class LineOutcome { Record, Skipped, BadNumber };

// Cuts the text at its next comma: the field before it, and whether there was one.
bool TakeField(std::string_view& rest, std::string_view& field) {
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return false;
    field = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    return true;
}

LineOutcome ParseSeqaidLine(std::string_view rest, TEnzymeRest& record) {
    const std::size_t firstComma = rest.find(',');
    // The length field must be one or two characters wide. Any other position of the first comma,
    // including no comma at all, makes the line a non-record rather than an error.
    if (firstComma != 1 && firstComma != 2) return LineOutcome::Skipped;
    const std::optional<int> length = ParseInteger(rest.substr(0, firstComma));
    if (!length || *length < 0) return LineOutcome::BadNumber;
    record.Longueur = static_cast<std::uint16_t>(*length);
    rest.remove_prefix(firstComma + 1);

    std::string_view field;
    if (TakeField(rest, field)) {
        record.Nom = std::string(field.substr(0, kNomMax));
        if (TakeField(rest, field)) record.Site = std::string(field.substr(0, kSiteMax));
    }
    // A line that stops after the site has no cut field, so it yields no record.
    if (rest.empty()) return LineOutcome::Skipped;

    std::string_view c1Text = rest;
    // When no comma follows, c1Text keeps the whole remainder, so a line ending with C1 still
    // converts.
    const bool moreFields = TakeField(rest, c1Text);
    // For "6,EcoRI,GAATTC,0" the stored cut is 0 - 6 + 1 = -5. With no reverse site, the bottom
    // offset becomes -2 × -5 - 6 = 4.
    const std::optional<int> c1 = ParseInteger(c1Text);
    if (!c1) return LineOutcome::BadNumber;
    // The record's cut fields are bytes: the format's arithmetic wraps in 8 bits.
    record.CoupAval = static_cast<std::int8_t>(*c1 - record.Longueur + 1);
    std::string_view reverseSite;
    // A reverse-site field followed by an empty C2 falls back to the symmetric formula, as if no
    // reverse site were given.
    if (moreFields && TakeField(rest, reverseSite) && !rest.empty()) {
        const std::optional<int> c2 = ParseInteger(rest);
        if (!c2) return LineOutcome::BadNumber;
        // This is the inverse of the C2 that LigneSeqaid writes (-1 - CoupAval - DecalAval), so a
        // record read and written back gives the same number.
        record.DecalAval = static_cast<std::int8_t>(-1 - *c2 - record.CoupAval);
    } else {
        record.DecalAval = static_cast<std::int8_t>(-2 * record.CoupAval - record.Longueur);
    }
    return LineOutcome::Record;
}

// Positive values get an explicit '+', negative ones keep the minus from to_string, and zero is
// written bare.
std::string Signed(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

std::string TodayShortDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills this local copy instead of the shared buffer that std::localtime returns.
    localtime_r(&now, &local);
    char text[16];
    // "dd/mm/yyyy" takes 10 characters plus the terminator, inside the 16-byte buffer.
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

} // namespace

EnzymeFileResult LireListeSeqaid(std::istream& in, TListeEnz& list, std::uint8_t checked) {
    list.clear();
    EnzymeFileResult result;
    LineReader lines(in, kSeqaidLines);
    while (std::optional<std::string> line = NextEnzymeLine(lines)) {
        // Comment lines are passed over here, including the ';' lines that this file's writer
        // emits.
        if (!IsEnzymeLine(*line)) continue;
        TEnzymeRest record;
        record.Cochee = checked;
        switch (ParseSeqaidLine(*line, record)) {
        case LineOutcome::Record:
            list.push_back(std::move(record));
            break;
        case LineOutcome::Skipped:
            break;
        case LineOutcome::BadNumber:
            // Only the first unreadable line is reported. Later ones are skipped too, and reading
            // continues, so valid records after them are kept.
            if (result.Ok())
                result = EnzymeFileResult::Failure(EnzymeFileReason::Malformed,
                                                   Fr("Nombre illisible dans la liste d'enzymes"), lines.LinesRead());
            break;
        }
    }
    // A stream fault replaces any earlier Malformed result.
    if (lines.Fault() != LineFault::None)
        return EnzymeFileResult::Failure(EnzymeFileReason::ReadError, Fr("Erreur de lecture du fichier d'enzymes"),
                                         lines.LinesRead());
    return result;
}

EnzymeFileResult LireListeSeqaid(const std::filesystem::path& path, TListeEnz& list, std::uint8_t checked) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Clearing here keeps the rule that the list is emptied on every outcome, not only after a
        // successful open.
        list.clear();
        return EnzymeFileResult::Failure(EnzymeFileReason::CannotOpen, Fr("Impossible d'ouvrir le fichier d'enzymes"));
    }
    return LireListeSeqaid(in, list, checked);
}

std::string LigneSeqaid(const TEnzymeRest& record) {
    std::string line = std::to_string(record.Longueur) + "," + record.Nom + "," + record.Site + "," +
                       Signed(record.Longueur + record.CoupAval - 1);
    // Palindromic sites are written without RevSite and C2. Reading them back derives DecalAval as
    // -2 × CoupAval - Longueur.
    if (!IsPalindrome(record.Site))
        line += "," + ReverseComplement(record.Site) + "," + Signed(-1 - record.CoupAval - record.DecalAval);
    return line;
}

void EcrireListeSeqaid(std::ostream& out, const std::string& header, const TListeEnz& list, const std::string& date) {
    // The header goes through the same line reader as an enzyme file, and each line it yields is
    // re-emitted with a CR LF end.
    LineReader headerLines(std::string_view(header), kSeqaidLines);
    while (std::optional<std::string> line = NextEnzymeLine(headerLines))
        out << *line << "\r\n";
    out << ';' << Tr(Msg::kFichierEditeParLeLogicielTavorix) << ' ' << date << "\r\n";
    out << ";\r\n";
    for (const TEnzymeRest& record : list)
        if (record.Cochee) out << LigneSeqaid(record) << "\r\n";
    out << ";\r\n";
}

EnzymeFileResult EcrireListeSeqaid(const std::filesystem::path& path, const TListeEnz& list) {
    const std::filesystem::path headerPath = FindDataFile("EnTeteSequaid.TXT");
    std::ifstream headerFile(headerPath, std::ios::binary);
    // Both a data file that is not found (empty path) and one that fails to open give NotFound,
    // before the target path is touched.
    if (headerPath.empty() || !headerFile)
        return EnzymeFileResult::Failure(EnzymeFileReason::NotFound, Fr("Fichier EnTeteSequaid.TXT introuvable"));
    std::ostringstream header;
    // The header is read whole, so the writing lambda works from a string.
    header << headerFile.rdbuf();
    const WriteResult written = WriteFileAtomically(path, [&](std::ostream& out) {
        EcrireListeSeqaid(out, header.str(), list, TodayShortDate());
        // The lambda reports success through the stream state, so a failed insertion makes the
        // write fail.
        return static_cast<bool>(out);
    });
    if (!written.Ok()) return EnzymeFileResult::Failure(EnzymeFileReason::WriteFailed, written.text);
    return {};
}

} // namespace tavorix
