#pragma once
// The open reading frames of a nucleic molecule, on both strands.
//
// An ORF runs from an ATG to the first stop codon in its frame, stop
// included. For each stop it starts at the ATG nearest after the previous
// stop in that frame, so that it is the longest ORF ending there. Stops are
// TAA, TAG and TGA under the universal code; TAA, TAG, AGA and AGG under the
// vertebrate mitochondrial code (where TGA reads Trp). A codon holding an
// ambiguity code is neither a start nor a stop: the frame reads on.
// On a linear molecule an ORF whose frame meets the end before a stop is
// not listed (it is not known to end), nor is the stretch before the first
// stop of a frame unless it holds an ATG. On a ring the frames run round the
// origin (changing frame on the way when the length is not a multiple of
// three) and an ORF may cross it; an ORF longer than the ring is not listed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/outcome.h"
#include "core/records.h"
#include "core/sequence_type.h"

namespace tavorix {

struct OpenReadingFrame {
    bool plusStrand = true;
    int frame = 1;          // 1 to 3: the ATG's first base in its strand, counted from that strand's 5' end, mod 3
    std::int64_t start = 0; // first base of the ATG, 1-based on the top strand
    std::int64_t end = 0;   // last base of the stop; start > end on the - strand (or across the origin on +)
    std::int64_t nt = 0;    // bases, stop included
    std::int64_t Aa() const { return nt / 3 - 1; } // codons before the stop
    bool operator==(const OpenReadingFrame&) const = default;
};

inline constexpr std::int64_t kOrfMaxMinAa = 1000000;
enum class OrfOptionsReason { Valid, BadMinAa };
Outcome<OrfOptionsReason> CheckOrfMinAa(std::int64_t minAa);

// The ORFs of a molecule whose top strand (5' to 3') is given, of at least
// minAa codons before the stop: + strand first, each strand in the order of
// its ORFs' starts along it. minusStrand false: the + strand only (an RNA).
std::vector<OpenReadingFrame> FindOpenReadingFrames(std::string_view top, bool circular, GeneticCode code,
                                                    std::int64_t minAa, bool minusStrand = true);

// The ORF as an annotation of the molecule: "ORF start-end", its arrow
// pointing along its strand, first <= last unless it crosses the origin.
TAnnotation OrfAnnotation(const OpenReadingFrame& orf);

} // namespace tavorix
