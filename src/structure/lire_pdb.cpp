#include "structure/lire_pdb.h"

#include <charconv>
#include <exception>
#include <fstream>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "core/alphabet.h"
#include "core/encoding.h"
#include "core/line_reader.h"
#include "core/sequence_type.h"

namespace tavorix {
namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsWithNoCase(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (UpperAscii(line[i]) != word[i]) return false;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Older entries carry their code and a line number in columns 73-80 of
// every record; newer ones may write text up to column 80.
constexpr std::size_t kNumberingColumn = 72;

// The text of a header record after its record name and the blanks after
// it, without the entry code and line number of the older layout.
std::string_view HeaderText(std::string_view line, std::size_t recordWidth, std::string_view entryCode) {
    if (!entryCode.empty() && line.size() > kNumberingColumn && line.substr(kNumberingColumn).starts_with(entryCode))
        line = line.substr(0, kNumberingColumn);
    return Trim(line.size() > recordWidth ? line.substr(recordWidth) : std::string_view{});
}

// The sequences' base name: the file name without folder and extension.
std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

// Where the residue fields of an ATOM record stand (0-based).
struct Columns {
    std::size_t name = 17;
    std::size_t chain = 21;
    std::size_t number = 22;
    std::size_t numberWidth = 4; // the standard layout keeps the insertion code apart
    bool separateInsertionCode = true;
};

// A residue's identity along a chain and its name, as an ATOM line gives it.
struct AtomResidue {
    char chain = ' ';
    std::int32_t number = 0;
    char insertionCode = ' ';
    std::string_view name;
};

// Parses a residue number: optional blanks, an integer, and in a merged field
// an insertion code just after it.
std::optional<std::pair<std::int32_t, char>> ParseNumber(std::string_view field) {
    field = Trim(field);
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (ec != std::errc{}) return std::nullopt;
    const std::size_t used = static_cast<std::size_t>(end - field.data());
    const char code = used < field.size() ? field[used] : ' ';
    return std::make_pair(number, code);
}

std::optional<AtomResidue> ReadAtom(std::string_view line, const Columns& columns) {
    if (line.size() <= columns.chain || line.size() <= columns.number) return std::nullopt;
    const auto parsed = ParseNumber(line.substr(columns.number, columns.numberWidth));
    if (!parsed) return std::nullopt;
    AtomResidue residue;
    residue.chain = line[columns.chain];
    residue.number = parsed->first;
    residue.insertionCode = parsed->second;
    const std::size_t codeColumn = columns.number + columns.numberWidth;
    if (columns.separateInsertionCode && line.size() > codeColumn) residue.insertionCode = line[codeColumn];
    residue.name = line.substr(columns.name, 3);
    return residue;
}

// The standard columns, unless the first atom is numbered 1 somewhere else
// than in the standard serial column: the whole record is then shifted and
// its fields stand at the same distance from that "1".
Columns FindColumns(std::string_view firstAtom) {
    const Columns standard;
    const std::size_t one = firstAtom.find('1');
    if (one == std::string_view::npos) return standard;
    const std::size_t p = one + 1; // counted from 1, as the record's columns
    const bool serialIsOne =
        firstAtom.find_first_not_of(' ', 4) == one && one + 1 < firstAtom.size() && firstAtom[one + 1] == ' ';
    if (!serialIsOne || p < 8 || firstAtom.size() <= p + 15 || p == 11) return standard;
    Columns shifted;
    shifted.name = p + 6;
    shifted.chain = p + 10;
    shifted.number = p + 11;
    shifted.numberWidth = 5;
    shifted.separateInsertionCode = false;
    return shifted;
}

// Gathers the chains while the ATOM records go by.
class ChainBuilder {
public:
    ChainBuilder(std::string path, std::string description)
        : path_(std::move(path)), baseName_(BaseName(path_)), description_(std::move(description)) {}

    void Add(const AtomResidue& atom) {
        if (!chain_ || *chain_ != atom.chain) {
            Finish();
            chain_ = atom.chain;
            last_.reset();
        }
        const std::pair<std::int32_t, char> key{atom.number, atom.insertionCode};
        if (last_ == key) return; // another atom of the same residue
        last_ = key;
        const std::string letter = ThreeToOne(atom.name);
        if (letter.empty()) return;
        residues_ += letter;
        numbers_.push_back(atom.number);
    }

    // Closes the current chain; a chain without residue gives nothing.
    void Finish() {
        if (!residues_.empty()) {
            PdbChain chain;
            TSequenceGen& sequence = chain.sequence;
            sequence.SetType(SequenceType::Protein);
            sequence.pdbFile = path_;
            sequence.description = description_;
            const char id = chain_.value_or(' ');
            sequence.chainId = id == ' ' ? std::string{} : std::string(1, id);
            sequence.name = sequence.chainId.empty() ? baseName_ : baseName_ + "_" + sequence.chainId;
            sequence.residueOffset = numbers_.front() > 0 ? numbers_.front() - 1 : 0;
            sequence.residues = std::move(residues_);
            chain.residueNumbers = std::move(numbers_);
            chains_.push_back(std::move(chain));
        }
        residues_.clear();
        numbers_.clear();
    }

    std::vector<PdbChain> Take() { return std::move(chains_); }

private:
    std::string path_;
    std::string baseName_;
    std::string description_;
    std::optional<char> chain_;
    std::optional<std::pair<std::int32_t, char>> last_;
    std::string residues_;
    std::vector<std::int32_t> numbers_;
    std::vector<PdbChain> chains_;
};

bool IsHeaderRecord(std::string_view line) {
    for (std::string_view word : {"COMPND", "SOURCE", "AUTHOR", "TITLE", "HEADER"})
        if (StartsWithNoCase(line, word)) return true;
    return false;
}

// Adds a header record's text to the description; HEADER starts it anew
// and gives the entry's code (columns 63-66).
void AddHeader(std::string_view line, std::string& description, std::string& entryCode) {
    static const std::string lineBreak = "\r\n";
    if (StartsWithNoCase(line, "HEADER")) {
        entryCode = line.size() > 62 ? std::string(Trim(line.substr(62, 4))) : std::string{};
        description = std::string(HeaderText(line, 7, entryCode)) + lineBreak;
        return;
    }
    const std::string_view text = HeaderText(line, StartsWithNoCase(line, "TITLE") ? 6 : 7, entryCode);
    if (!text.empty()) description.append(text).append(lineBreak);
}

} // namespace

PdbReadResult LirePDB(std::istream& in, const std::string& path) {
    PdbReadResult result;
    std::string description;
    std::string entryCode;
    std::optional<Columns> columns; // set at the first ATOM record
    std::optional<ChainBuilder> builder;
    // Takes one record; false once the molecule is complete.
    auto take = [&](std::string_view line) {
        const bool atom = StartsWithNoCase(line, "ATOM");
        if (!columns) {
            if (!atom) {
                if (IsHeaderRecord(line)) AddHeader(line, description, entryCode);
                return true;
            }
            columns = FindColumns(line);
            builder.emplace(path, description);
        }
        if (atom) {
            if (const auto residue = ReadAtom(line, *columns)) builder->Add(*residue);
            return true;
        }
        // The first model is the molecule; later models repeat its chains.
        // A descriptive record after the atoms closes them as well.
        return !StartsWithNoCase(line, "ENDMDL") && !IsHeaderRecord(line);
    };
    // An entry is text: a NUL byte anywhere refuses it (a picture, a damaged
    // copy, an endless device), so the lines after the molecule are still
    // read, only to be dropped. Records are held whole: the columns of a
    // shifted layout may lie anywhere in them.
    LineReader lines(in);
    try {
        std::string line;
        bool taking = true;
        while (!lines.AtEnd()) {
            line.clear();
            if (!taking) {
                lines.SkipLine();
                continue;
            }
            lines.StreamLine([&line](std::string_view piece) { line.append(piece); });
            taking = take(line);
        }
    } catch (const std::bad_alloc&) { // an entry larger than the memory left
        result.reason = PdbReadReason::TooLarge;
        result.text = Fr("Fichier trop grand pour la mémoire disponible : ") + path;
        return result;
    } catch (const std::exception&) { // a stream that reports its read errors by throwing
        result.reason = PdbReadReason::ReadError;
        result.text = Fr("Impossible de lire le fichier ") + path;
        return result;
    }
    if (lines.Fault() == LineFault::NulByte) {
        result.reason = PdbReadReason::NotText;
        result.text = Fr("Le fichier ") + path + Fr(" n'est pas un fichier PDB (fichier binaire)");
        return result;
    }
    if (lines.Fault() == LineFault::ReadError) {
        result.reason = PdbReadReason::ReadError;
        result.text = Fr("Impossible de lire le fichier ") + path;
        return result;
    }
    if (builder) {
        builder->Finish();
        result.chains = builder->Take();
    }
    return result;
}

PdbReadResult LirePDB(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        PdbReadResult result;
        result.reason = PdbReadReason::CannotOpen;
        result.text = Fr("Impossible d'ouvrir le fichier ") + path;
        return result;
    }
    return LirePDB(in, path);
}

std::string NoProteinChainMessage(const std::string& path) {
    return path + Fr(" : aucune chaîne protéique dans ce fichier PDB");
}

} // namespace tavorix
