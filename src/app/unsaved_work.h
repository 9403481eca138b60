#pragma once
// Whether closing would lose work: the rows are compared with what they were
// at the last load or save. Every command that changes what a save writes
// (mutations, annotations, entered sequences, reordering, deletion, a type
// change) changes the rows' work state; display choices (check marks,
// scrolling, translation frame) do not.
#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/sequence_set.h"

namespace tavorix {

// What a save keeps of one row, without its residues (which only change
// through edits once a row is filled).
struct TRowWork {
    const void* row = nullptr; // the row's identity: rows keep their address while they exist
    std::size_t residueLength = 0;
    std::string name;
    std::string description;
    SequenceType type = SequenceType::Dna5to3;
    bool circular = false;
    GeneticCode geneticCode = GeneticCode::Universal;
    std::uint32_t colour = 0;
    std::vector<TEdit> edits;
    std::vector<TAnnotation> annotations;
    bool operator==(const TRowWork&) const = default;
};

std::vector<TRowWork> WorkOf(const TSequenceSet& rows);

// The question asked before losing changed sequences, drawings on the
// drawing sheet, or both (Windows-1252).
std::string UnsavedWorkQuestion(bool sequences, bool drawing);

class TUnsavedWork {
public:
    // The rows as they are now are on disk (just loaded or saved).
    void MarkSaved(const TSequenceSet& rows) { saved_ = WorkOf(rows); }
    // Nothing is on disk (the window that held the rows is gone).
    void Reset() { saved_.clear(); }
    bool HasChanges(const TSequenceSet& rows) const { return WorkOf(rows) != saved_; }

private:
    std::vector<TRowWork> saved_;
};

} // namespace tavorix
