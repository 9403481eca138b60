/*
 * Converts and inspects residue strings. Case-folding switches handle transcription and
 * complements. Translation tries the mitochondrial overrides first, then a sixteen-row codon table
 * that is looked up by the first two bases, with the column chosen by the third. Name conversion,
 * one-letter translation and amino-acid counting all read one static amino-acid table, so the
 * order of that table fixes the one-letter answers and the count slots.
 */
#include "core/alphabet.h"

#include <cctype>

namespace tavorix {
namespace {

// Casts through unsigned char so that bytes above 127 never reach std::toupper as negative values.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Bit set of the determined bases an IUPAC code stands for.
constexpr unsigned kA = 1, kC = 2, kG = 4, kT = 8;

// Gives the bit set of the bases a code stands for, e.g. 'R' gives kA | kG = 5; 'U', gaps and
// unknown characters give 0, the empty set.
unsigned BaseSet(char code) {
    switch (code) {
    case 'A':
        return kA;
    case 'C':
        return kC;
    case 'G':
        return kG;
    case 'T':
        return kT;
    case 'R':
        return kA | kG;
    case 'Y':
        return kC | kT;
    case 'M':
        return kA | kC;
    case 'K':
        return kG | kT;
    case 'S':
        return kC | kG;
    case 'W':
        return kA | kT;
    case 'H':
        return kA | kC | kT;
    case 'D':
        return kA | kG | kT;
    case 'B':
        return kC | kG | kT;
    case 'V':
        return kA | kC | kG;
    case 'N':
        return kA | kC | kG | kT;
    default:
        return 0;
    }
}

// An empty name that is not null marks a stop, so MitochondrialException can tell a stop (kStop,
// no table lookup) from no override (nullptr, lookup in the table).
constexpr const char* kStop = "";

// Amino acid of a codon whose first two bases are known, by third base:
// U or C, A, G, any other.
struct CodonRow {
    const char* pair;
    const char* third[4];
};

// A row is found by its first two bases and its column by the third, e.g. AUG is row AU, column 2,
// Met; UAA is row UA, column 1, stop. Pairs are written with U, so a codon holding T or an
// ambiguity code in its first two places matches no row.
constexpr CodonRow kCodonTable[] = {
    {"UU", {"Phe", "Leu", "Leu", "Leu"}}, {"UC", {"Ser", "Ser", "Ser", "Ser"}}, {"UA", {"Tyr", kStop, kStop, kStop}},
    {"UG", {"Cys", kStop, "Trp", kStop}}, {"CU", {"Leu", "Leu", "Leu", "Leu"}}, {"CC", {"Pro", "Pro", "Pro", "Pro"}},
    {"CG", {"Arg", "Arg", "Arg", "Arg"}}, {"CA", {"His", "Gln", "Gln", "Gln"}}, {"AU", {"Ile", "Ile", "Met", "Met"}},
    {"AC", {"Thr", "Thr", "Thr", "Thr"}}, {"AA", {"Asn", "Lys", "Lys", "Lys"}}, {"AG", {"Ser", "Arg", "Arg", "Arg"}},
    {"GU", {"Val", "Val", "Val", "Val"}}, {"GC", {"Ala", "Ala", "Ala", "Ala"}}, {"GA", {"Asp", "Glu", "Glu", "Glu"}},
    {"GG", {"Gly", "Gly", "Gly", "Gly"}},
};

// U and C share column 0; any other character, including T and ambiguity codes, falls in column 3,
// so CCN reads Pro because every column of CC is Pro.
int ThirdColumn(char third) {
    switch (third) {
    case 'U':
    case 'C':
        return 0;
    case 'A':
        return 1;
    case 'G':
        return 2;
    default:
        return 3;
    }
}

// The vertebrate mitochondrial code differs from the universal one in four
// codons: UGA Trp, AGA and AGG stop, AUA Met.
const char* MitochondrialException(char first, char second, char third) {
    if (first == 'U' && second == 'G' && third == 'A') return "Trp";
    // Any third base other than U or C makes AG? a stop here; AGU and AGC fall through to the
    // table's Ser.
    if (first == 'A' && second == 'G' && third != 'U' && third != 'C') return kStop;
    if (first == 'A' && second == 'U' && third == 'A') return "Met";
    return nullptr;
}

} // namespace

// A function-local static, built once on the first call and alive for the program, so the views
// and pointers handed out by ThreeLetterName and the others stay valid.
const std::array<AminoAcid, 20>& AminoAcids() {
    static const std::array<AminoAcid, 20> table = {{
        {'A', "Ala", "Alanine"},       {'R', "Arg", "Arginine"},         {'D', "Asp", "Ac. aspartique"},
        {'N', "Asn", "Asparagine"},    {'C', "Cys", "Cyst\xE9ine"},      {'E', "Glu", "Ac. glutamique"},
        {'Q', "Gln", "Glutamine"},     {'G', "Gly", "Glycine"},          {'H', "His", "Histidine"},
        {'I', "Ile", "Isoleucine"},    {'L', "Leu", "Leucine"},          {'K', "Lys", "Lysine"},
        {'M', "Met", "M\xE9thionine"}, {'F', "Phe", "Ph\xE9nylalanine"}, {'P', "Pro", "Proline"},
        {'S', "Ser", "S\xE9rine"},     {'T', "Thr", "Thr\xE9onine"},     {'W', "Trp", "Tryptophane"},
        {'Y', "Tyr", "Tyrosine"},      {'V', "Val", "Valine"},
    }};
    return table;
}

std::string Transcribe(std::string_view dna) {
    std::string out(dna);
    for (char& c : out)
        if (c == 'T' || c == 't') c = 'U';
    return out;
}

std::string ReverseTranscribe(std::string_view rna) {
    std::string out(rna);
    for (char& c : out)
        if (c == 'U' || c == 'u') c = 'T';
    return out;
}

// Upper-cases first, so the answer is always upper case. Each ambiguity code maps to the code of
// the complementary set, e.g. R (A or G) gives Y (C or T); N, S and W are their own complements. U
// and any other character give '\0'.
char ComplementBase(char base) {
    switch (Upper(base)) {
    case 'A':
        return 'T';
    case 'C':
        return 'G';
    case 'G':
        return 'C';
    case 'T':
        return 'A';
    case 'N':
        return 'N';
    case 'R':
        return 'Y';
    case 'Y':
        return 'R';
    case 'M':
        return 'K';
    case 'K':
        return 'M';
    case 'S':
        return 'S';
    case 'W':
        return 'W';
    case 'H':
        return 'D';
    case 'D':
        return 'H';
    case 'B':
        return 'V';
    case 'V':
        return 'B';
    default:
        return '\0';
    }
}

// Characters without a complement are dropped, so positions shift: 'AC-G' gives 'TGC'.
std::string Complement(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (char comp = ComplementBase(c)) out += comp;
    return out;
}

// Complements first, then reverses: 'AACG' becomes 'TTGC', then 'CGTT'.
std::string ReverseComplement(std::string_view text) {
    std::string out = Complement(text);
    return std::string(out.rbegin(), out.rend());
}

// Keeps the input's order and only writes T as U: 'ATG' becomes 'TAC', then 'UAC'.
std::string ComplementaryRna(std::string_view dna) {
    std::string out = Complement(dna);
    for (char& c : out)
        if (c == 'T') c = 'U';
    return out;
}

// Upper-cases the copy because ReverseComplement always answers in upper case: 'gaattc' becomes
// 'GAATTC', which equals its reverse complement. A character without a complement shortens the
// reverse complement, so the test fails. An empty site gives true.
bool IsPalindrome(std::string_view site) {
    std::string upper(site);
    for (char& c : upper)
        c = Upper(c);
    return upper == ReverseComplement(upper);
}

// Codons shorter than three give an empty result, and characters after the third are ignored. In
// one-letter mode the three-letter name is matched against AminoAcids, e.g. "Met" gives "M".
std::string TranslateCodon(std::string_view codon, bool oneLetter, GeneticCode code) {
    if (codon.size() < 3) return {};
    const char first = Upper(codon[0]), second = Upper(codon[1]), third = Upper(codon[2]);
    const char* name = nullptr;
    if (code == GeneticCode::Mitochondrial) name = MitochondrialException(first, second, third);
    if (!name) {
        for (const CodonRow& row : kCodonTable) {
            if (row.pair[0] == first && row.pair[1] == second) {
                name = row.third[ThirdColumn(third)];
                break;
            }
        }
    }
    // Both outcomes give an empty result, so callers cannot tell an unmatched codon from a stop:
    // nullptr means no row matched, and an empty name is a stop.
    if (!name || !*name) return {};
    if (!oneLetter) return name;
    for (const AminoAcid& aa : AminoAcids())
        if (std::string_view(aa.threeLetters) == name) return std::string(1, aa.oneLetter);
    return {};
}

// Reads the frame from position 0 in steps of three and ignores a trailing partial codon. The
// first empty codon ends the protein, e.g. 'AUGUUUUAAGGG' gives "MetPhe".
std::string TranslateRna(std::string_view rna, bool oneLetter, GeneticCode code) {
    std::string out;
    for (std::size_t i = 0; i + 3 <= rna.size(); i += 3) {
        std::string aa = TranslateCodon(rna.substr(i, 3), oneLetter, code);
        if (aa.empty()) break;
        out += aa;
    }
    return out;
}

std::string TranslateDna(std::string_view dna, bool oneLetter, GeneticCode code) {
    return TranslateRna(Transcribe(dna), oneLetter, code);
}

// Groups are read at fixed offsets 0, 3, 6, and so on, and compared case-insensitively. A group
// that names nothing is skipped without shifting the frame, so "MetXxxgly" gives "MG".
std::string ThreeToOne(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i + 3 <= text.size(); i += 3) {
        std::string group{Upper(text[i]), Upper(text[i + 1]), Upper(text[i + 2])};
        for (const AminoAcid& aa : AminoAcids()) {
            std::string name{aa.threeLetters[0], Upper(aa.threeLetters[1]), Upper(aa.threeLetters[2])};
            if (name == group) {
                out += aa.oneLetter;
                break;
            }
        }
    }
    return out;
}

// Case-insensitive. Returns a view into the static table, or an empty view for any character that
// is not one of the twenty codes.
std::string_view ThreeLetterName(char oneLetter) {
    const char upper = Upper(oneLetter);
    for (const AminoAcid& aa : AminoAcids())
        if (aa.oneLetter == upper) return aa.threeLetters;
    return {};
}

// Characters with no name add nothing: "MX" gives "Met". The reserve of three per input character
// is the most the result can need.
std::string OneToThree(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text)
        out += ThreeLetterName(c);
    return out;
}

// Counts case-insensitively in the order A, G, C, T, U, others. The length covers every character,
// so the six counts always add up to it.
BaseCounts CountBases(std::string_view text) {
    BaseCounts result;
    for (char c : text) {
        switch (Upper(c)) {
        case 'A':
            ++result.counts[0];
            break;
        case 'G':
            ++result.counts[1];
            break;
        case 'C':
            ++result.counts[2];
            break;
        case 'T':
            ++result.counts[3];
            break;
        case 'U':
            ++result.counts[4];
            break;
        default:
            ++result.counts[5];
            break;
        }
    }
    result.length = static_cast<long long>(text.size());
    return result;
}

// Builds a byte-to-index table in which each one-letter code, in either case, points to its
// composition index and every other byte points to slot 20. Each character is therefore counted
// exactly once: "Mm*" gives counts[12] = 2 and counts[20] = 1.
AminoAcidCounts CountAminoAcids(std::string_view text) {
    std::array<int, 256> slot;
    slot.fill(20);
    const auto& table = AminoAcids();
    for (std::size_t i = 0; i < table.size(); ++i) {
        slot[static_cast<unsigned char>(table[i].oneLetter)] = static_cast<int>(i);
        slot[static_cast<unsigned char>(std::tolower(table[i].oneLetter))] = static_cast<int>(i);
    }
    AminoAcidCounts result;
    for (char c : text)
        ++result.counts[slot[static_cast<unsigned char>(c)]];
    result.length = static_cast<long long>(text.size());
    return result;
}

// A pattern N or an equal character accepts at once. Otherwise the two base sets must overlap and
// the sequence base must be determined: pattern R with base G is 5 & 4, true; pattern R with base
// N is false; pattern T with base U is false because U has no set.
bool BaseCompatible(char patternBase, char sequenceBase) {
    const char pattern = Upper(patternBase), base = Upper(sequenceBase);
    if (pattern == 'N' || pattern == base) return true;
    const unsigned patternSet = BaseSet(pattern);
    const unsigned baseSet = BaseSet(base);
    // Only a determined sequence base can fall inside a pattern's set.
    const bool determined = base == 'A' || base == 'C' || base == 'G' || base == 'T';
    return determined && (patternSet & baseSet) != 0;
}

} // namespace tavorix
