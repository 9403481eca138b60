/*
 * Describes edits of a DNA sequence in HGVS-style notation and their effect on the protein of a
 * reading frame. LireModification reads a typed "g." notation and checks it against the reference,
 * Appliquer performs it, and NomHgvs renames it by the 3' rule. EffetDe translates the frame
 * before and after to classify and name the protein change. ConstruireRapport rebuilds the
 * unedited strand, picks the frame start with DebutDuCadre and has EffetsDeLHistorique replay the
 * edit list one edit at a time. Base positions are 1-based; protein indices are 0-based.
 */
#include "seqwindow/mutation_effects.h"

#include <algorithm>
#include <cctype>

#include "catalogue/catalogue.h"
#include "core/alphabet.h"
#include "core/encoding.h"
#include "core/sequence.h"

namespace tavorix {
namespace {

// Positions beyond this are refused while digits are read, which also keeps the accumulation in
// ReadPosition from overflowing.
constexpr std::int64_t kPositionMax = 1000000000;

bool IsBase(char c) { return c == 'A' || c == 'C' || c == 'G' || c == 'T'; }

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Reads a position at i; false when there is none or it is absurdly large.
bool ReadPosition(std::string_view text, std::size_t& i, std::int64_t& position) {
    const std::size_t start = i;
    position = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        position = position * 10 + (text[i] - '0');
        if (position > kPositionMax) return false;
        ++i;
    }
    // Zero is refused, so every position read is at least 1; on a refusal, i may already have
    // moved past some digits.
    return i > start && position > 0;
}

// Appends to bases rather than replacing it; returns true only if at least one base was taken.
bool ReadBases(std::string_view text, std::size_t& i, std::string& bases) {
    const std::size_t start = i;
    while (i < text.size() && IsBase(text[i]))
        bases += text[i++];
    return i > start;
}

bool Accept(std::string_view text, std::size_t& i, std::string_view word) {
    if (text.substr(i, word.size()) != word) return false;
    i += word.size();
    return true;
}

// The notation alone, without the reference; false when it is not one of the three forms.
bool Parse(std::string_view written, Modification& m) {
    const std::string text = Upper(written);
    std::size_t i = 0;
    // Trace of "g.20A>T": after "G." and 20, the base A becomes the expected one, then exactly one
    // base must follow ">" and end the text, so "g.20A>TT" is refused.
    if (!Accept(text, i, "G.") || !ReadPosition(text, i, m.debut)) return false;
    m.fin = m.debut;
    if (i < text.size() && IsBase(text[i])) {
        m.sorte = EditKind::Substitution;
        m.attendu = text.substr(i++, 1);
        return Accept(text, i, ">") && i + 1 == text.size() && IsBase(text[i]) && (m.bases = text.substr(i), true);
    }
    const bool range = Accept(text, i, "_");
    if (range && !ReadPosition(text, i, m.fin)) return false;
    if (Accept(text, i, "DEL")) {
        m.sorte = EditKind::Deletion;
        // Bases written after DEL become the expected ones, checked later against the reference;
        // anything else after DEL refuses the text.
        if (i < text.size() && !ReadBases(text, i, m.attendu)) return false;
        return i == text.size();
    }
    if (range && Accept(text, i, "INS")) {
        m.sorte = EditKind::Insertion;
        return ReadBases(text, i, m.bases) && i == text.size();
    }
    return false;
}

std::string Say(std::string_view utf8) { return Fr(utf8); }

LectureModification Refuse(ModificationReason why, std::string text) {
    LectureModification read;
    read.reason = why;
    read.text = std::move(text);
    return read;
}

std::string ThreeLetters(char aa) {
    if (aa == '*') return "Ter";
    if (aa == 'X') return "Xaa";
    const std::string_view name = ThreeLetterName(aa);
    return name.empty() ? "Xaa" : std::string(name);
}

std::string ThreeLetters(std::string_view protein) {
    std::string out;
    for (char aa : protein)
        out += ThreeLetters(aa);
    return out;
}

std::string Residue(std::string_view protein, std::int64_t index) {
    return ThreeLetters(protein[static_cast<std::size_t>(index)]) + std::to_string(index + 1);
}

// "Lys23" or "Lys23_Val25" for the residues first..last.
std::string Span(std::string_view protein, std::int64_t first, std::int64_t last) {
    return first == last ? Residue(protein, first) : Residue(protein, first) + "_" + Residue(protein, last);
}

// "Ter12": the new stop counted from the first changed residue as 1, or "Ter?".
std::string NewStop(std::string_view mutant, std::int64_t from) {
    // Counting starts at the changed residue itself: from 5 with the stop at index 9 gives "Ter5".
    const std::size_t stop = mutant.find('*', static_cast<std::size_t>(from));
    return stop == std::string_view::npos ? "Ter?" : "Ter" + std::to_string(static_cast<std::int64_t>(stop) - from + 1);
}

std::int64_t CommonPrefix(std::string_view a, std::string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return static_cast<std::int64_t>(n);
}

// The change of an in-frame insertion or deletion: the residues between the
// common start and the common end, shifted as far towards the C terminus as
// they go.
std::string InFrameChange(std::string_view ref, std::string_view mut, std::int64_t p) {
    // s counts matching residues from the ends and is capped so that p + s stays below the shorter
    // length, keeping the common end clear of the common start. Trace with ref "MKLV*", mut
    // "MKKLV*" and p 2: s reaches 3, refEnd is 2 and inserted is "K". Since ref index 1 is K, the
    // result is "p.Lys2dup".
    std::int64_t s = 0;
    const auto shorter = static_cast<std::int64_t>(std::min(ref.size(), mut.size()));
    while (p + s < shorter &&
           ref[ref.size() - 1 - static_cast<std::size_t>(s)] == mut[mut.size() - 1 - static_cast<std::size_t>(s)])
        ++s;
    const std::int64_t refEnd = static_cast<std::int64_t>(ref.size()) - s; // exclusive
    const std::int64_t mutEnd = static_cast<std::int64_t>(mut.size()) - s;
    const std::string inserted(mut.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(mutEnd - p)));
    if (refEnd == p && inserted.empty()) return "p.=";
    if (refEnd == p) {
        const auto n = static_cast<std::int64_t>(inserted.size());
        if (p >= n && ref.substr(static_cast<std::size_t>(p - n), static_cast<std::size_t>(n)) == inserted)
            return "p." + Span(ref, p - n, p - 1) + "dup";
        // With no residue on one side to form a flanking pair, the insertion is written as a
        // delins of the neighbouring residue.
        if (p == 0 || p >= static_cast<std::int64_t>(ref.size()))
            return "p." + Residue(ref, std::max<std::int64_t>(p - 1, 0)) + "delins" + ThreeLetters(inserted);
        return "p." + Residue(ref, p - 1) + "_" + Residue(ref, p) + "ins" + ThreeLetters(inserted);
    }
    if (inserted.empty()) return "p." + Span(ref, p, refEnd - 1) + "del";
    if (refEnd - p == 1 && inserted.size() == 1) return "p." + Residue(ref, p) + ThreeLetters(inserted);
    return "p." + Span(ref, p, refEnd - 1) + "delins" + ThreeLetters(inserted);
}

// The protein change of any mutation inside the frame.
std::string ProteinChange(std::string_view ref, std::string_view mut, bool shiftsFrame, std::int64_t codon) {
    // Cases are tried in order, and the first match names the change: identical proteins, the
    // reference wholly kept, a changed first methionine, a mutant ending early, a lost stop, a new
    // stop, a frame shift, and last the in-frame forms.
    const std::int64_t p = CommonPrefix(ref, mut);
    const auto refLength = static_cast<std::int64_t>(ref.size());
    const auto mutLength = static_cast<std::int64_t>(mut.size());
    if (p == refLength && p == mutLength)
        return codon >= 0 && codon < refLength ? "p." + Residue(ref, codon) + "=" : "p.=";
    if (p >= refLength) return "p.=";
    if (p == 0 && ref[0] == 'M') return "p.Met1?";
    const std::string was = Residue(ref, p);
    if (p >= mutLength) return "p." + was + "fs"; // the mutant runs out of bases
    if (ref[static_cast<std::size_t>(p)] == '*')
        return "p." + was + ThreeLetters(mut[static_cast<std::size_t>(p)]) + "ext" + NewStop(mut, p);
    if (mut[static_cast<std::size_t>(p)] == '*') return "p." + was + "Ter";
    if (shiftsFrame) return "p." + was + ThreeLetters(mut[static_cast<std::size_t>(p)]) + "fs" + NewStop(mut, p);
    return InFrameChange(ref, mut, p);
}

// Silent when the mutant keeps the whole reference at its start; otherwise the first differing
// residue decides between a lost stop, a new stop and a missense change.
EffectClass SubstitutionClass(std::string_view ref, std::string_view mut) {
    const std::int64_t p = CommonPrefix(ref, mut);
    if (p >= static_cast<std::int64_t>(ref.size()) && ref.size() == mut.size()) return EffectClass::Silent;
    if (p >= static_cast<std::int64_t>(ref.size())) return EffectClass::Silent;
    if (ref[static_cast<std::size_t>(p)] == '*') return EffectClass::StopLoss;
    if (p < static_cast<std::int64_t>(mut.size()) && mut[static_cast<std::size_t>(p)] == '*')
        return EffectClass::Nonsense;
    return EffectClass::Missense;
}

// The change in length in bases: g.100_102del gives -3, an insertion of GA gives 2, and a
// substitution gives 0.
std::int64_t Delta(const Modification& m) {
    switch (m.sorte) {
    case EditKind::Deletion:
        return -(m.fin - m.debut + 1);
    case EditKind::Insertion:
        return static_cast<std::int64_t>(m.bases.size());
    default:
        return 0;
    }
}

// Is the modification wholly before base `first` or after base `last`?
bool Outside(const Modification& m, std::int64_t first, std::int64_t last) {
    // An insertion sits between debut and debut + 1: with the frame starting at 10, g.9_10insA
    // lies outside and g.10_11insA inside.
    if (m.sorte == EditKind::Insertion) return m.debut + 1 <= first || m.debut >= last;
    return m.fin < first || m.debut > last;
}

} // namespace

// Refuses, in this order, unreadable text, an end before the start, an insertion not between
// neighbours, a position past the end, and expected bases that differ from the reference; the
// first failure's message is returned in text.
LectureModification LireModification(std::string_view texte, std::string_view reference) {
    LectureModification read;
    Modification& m = read.modification;
    m.texte = std::string(texte);
    const std::string written(texte);
    if (!Parse(texte, m))
        return Refuse(ModificationReason::Unreadable,
                      Say("Modification illisible : ") + written +
                          Say(" (attendu : g.20A>T, g.100del, g.100_102del ou g.100_101insGA)"));
    const auto length = static_cast<std::int64_t>(reference.size());
    if (m.fin < m.debut) return Refuse(ModificationReason::Unreadable, written + Say(" : la fin précède le début"));
    // For an insertion the last base touched is debut + 1, so with a 50-base reference
    // "g.50_51insA" is refused as outside.
    const std::int64_t last = m.sorte == EditKind::Insertion ? m.debut + 1 : m.fin;
    if (m.sorte == EditKind::Insertion && m.fin != m.debut + 1)
        return Refuse(ModificationReason::PositionsNotAdjacent,
                      written + Say(" : une insertion se place entre deux positions voisines"));
    if (last > length)
        return Refuse(ModificationReason::OutsideSequence, written + Say(" : la position ") + std::to_string(last) +
                                                               Say(" est hors de la séquence (1 à ") +
                                                               std::to_string(length) + ")");
    const std::string actual(
        reference.substr(static_cast<std::size_t>(m.debut - 1), static_cast<std::size_t>(m.fin - m.debut + 1)));
    // The reference stretch is upper-cased because Parse upper-cased the expected bases;
    // insertions carry no expected bases to check.
    if (!m.attendu.empty() && m.sorte != EditKind::Insertion && Upper(actual) != m.attendu)
        return Refuse(ModificationReason::OtherBase, written + Say(" : la séquence porte ") + actual +
                                                         Say(" à la position ") + std::to_string(m.debut) +
                                                         Say(", pas ") + m.attendu);
    return read;
}

// Expects positions within the reference, as LireModification ensures. An insertion goes after
// base debut: inserting GG with debut 2 into ACGT gives ACGGGT.
std::string Appliquer(std::string_view reference, const Modification& m) {
    std::string out(reference);
    const auto at = static_cast<std::size_t>(m.debut - 1);
    switch (m.sorte) {
    case EditKind::Substitution:
        out.replace(at, 1, m.bases);
        break;
    case EditKind::Deletion:
        out.erase(at, static_cast<std::size_t>(m.fin - m.debut + 1));
        break;
    case EditKind::Insertion:
        out.insert(static_cast<std::size_t>(m.debut), m.bases);
        break;
    }
    return out;
}

// Deletions and insertions are shifted as far 3' as the reference allows, so equivalent placements
// get one name; substitutions are written as read.
std::string NomHgvs(std::string_view reference, const Modification& m) {
    const auto length = static_cast<std::int64_t>(reference.size());
    auto at = [&](std::int64_t position) { return reference[static_cast<std::size_t>(position - 1)]; };
    auto range = [](std::int64_t first, std::int64_t last) {
        return first == last ? std::to_string(first) : std::to_string(first) + "_" + std::to_string(last);
    };
    switch (m.sorte) {
    case EditKind::Substitution:
        return "g." + std::to_string(m.debut) + m.attendu + ">" + m.bases;
    case EditKind::Deletion: {
        // Slide the deleted stretch 3' while the base after it repeats its first base.
        std::int64_t first = m.debut, last = m.fin;
        // Trace on CAAAT with g.2del: the A at 2 matches the A at 3, then 3 matches 4, then the A
        // at 4 differs from the T at 5, giving "g.4del".
        while (first >= 1 && last < length && at(first) == at(last + 1)) {
            ++first;
            ++last;
        }
        return "g." + range(first, last) + "del";
    }
    case EditKind::Insertion: {
        // Slide the inserted bases 3' (turning them about) while the base after
        // the insertion point repeats the first inserted base.
        std::string bases = m.bases;
        std::int64_t after = m.debut; // the insertion lies between after and after + 1
        // Each step moves the first inserted base to the end and the point one base on. Trace on
        // CAAT with A inserted after base 1: the point reaches 3, and the A before it equals the
        // insertion, giving "g.3dup".
        while (!bases.empty() && after < length && bases.front() == at(after + 1)) {
            bases = bases.substr(1) + at(after + 1);
            ++after;
        }
        const auto n = static_cast<std::int64_t>(bases.size());
        if (n > 0 && after >= n &&
            reference.substr(static_cast<std::size_t>(after - n), static_cast<std::size_t>(n)) == bases)
            return "g." + range(after - n + 1, after) + "dup";
        return "g." + std::to_string(after) + "_" + std::to_string(after + 1) + "ins" + bases;
    }
    }
    return m.texte;
}

std::string EffectClassName(EffectClass classe) {
    switch (classe) {
    case EffectClass::Silent:
        return "silencieuse";
    case EffectClass::Missense:
        return "faux-sens";
    case EffectClass::Nonsense:
        return "non-sens";
    case EffectClass::StopLoss:
        return "perte du stop";
    case EffectClass::Frameshift:
        return Fr("décalage du cadre");
    case EffectClass::InFrame:
        return "en phase";
    case EffectClass::OutOfFrame:
        return "hors du cadre";
    }
    return {};
}

// Translates whole codons from base debut, with values below 1 read as 1. A codon with any letter
// other than A, C, G, T or U becomes X. An empty translation is written as '*' and ends the
// protein, so a stop found is included. A trailing one or two bases are not read: 11 bases from 1
// give at most three residues.
std::string ProteineDuCadre(std::string_view dna, std::int64_t debut, GeneticCode code) {
    std::string protein;
    for (auto i = static_cast<std::size_t>(std::max<std::int64_t>(debut, 1) - 1); i + 3 <= dna.size(); i += 3) {
        const std::string codon = Upper(dna.substr(i, 3));
        if (!std::all_of(codon.begin(), codon.end(), [](char c) { return IsBase(c) || c == 'U'; })) {
            protein += 'X';
            continue;
        }
        const std::string aa = TranslateCodon(Transcribe(codon), true, code);
        protein += aa.empty() ? '*' : aa.front();
        if (aa.empty()) break;
    }
    return protein;
}

// lastCoding is the last base of the translated frame: a frame at 4 with 10 residues, stop
// included, ends at 33. Edits wholly outside it leave both proteins equal and get "p.=".
EffetMutation EffetDe(std::string_view reference, const Modification& m, std::int64_t debutCadre, GeneticCode code) {
    EffetMutation effet;
    effet.proteineOriginale = ProteineDuCadre(reference, debutCadre, code);
    const std::int64_t lastCoding = debutCadre - 1 + 3 * static_cast<std::int64_t>(effet.proteineOriginale.size());
    if (Outside(m, debutCadre, lastCoding)) {
        effet.classe = EffectClass::OutOfFrame;
        effet.proteine = "p.=";
        effet.proteineMutante = effet.proteineOriginale;
        return effet;
    }
    // Where the frame starts in the mutant: a deletion over the first base
    // starts it at the first base left after the deletion.
    const std::int64_t mutantStart = m.sorte == EditKind::Deletion && m.debut < debutCadre ? m.debut : debutCadre;
    effet.proteineMutante = ProteineDuCadre(Appliquer(reference, m), mutantStart, code);
    const std::int64_t delta = Delta(m);
    // C++ keeps the sign of the remainder, so a 4-base deletion gives -1 and shifts the frame,
    // while a 3-base deletion gives 0.
    const bool shifts = delta % 3 != 0;
    if (m.sorte == EditKind::Substitution)
        effet.classe = SubstitutionClass(effet.proteineOriginale, effet.proteineMutante);
    else
        effet.classe = shifts ? EffectClass::Frameshift : EffectClass::InFrame;
    // A substitution at base 23 with the frame at 10 lies in codon (23 - 10) / 3 = 4, the fifth
    // residue.
    const std::int64_t codon = m.sorte == EditKind::Substitution ? (m.debut - debutCadre) / 3 : -1;
    effet.proteine = ProteinChange(effet.proteineOriginale, effet.proteineMutante, shifts, codon);
    const std::int64_t p = CommonPrefix(effet.proteineOriginale, effet.proteineMutante);
    if (effet.proteineOriginale != effet.proteineMutante) effet.premiereDifference = p;
    return effet;
}

Modification ModificationDeLEdition(const TEdit& edit, std::string_view avant) {
    Modification m;
    m.debut = m.fin = edit.position;
    const auto at = static_cast<std::size_t>(std::max<std::int32_t>(edit.position, 1) - 1);
    const std::string here = at < avant.size() ? std::string(1, avant[at]) : std::string();
    const std::string pos = std::to_string(edit.position);
    switch (edit.kind) {
    case EditKind::Deletion:
        m.sorte = EditKind::Deletion;
        m.attendu = here;
        break;
    case EditKind::Insertion:
        // The window inserts the base before the cursor's base.
        m.sorte = EditKind::Insertion;
        // With the cursor at 5, inserting G gives debut 4 and fin 5, that is g.4_5insG before the
        // 3' shift.
        m.debut = edit.position - 1;
        m.fin = edit.position;
        m.bases = std::string(1, edit.residue);
        break;
    case EditKind::Substitution:
        m.sorte = EditKind::Substitution;
        m.attendu = here;
        m.bases = std::string(1, edit.residue);
        break;
    }
    // Only positions inside or just after the text are named with NomHgvs; others keep "g." and
    // the bare position.
    const bool within = m.debut >= 0 && m.fin <= static_cast<std::int64_t>(avant.size()) + 1;
    m.texte = within ? NomHgvs(avant, m) : "g." + pos;
    return m;
}

// Edits are replayed in list order on a running text, so each is read against the sequence as the
// earlier edits left it, always with the same frame start. An edit whose positions fall outside
// that text is skipped and not applied either.
std::vector<LigneEffet> EffetsDeLHistorique(std::string_view residus, const std::vector<TEdit>& edits,
                                            std::int64_t debutCadre, GeneticCode code) {
    std::vector<LigneEffet> lines;
    std::string text(residus);
    for (const TEdit& edit : edits) {
        const Modification m = ModificationDeLEdition(edit, text);
        if (m.debut < 0 || m.fin > static_cast<std::int64_t>(text.size()) + 1) continue;
        lines.push_back({m, EffetDe(text, m, debutCadre, code)});
        text = ApplyEdits(text, {edit});
    }
    return lines;
}

} // namespace tavorix

namespace tavorix {

// Unless the mode is a framed one, the frame starts at the first ATG in any case, so "ccATGaa"
// gives 3. Otherwise, or when there is no ATG, it starts at base frameShift + 1.
std::int64_t DebutDuCadre(std::string_view dna, int frameShift, TranslationModes translationMode) {
    if (!IsFramedMode(translationMode)) {
        const std::size_t start = Upper(dna).find("ATG");
        if (start != std::string::npos) return static_cast<std::int64_t>(start) + 1;
    }
    return frameShift + 1;
}

RapportEffets ConstruireRapport(const TSequenceGen& sequence, int frameShift, TranslationModes translationMode) {
    // The copy, with its edit list cleared and the residues copied back, gives the strand before
    // any edit; the sequence itself, read through RnaString, gives the edited one.
    TSequenceGen original;
    original.Assign(sequence);
    original.ClearEdits();
    original.residues = sequence.residues;
    const std::string before = ReverseTranscribe(original.RnaString());
    const std::int64_t start = DebutDuCadre(before, frameShift, translationMode);
    const GeneticCode code = sequence.geneticCode;

    RapportEffets rapport;
    rapport.titre = sequence.name + Fr(" : cadre de lecture à partir de la base ") + std::to_string(start) + ", code " +
                    (code == GeneticCode::Mitochondrial ? Tr(Msg::kMitochondrial) : Tr(Msg::kUniversel));
    // A strand read 3'-5' is edited on its own bases: its complement carries the codons.
    const bool complement = sequence.Type() == SequenceType::Dna3to5;
    std::vector<TEdit> edits = sequence.edits;
    if (complement)
        for (TEdit& edit : edits)
            if (edit.residue != ' ') edit.residue = ComplementBase(edit.residue);
    rapport.lignes = EffetsDeLHistorique(before, edits, start, code);
    rapport.proteineOriginale = ProteineDuCadre(before, start, code);
    rapport.proteineMutante = ProteineDuCadre(ReverseTranscribe(sequence.RnaString()), start, code);
    // One flag per position up to the longer protein, positions past the shorter one counting as
    // different: "MK*" against "MKL*" gives false, false, true, true.
    const std::size_t n = std::max(rapport.proteineOriginale.size(), rapport.proteineMutante.size());
    for (std::size_t i = 0; i < n; ++i)
        rapport.differences.push_back(i >= rapport.proteineOriginale.size() || i >= rapport.proteineMutante.size() ||
                                      rapport.proteineOriginale[i] != rapport.proteineMutante[i]);
    return rapport;
}

} // namespace tavorix
