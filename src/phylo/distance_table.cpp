/*
 * Parses a tab-separated distance table into a DistanceMatrix. ReadDistanceTableFile checks the
 * path, then ReadDistanceTable gives the stream to a one-use TableReader. TableReader reads lines
 * through LineReader, turns UTF-8 lines into Windows-1252, and sends each non-blank line to title,
 * header or row handling. Rows fill a count × count grid of optional cells that remember their
 * line and column. Finish then checks that every name has a row and every pair a value in one
 * triangle or the other, with agreeing values where both are given, before mirroring them into the
 * matrix. The first fault stops everything, and result_ carries its reason and a message naming
 * the file, line and cell.
 */
#include "phylo/distance_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "core/line_reader.h"

namespace tavorix {
namespace {

// 16 MiB; a longer line makes LineReader report a fault, which Read turns into NotText.
constexpr std::size_t kLongestLine = std::size_t{16} << 20;

// Only spaces and tabs are stripped; a text made only of them gives "".
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Splits at every tab and trims each piece. Trailing empty cells are dropped, since spreadsheets
// pad rows, but at least one cell stays so that cells.front() exists: "A\t0\t12\t\t" gives {"A",
// "0", "12"}, and "\t\t" gives {""}.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(Trimmed(std::string_view(line).substr(start, tab - start)));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    while (cells.size() > 1 && cells.back().empty())
        cells.pop_back();
    return cells;
}

// Spreadsheets save text in UTF-8; the engine keeps Windows-1252. A line of
// Windows-1252 with accents is hardly ever valid UTF-8.
bool IsUtf8BeyondAscii(std::string_view text) {
    // True only when at least one non-ASCII byte exists and each of them starts a complete
    // sequence; a pure ASCII line gives false and is left unconverted.
    bool beyond = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes C2–DF take 2 bytes, E0–EF 3, F0–F4 4; a continuation byte (80–BF) or C0/C1 in
        // lead position gives 0, so the line is not taken as UTF-8.
        const std::size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        beyond = true;
        i += length;
    }
    return beyond;
}

std::string EngineText(std::string line, long number) {
    // The mark is removed only from the first line, and before the UTF-8 test, so the test looks
    // only at the text.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3); // a byte-order mark
    // Each line is decided on its own, so a file may mix encodings line by line.
    return IsUtf8BeyondAscii(line) ? Utf8ToCp1252(line) : line;
}

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

enum class ValueKind { Number, NotComputable, NotANumber };

// "12", "0.5", "33,33 %", "1e-3"; "NC".
ValueKind ParseValue(std::string text, double& value) {
    // "NC" is recognised before any number parsing. "%" is then cut and the rest trimmed, a
    // decimal comma becomes a point, and a leading "+" is dropped because from_chars refuses it:
    // "33,33 %" gives 33.33, not 0.3333. The whole text must be consumed and finite; "%" alone or
    // "12abc" is NotANumber.
    if (text == "NC" || text == "nc") return ValueKind::NotComputable;
    if (!text.empty() && text.back() == '%') text = Trimmed(std::string_view(text).substr(0, text.size() - 1));
    for (char& c : text)
        if (c == ',') c = '.';
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return ValueKind::NotANumber;
    return ValueKind::Number;
}

// A relative tolerance of 1e-9 scaled by the larger magnitude, and absolute below 1: 12 and
// 12.000000001 agree, but 0.5 and 0.50001 do not.
bool Agree(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// One reader per table. header_ is the header's line number and stays 0 until a header is seen.
// rowLine_[r] is 0 until the row for name r appears; lines are counted from 1, so 0 cannot be a
// real line.
class TableReader {
public:
    explicit TableReader(std::string name) : name_(std::move(name)) {}

    DistanceTableResult Read(std::istream& in) {
        // Tabs are kept because they separate cells; every other control byte is dropped.
        LineReader lines(in, LineRules{ControlBytes::DropAllButTab, true, kNoLineLimit, kLongestLine});
        while (!lines.AtEnd()) {
            std::string read = lines.ReadLine();
            const std::string line = EngineText(std::move(read), lines.LinesRead());
            // The fault is checked after the read, so a line that ended in a fault is never
            // parsed.
            if (lines.Fault() != LineFault::None) break;
            // A false return means result_ already holds the fault message.
            if (!Line(line, lines.LinesRead())) return std::move(result_);
        }
        switch (lines.Fault()) {
        case LineFault::None:
            break;
        case LineFault::ReadError:
            return Fail(DistanceTableReason::CannotOpen, Fr("lecture interrompue"), lines.LinesRead());
        default:
            return Fail(DistanceTableReason::NotText,
                        Fr("ce n'est pas un tableau de distances en texte (octets binaires ou ligne trop longue)"),
                        lines.LinesRead());
        }
        // Reached when the file is empty, blank, or holds only a title line: no line with a tab
        // was seen.
        if (header_ == 0)
            return Fail(DistanceTableReason::Malformed, Fr("aucun tableau de distances dans le fichier"), 0);
        return Finish();
    }

private:
    // A cell keeps its line and column so that Finish can name it in a fault.
    struct Cell {
        double value = 0;
        long line = 0;
        int column = 0; // as a spreadsheet counts them, from 1
    };

    void Say(DistanceTableReason reason, const std::string& what, long line) {
        result_.reason = reason;
        // "ligne 4, colonne 3 (A / B) : ..." or "ligne 4 : ...".
        const std::string separator = line > 0 && what.starts_with(Fr("colonne ")) ? ", " : " : ";
        result_.text = name_ + (line > 0 ? Fr(", ligne ") + std::to_string(line) : std::string()) + separator + what;
    }
    // Fail hands the result back at once; Stop only records it, for the line handlers whose false
    // ends the loop in Read.
    DistanceTableResult Fail(DistanceTableReason reason, const std::string& what, long line) {
        Say(reason, what, line);
        return std::move(result_);
    }
    // For the line readers: false stops the reading.
    bool Stop(DistanceTableReason reason, const std::string& what, long line) {
        Say(reason, what, line);
        return false;
    }

    std::string Pair(int row, int column) const {
        return names_[static_cast<std::size_t>(row)] + " / " + names_[static_cast<std::size_t>(column)];
    }
    std::string Where(int row, int column, int cellColumn) const {
        return Fr("colonne ") + std::to_string(cellColumn) + " (" + Pair(row, column) + ")";
    }

    // Before the header, one line without a tab is taken as the title, and a second one is
    // refused. A title that starts with the resemblance-table title is refused, since its values
    // are similarities. The first line with a tab is the header; every later non-blank line is a
    // row.
    bool Line(const std::string& line, long number) {
        if (Blank(line)) return true;
        if (header_ == 0) {
            if (line.find('\t') == std::string::npos) {
                if (titled_)
                    return Stop(DistanceTableReason::Malformed,
                                Fr("l'en-tête doit donner les noms séparés par des tabulations"), number);
                titled_ = true;
                if (Trimmed(line).starts_with(Tr(Msg::kTableauDesRessemblances)))
                    return Stop(DistanceTableReason::Malformed,
                                Fr("un tableau de ressemblances n'est pas un tableau de distances (écrivez les "
                                   "différences)"),
                                number);
                return true;
            }
            return Header(line, number);
        }
        return Row(line, number);
    }

    bool Header(const std::string& line, long number) {
        // The first cell is skipped whatever it says; the name in cell i is spreadsheet column i +
        // 1. Names are kept exactly as trimmed, so matching is case-sensitive.
        header_ = number;
        std::vector<std::string> cells = Cells(line);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const std::string& name = cells[i];
            if (name.empty())
                return Stop(DistanceTableReason::Malformed,
                            Fr("colonne ") + std::to_string(i + 1) + Fr(" : nom vide dans l'en-tête"), number);
            if (index_.contains(name))
                return Stop(DistanceTableReason::Malformed,
                            Fr("colonne ") + std::to_string(i + 1) + Fr(" : le nom « ") + name +
                                Fr(" » figure deux fois"),
                            number);
            index_[name] = static_cast<int>(names_.size());
            names_.push_back(name);
        }
        const int count = static_cast<int>(names_.size());
        if (count < 2)
            return Stop(DistanceTableReason::TooFewTaxa,
                        count == 1 ? Fr("un seul nom dans l'en-tête : il en faut au moins deux pour un arbre")
                                   : Fr("aucun nom dans l'en-tête : il en faut au moins deux pour un arbre"),
                        number);
        if (count > kMaxTreeTaxa)
            return Stop(DistanceTableReason::TooManyTaxa,
                        std::to_string(count) + Fr(" noms : un arbre en prend au plus ") + std::to_string(kMaxTreeTaxa),
                        number);
        // Every cell starts unset, so a value never given stays distinct from an explicit 0.
        cells_.assign(static_cast<std::size_t>(count) * static_cast<std::size_t>(count), std::nullopt);
        rowLine_.assign(static_cast<std::size_t>(count), 0);
        return true;
    }

    bool Row(const std::string& line, long number) {
        const std::vector<std::string> cells = Cells(line);
        // cells.front() always exists (see Cells); it must be one of the header's names.
        const auto found = index_.find(cells.front());
        if (found == index_.end())
            return Stop(DistanceTableReason::Malformed,
                        Fr("« ") + cells.front() + Fr(" » n'est pas un nom de l'en-tête (ligne ") +
                            std::to_string(header_) + ")",
                        number);
        const int row = found->second;
        if (rowLine_[static_cast<std::size_t>(row)] != 0)
            return Stop(DistanceTableReason::Malformed,
                        Fr("deuxième ligne pour « ") + cells.front() + Fr(" » (la première est la ligne ") +
                            std::to_string(rowLine_[static_cast<std::size_t>(row)]) + ")",
                        number);
        rowLine_[static_cast<std::size_t>(row)] = number;
        const int count = static_cast<int>(names_.size());
        // With names A and B, a row with three values has its first extra value in column 4 (count
        // + 2).
        if (static_cast<int>(cells.size()) - 1 > count)
            return Stop(DistanceTableReason::Malformed,
                        Fr("colonne ") + std::to_string(count + 2) + Fr(" : plus de valeurs que de noms (") +
                            std::to_string(count) + Fr(") : le tableau n'est pas carré"),
                        number);
        // Fewer values than names are allowed here, because a missing cell may be filled by the
        // other triangle. For header "X\tA\tB" and row "A\t0\t12", column 0 is A/A in spreadsheet
        // column 2, and column 1 is A/B = 12 in column 3.
        for (int column = 0; column + 1 < static_cast<int>(cells.size()); ++column) {
            const std::string& text = cells[static_cast<std::size_t>(column) + 1];
            if (text.empty()) continue;
            const int cellColumn = column + 2;
            double value = 0;
            switch (ParseValue(text, value)) {
            case ValueKind::NotComputable:
                return Stop(DistanceTableReason::NotComputable,
                            Where(row, column, cellColumn) + Fr(" : distance non calculable (NC) entre ") +
                                Pair(row, column),
                            number);
            case ValueKind::NotANumber:
                return Stop(DistanceTableReason::BadValue,
                            Where(row, column, cellColumn) + Fr(" : « ") + text + Fr(" » n'est pas un nombre"), number);
            case ValueKind::Number:
                break;
            }
            if (value < 0)
                return Stop(DistanceTableReason::BadValue,
                            Where(row, column, cellColumn) + Fr(" : distance négative (") + text + ")", number);
            // The diagonal may be left empty, but a value given there must be exactly 0.
            if (row == column && value != 0)
                return Stop(DistanceTableReason::BadValue,
                            Where(row, column, cellColumn) + Fr(" : la distance d'un nom à lui-même doit être 0 (") +
                                text + ")",
                            number);
            cells_[static_cast<std::size_t>(row * count + column)] = Cell{value, number, cellColumn};
        }
        return true;
    }

    DistanceTableResult Finish() {
        const int count = static_cast<int>(names_.size());
        // A name without its row is reported at the header's line, since no line of its own
        // exists.
        for (int i = 0; i < count; ++i)
            if (rowLine_[static_cast<std::size_t>(i)] == 0)
                return Fail(DistanceTableReason::Malformed,
                            Fr("aucune ligne pour « ") + names_[static_cast<std::size_t>(i)] +
                                Fr(" » : le tableau n'est pas carré"),
                            header_);
        DistanceMatrix matrix(names_);
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j) {
                // upper is row i's value for j, and lower is row j's value for i; either triangle
                // alone is enough.
                const std::optional<Cell>& upper = cells_[static_cast<std::size_t>(i * count + j)];
                const std::optional<Cell>& lower = cells_[static_cast<std::size_t>(j * count + i)];
                if (!upper && !lower)
                    return Fail(DistanceTableReason::MissingValue,
                                Where(i, j, j + 2) + Fr(" : distance manquante entre ") + Pair(i, j),
                                rowLine_[static_cast<std::size_t>(i)]);
                // When both are given and differ, the fault points at the lower cell (row j,
                // column i + 2) on its own line and quotes the upper value with its line.
                if (upper && lower && !Agree(upper->value, lower->value))
                    return Fail(DistanceTableReason::Asymmetric,
                                Where(j, i, i + 2) + Fr(" : ") + FormatCell(*lower) + Fr(" alors que ") + Pair(i, j) +
                                    Fr(" vaut ") + FormatCell(*upper) + Fr(" (ligne ") + std::to_string(upper->line) +
                                    Fr(") : le tableau n'est pas symétrique"),
                                lower->line);
                // The upper value is preferred when both agree; the diagonal is never read and
                // stays 0.
                matrix.Set(i, j, upper ? upper->value : lower->value);
            }
        result_.matrix = std::move(matrix);
        return std::move(result_);
    }

    // %g prints up to six significant digits: 0.5 gives "0.5" and 1e-7 gives "1e-07".
    static std::string FormatCell(const Cell& cell) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", cell.value);
        return text;
    }

    std::string name_;
    DistanceTableResult result_;
    bool titled_ = false;
    long header_ = 0;
    std::vector<std::string> names_;
    std::map<std::string, int> index_;
    std::vector<std::optional<Cell>> cells_;
    std::vector<long> rowLine_;
};

} // namespace

DistanceTableResult ReadDistanceTable(std::istream& in, const std::string& name) { return TableReader(name).Read(in); }

// Only the last path component appears in messages. The error_code overloads throw nothing, and
// when they fail the path counts as neither a directory nor existing.
DistanceTableResult ReadDistanceTableFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        DistanceTableResult result;
        result.reason = DistanceTableReason::CannotOpen;
        result.text = name + Fr(" est un dossier, pas un fichier");
        return result;
    }
    // Binary mode passes the bytes to LineReader unchanged, leaving line endings to it.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        DistanceTableResult result;
        result.reason = DistanceTableReason::CannotOpen;
        // A failed open is reported as not found when the path does not exist, and as impossible
        // to open otherwise.
        result.text = std::filesystem::exists(file, ignored) ? Fr("Impossible d'ouvrir le fichier ") + name
                                                             : Tr(Msg::kFichierNonTrouve) + " : " + name;
        return result;
    }
    return ReadDistanceTable(in, name);
}

} // namespace tavorix
