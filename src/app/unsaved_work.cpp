/*
 * Builds the per-row snapshots that TUnsavedWork compares to tell whether rows changed since the
 * last load or save, and picks the question asked before such changes or drawings are lost.
 */
#include "app/unsaved_work.h"

#include "core/encoding.h"

namespace tavorix {

std::vector<TRowWork> WorkOf(const TSequenceSet& rows) {
    std::vector<TRowWork> work;
    work.reserve(static_cast<std::size_t>(rows.Count()));
    for (int i = 0; i < rows.Count(); ++i) {
        const TSequenceGen& sequence = rows.Sequence(i);
        // The row address stands for identity, so moving rows changes the snapshot's order and
        // deleting rows changes its length; only the residue count is kept, not the residues.
        work.push_back({.row = &rows.Row(i),
                        .residueLength = sequence.residues.size(),
                        .name = sequence.name,
                        .description = sequence.description,
                        .type = sequence.Type(),
                        .circular = sequence.circular,
                        .geneticCode = sequence.geneticCode,
                        .colour = sequence.colour,
                        .edits = sequence.edits,
                        .annotations = sequence.annotations});
    }
    return work;
}

std::string UnsavedWorkQuestion(bool sequences, bool drawing) {
    // Neither flag set falls through to the sequences question.
    if (sequences && drawing)
        return Fr("Les séquences ont été modifiées depuis leur dernier enregistrement et la feuille de dessin "
                  "contient des tracés. Enregistrer avant de continuer ?");
    if (drawing) return Fr("La feuille de dessin contient des tracés. Les enregistrer avant de continuer ?");
    return Fr("Les séquences ont été modifiées depuis leur dernier enregistrement. Enregistrer les modifications ?");
}

} // namespace tavorix
