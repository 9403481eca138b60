#pragma once
// The motif search window's state: the motif searched on the 5'-3' strand of
// the first checked nucleic sequence, the hit positions, the result text, and
// turning the hits into annotations of that sequence.
#include <cstdint>
#include <string>
#include <vector>

#include "core/sequence.h"

namespace tavorix {

class TMotifSearch {
public:
    // Colour of the annotations made from hits (the swatch; yellow at first).
    std::uint32_t colour = 0xFFFFFF00u;

    // Index of the first checked sequence that is not a protein, or -1.
    // `checked` holds one flag per sequence, in display order.
    static int SearchedSequence(const std::vector<TSequenceGen*>& sequences, const std::vector<bool>& checked);
    // "Recherche d'une séquence d'ADN dans" + " " + name.
    static std::string Caption(const TSequenceGen& sequence);

    // Searches the motif (blanks ignored, any case, ambiguity codes allowed)
    // on the stored strand of the searched sequence, linear or circular.
    // False, changing nothing, for an empty motif or without a sequence to search.
    bool Search(const std::string& motif, const std::vector<TSequenceGen*>& sequences,
                const std::vector<bool>& checked);

    // The result text: "n positions trouvées :", then one position per line.
    const std::vector<std::string>& ResultLines() const { return resultLines_; }
    const std::vector<std::int32_t>& Hits() const { return hits_; }

    // "Conserver comme annotation": one annotation per hit of the last search
    // on the sequence it was made on, named after the motif and the hit's
    // number. Nothing when that sequence has gone or changed since (the
    // positions would no longer be the motif's). Returns the number added.
    int KeepAsAnnotations(const std::vector<TSequenceGen*>& sequences) const;

private:
    std::string motif_;
    std::vector<std::int32_t> hits_;
    std::vector<std::string> resultLines_;
    const TSequenceGen* searched_ = nullptr; // last sequence with hits
    std::string searchedStrand_;
};

// Annotation name for hit k (from 0): the motif's first 19 characters, a
// blank and k + 1, at most 25 characters in all.
std::string MotifAnnotationName(const std::string& motif, int hitIndex);

} // namespace tavorix
