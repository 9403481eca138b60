#pragma once
// The effect of a mutation on the protein a coding frame gives: its class
// (silent, missense, nonsense, stop loss, frameshift, in frame, outside the
// frame) and the protein change in HGVS three-letter notation, the frame's
// first codon counted as 1. Mutations are written in HGVS genomic notation
// relative to the first base: g.20A>T, g.100del, g.100_102del,
// g.100_101insGA.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/outcome.h"
#include "core/records.h"
#include "core/sequence_type.h"
#include "core/translation_mode.h"

namespace tavorix {

// Positions count from 1. A substitution changes base debut; a deletion
// removes debut..fin; an insertion puts bases between debut and debut + 1.
struct Modification {
    EditKind sorte = EditKind::Substitution;
    std::int64_t debut = 0;
    std::int64_t fin = 0;
    std::string attendu; // reference bases the notation names (may be empty for a deletion)
    std::string bases;   // the new base, or the inserted bases
    std::string texte;   // as written
};

enum class ModificationReason { Read, Unreadable, OutsideSequence, OtherBase, PositionsNotAdjacent };
struct LectureModification : Outcome<ModificationReason> {
    Modification modification;
};

// Reads the notation and checks it against the reference (upper-case bases):
// positions within the sequence, the bases it names are the reference's.
LectureModification LireModification(std::string_view texte, std::string_view reference);

// The reference with the modification applied.
std::string Appliquer(std::string_view reference, const Modification& modification);

// The modification as HGVS names it on the reference (upper-case bases). A
// deletion or an insertion inside a repeat is named at its most 3' position,
// and an insertion that repeats the bases just before it is a duplication:
// deleting any T of TTT at 10-12 is g.12del, inserting one is g.12dup,
// deleting CA from CACACA at 4-9 is g.8_9del. A substitution keeps its name.
std::string NomHgvs(std::string_view reference, const Modification& modification);

enum class EffectClass { Silent, Missense, Nonsense, StopLoss, Frameshift, InFrame, OutOfFrame };

// "silencieuse", "faux-sens", ... (Windows-1252).
std::string EffectClassName(EffectClass classe);

struct EffetMutation {
    EffectClass classe = EffectClass::OutOfFrame;
    std::string proteine;          // HGVS protein change, "p.Glu7Val"
    std::string proteineOriginale; // one-letter codes, "*" for the stop codon that ends it
    std::string proteineMutante;
    std::int64_t premiereDifference = -1; // index of the first residue that differs, -1 when none
};

// The protein read from base debut (1-based) of a DNA text: one letter per
// codon, up to and including the first stop codon ("*"); "X" for a codon
// that is not three bases.
std::string ProteineDuCadre(std::string_view dna, std::int64_t debut, GeneticCode code);

// The coding frame starts at base debutCadre and runs to the reference's
// first stop codon in that frame (or its last whole codon).
EffetMutation EffetDe(std::string_view reference, const Modification& modification, std::int64_t debutCadre,
                      GeneticCode code);

// An edit of the sequence window's history as a modification of the text it
// applied to (its position counts in that text).
Modification ModificationDeLEdition(const TEdit& edit, std::string_view avant);

// The report line of each edit of a history, each against the text the
// edits before it left.
struct LigneEffet {
    Modification modification;
    EffetMutation effet;
};
std::vector<LigneEffet> EffetsDeLHistorique(std::string_view residus, const std::vector<TEdit>& edits,
                                            std::int64_t debutCadre, GeneticCode code);

} // namespace tavorix

namespace tavorix {

class TSequenceGen;

// The report "Effets des mutations" of a sequence: each edit of its history,
// and the protein of the frame before any edit beside the protein after all
// of them, with the residues that differ marked.
struct RapportEffets {
    std::string titre; // the sequence's name, the frame's first base and the code
    std::vector<LigneEffet> lignes;
    std::string proteineOriginale;
    std::string proteineMutante;
    std::vector<bool> differences; // per position of the longer protein
};

// The coding frame's first base: the frame shift + 1, or, in the modes that
// translate from a start codon, the first ATG (the shift + 1 when there is none).
std::int64_t DebutDuCadre(std::string_view dna, int frameShift, TranslationModes translationMode);

// The residues of a nucleic sequence are read on its 5'-3' strand.
RapportEffets ConstruireRapport(const TSequenceGen& sequence, int frameShift, TranslationModes translationMode);

} // namespace tavorix
