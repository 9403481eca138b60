#include "core/translation_text.h"

#include <algorithm>

#include "core/alphabet.h"

namespace tavorix {
namespace {

std::string Blanks(std::size_t count, bool exporting) { return exporting ? std::string() : std::string(count, ' '); }

std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Mode 2: every complete codon, a stop or unreadable codon shown as three blanks.
std::string TranslateToEnd(std::string_view rna, GeneticCode code) {
    std::string out;
    out.reserve(rna.size());
    for (std::size_t i = 0; i + 3 <= rna.size(); i += 3) {
        const std::string aa = TranslateCodon(rna.substr(i, 3), false, code);
        out += aa.empty() ? std::string("   ") : aa;
    }
    return out;
}

// The open reading frames found, as positions in the RNA (0-based).
struct Orf {
    std::size_t start = 0;
    std::string text; // three-letter chain from the start codon to the stop
    std::size_t End() const { return start + text.size(); }
};

// A circular molecule whose last reading frame runs off its end without a
// stop goes on across the origin, in the same frame: its translation fills
// the blank columns in front of the first start codon.
struct Wraparound {
    std::string head; // text for the columns from 0 (three-letter)
    std::string tail; // letters for the last columns (a codon split by the origin)
};

Wraparound WrapAcrossOrigin(std::string_view rna, const Orf& last, std::size_t firstStart, GeneticCode code) {
    Wraparound wrap;
    const std::size_t endBases = rna.size() - last.End(); // 0, 1 or 2
    std::size_t next = 0;                                 // first base of the next codon
    if (endBases > 0) {
        const std::size_t fromStart = 3 - endBases;
        if (fromStart > firstStart) return wrap; // the split codon would cover the start codon
        std::string codon(rna.substr(last.End()));
        codon += rna.substr(0, fromStart);
        const std::string aa = TranslateCodon(codon, false, code);
        if (aa.empty()) return wrap;
        wrap.tail = aa.substr(0, endBases);
        wrap.head = aa.substr(endBases);
        next = fromStart;
    }
    if (firstStart > next) wrap.head += TranslateRna(rna.substr(next, firstStart - next), false, code);
    return wrap;
}

bool RunsOffTheEnd(std::string_view rna, const Orf& last) { return rna.size() - last.End() < 3; }

// Modes 1 and 3 on an RNA read from its first base.
std::string TranslateOrfs(TSequenceGen& sequence, const std::string& rna, bool successive) {
    const bool exporting = sequence.exportFlag;
    const GeneticCode code = sequence.geneticCode;
    const std::string upper = UpperAscii(rna);
    std::vector<Orf> orfs;
    for (std::size_t at = upper.find("AUG"); at != std::string::npos; at = upper.find("AUG", at)) {
        Orf orf{at, TranslateRna(std::string_view(rna).substr(at), false, code)};
        at = orf.End();
        orfs.push_back(std::move(orf));
        if (!successive) break;
    }
    if (orfs.empty()) return {};

    const std::size_t firstStart = orfs.front().start;
    sequence.SetFrameShift(static_cast<int>(firstStart));
    sequence.SetFirstCodonNumber(successive ? 0 : static_cast<int>(firstStart / 3 + 1));

    std::string result = Blanks(firstStart, exporting);
    std::size_t column = firstStart;
    for (const Orf& orf : orfs) {
        result += Blanks(orf.start - column, exporting);
        result += orf.text;
        column = orf.End();
    }
    if (!sequence.circular || !RunsOffTheEnd(rna, orfs.back())) return result;

    const Wraparound wrap = WrapAcrossOrigin(rna, orfs.back(), firstStart, code);
    if (exporting) return wrap.tail.empty() && wrap.head.empty() ? result : wrap.tail + wrap.head + result;
    std::copy(wrap.head.begin(), wrap.head.end(), result.begin());
    result += wrap.tail;
    return result;
}

} // namespace

std::string TranslationText(TSequenceGen& sequence) {
    if (sequence.Type() == SequenceType::Protein) {
        const std::string residues = sequence.CurrentResidues();
        return sequence.LetterCode() == 1 ? residues : OneToThree(residues);
    }
    sequence.SetLetterCode(0);
    const TranslationModes mode = sequence.TranslationMode();
    if (!IsFramedMode(mode)) sequence.SetFrameShift(0);

    std::string rna = sequence.RnaString();
    const int shift = std::max(sequence.FrameShift(), 0);
    rna.erase(0, std::min<std::size_t>(static_cast<std::size_t>(shift), rna.size()));
    sequence.SetFirstCodonNumber(shift / 3 + 1);
    if (rna.find_first_not_of(' ') == std::string::npos) return {};

    const bool exporting = sequence.exportFlag;
    const GeneticCode code = sequence.geneticCode;
    switch (mode) {
    case TranslationModes::FirstOrf:
        return TranslateOrfs(sequence, rna, false);
    case TranslationModes::ToEnd:
        return Blanks(static_cast<std::size_t>(shift), exporting) + TranslateToEnd(rna, code);
    case TranslationModes::SuccessiveOrfs:
        return TranslateOrfs(sequence, rna, true);
    case TranslationModes::ToFirstStop:
        break;
    }
    return Blanks(static_cast<std::size_t>(shift), exporting) + TranslateRna(rna, false, code);
}

int FrameShiftForFrame(int frame, int rowShift) {
    const int base = ((-rowShift) % 3 + 3) % 3;
    const int offset = frame >= 1 && frame <= 3 ? frame - 1 : 0;
    return (base + offset) % 3;
}

} // namespace tavorix
