#include "seqwindow/orf_report.h"

#include <algorithm>
#include <array>

#include "core/encoding.h"

namespace tavorix {
namespace {

enum class CodonKind : std::uint8_t { Other, Start, Stop };

// Bases as 0..3 (A C G T, U read as T), 4 for anything else.
std::uint8_t Code(char base) {
    switch (base) {
    case 'A':
    case 'a':
        return 0;
    case 'C':
    case 'c':
        return 1;
    case 'G':
    case 'g':
        return 2;
    case 'T':
    case 't':
    case 'U':
    case 'u':
        return 3;
    default:
        return 4;
    }
}

constexpr int Index(int a, int b, int c) { return (a * 5 + b) * 5 + c; }

std::array<CodonKind, 125> CodonTable(GeneticCode code) {
    std::array<CodonKind, 125> table{};
    constexpr int A = 0, G = 2, T = 3;
    table[Index(A, T, G)] = CodonKind::Start;
    for (const int stop : {Index(T, A, A), Index(T, A, G)})
        table[stop] = CodonKind::Stop;
    if (code == GeneticCode::Mitochondrial) {
        table[Index(A, G, A)] = CodonKind::Stop;
        table[Index(A, G, G)] = CodonKind::Stop;
    } else {
        table[Index(T, G, A)] = CodonKind::Stop;
    }
    return table;
}

// One strand, read 5' to 3' as base codes.
struct Strand {
    std::vector<std::uint8_t> codes;
    std::int64_t Length() const { return static_cast<std::int64_t>(codes.size()); }
};

// An ORF in strand coordinates: the ATG's first base and the stop's last, 0-based.
struct StrandOrf {
    std::int64_t first;
    std::int64_t last; // first + nt - 1, may pass the strand's end on a ring
};

// Frames read straight along a linear strand.
void ScanLinear(const Strand& strand, const std::array<CodonKind, 125>& table, std::vector<StrandOrf>& found) {
    const std::int64_t n = strand.Length();
    for (std::int64_t frame = 0; frame < 3; ++frame) {
        std::int64_t atg = -1;
        for (std::int64_t p = frame; p + 3 <= n; p += 3) {
            const auto& c = strand.codes;
            const CodonKind kind = table[Index(c[p], c[p + 1], c[p + 2])];
            if (kind == CodonKind::Start && atg < 0) atg = p;
            if (kind == CodonKind::Stop) {
                if (atg >= 0) found.push_back({atg, p + 2});
                atg = -1;
            }
        }
    }
}

// A ring read round five times from each frame. Reading on round a ring whose
// length is not a multiple of three passes through its three frames in turn,
// so any stop codon recurs within three turns: an ATG of the fourth turn has
// met the previous stop of its reading, wherever it lies, and the ORF it
// starts ends, if at all, within the fifth turn.
void ScanCircular(const Strand& strand, const std::array<CodonKind, 125>& table, std::vector<StrandOrf>& found) {
    const std::int64_t n = strand.Length();
    const auto at = [&](std::int64_t i) { return strand.codes[static_cast<std::size_t>(i % n)]; };
    for (std::int64_t frame = 0; frame < 3; ++frame) {
        std::int64_t atg = -1;
        for (std::int64_t p = frame; p + 3 <= 5 * n; p += 3) {
            const CodonKind kind = table[Index(at(p), at(p + 1), at(p + 2))];
            if (kind == CodonKind::Start && atg < 0) atg = p;
            if (kind != CodonKind::Stop) continue;
            if (atg >= 3 * n && atg < 4 * n && p + 3 - atg <= n) found.push_back({atg - 3 * n, p + 2 - 3 * n});
            atg = -1;
        }
    }
}

void Collect(const Strand& strand, bool plus, bool circular, const std::array<CodonKind, 125>& table,
             std::int64_t minAa, std::vector<OpenReadingFrame>& orfs) {
    std::vector<StrandOrf> found;
    if (circular)
        ScanCircular(strand, table, found);
    else
        ScanLinear(strand, table, found);
    std::sort(found.begin(), found.end(), [](const StrandOrf& a, const StrandOrf& b) { return a.first < b.first; });
    const std::int64_t n = strand.Length();
    for (const StrandOrf& f : found) {
        OpenReadingFrame orf;
        orf.plusStrand = plus;
        orf.nt = f.last - f.first + 1;
        if (orf.Aa() < minAa) continue;
        orf.frame = static_cast<int>(f.first % 3) + 1;
        const std::int64_t first = f.first % n;
        const std::int64_t last = f.last % n;
        orf.start = plus ? first + 1 : n - first;
        orf.end = plus ? last + 1 : n - last;
        orfs.push_back(orf);
    }
}

} // namespace

Outcome<OrfOptionsReason> CheckOrfMinAa(std::int64_t minAa) {
    if (minAa >= 0 && minAa <= kOrfMaxMinAa) return {};
    return {OrfOptionsReason::BadMinAa, Fr("longueur minimale des ORF hors limites : ") + std::to_string(minAa) +
                                            Fr(" acides aminés (de 0 à ") + std::to_string(kOrfMaxMinAa) + ")"};
}

std::vector<OpenReadingFrame> FindOpenReadingFrames(std::string_view top, bool circular, GeneticCode code,
                                                    std::int64_t minAa, bool minusStrand) {
    std::vector<OpenReadingFrame> orfs;
    if (top.empty()) return orfs;
    const std::array<CodonKind, 125> table = CodonTable(code);
    Strand plus;
    plus.codes.reserve(top.size());
    for (char c : top)
        plus.codes.push_back(Code(c));
    Collect(plus, true, circular, table, minAa, orfs);
    if (!minusStrand) return orfs;
    Strand minus;
    minus.codes.reserve(top.size());
    for (auto c = plus.codes.rbegin(); c != plus.codes.rend(); ++c)
        minus.codes.push_back(*c < 4 ? static_cast<std::uint8_t>(3 - *c) : *c);
    Collect(minus, false, circular, table, minAa, orfs);
    return orfs;
}

TAnnotation OrfAnnotation(const OpenReadingFrame& orf) {
    TAnnotation annotation;
    annotation.label = "ORF " + std::to_string(orf.start) + "-" + std::to_string(orf.end);
    annotation.first = static_cast<std::int32_t>(orf.plusStrand ? orf.start : orf.end);
    annotation.last = static_cast<std::int32_t>(orf.plusStrand ? orf.end : orf.start);
    annotation.colour = orf.plusStrand ? 0xFF3070FF : 0xFFB040C0;
    annotation.limits = 1;
    annotation.arrow = static_cast<std::uint8_t>(orf.plusStrand ? ArrowKind::Forward : ArrowKind::Backward);
    annotation.showName = 1;
    annotation.shown = 1;
    return annotation;
}

} // namespace tavorix
