#pragma once
// What the GenBank and EMBL writers share: the feature table (laid out alike
// in both, behind a different line prefix), text wrapping and the residues
// an entry is written with.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "core/sequence.h"

namespace tavorix {

inline constexpr const char* kFlatEndOfLine = "\r\n";
// Lines end by column 79 where words allow.
inline constexpr std::size_t kFlatLineWidth = 79;

// The feature key written for an annotation made in the program.
inline constexpr const char* kDefaultFeatureKey = "misc_feature";

// The two feature-table layouts: GenBank indents its keys by five blanks,
// EMBL puts "FT" and three blanks there; both start locations and
// qualifiers at the twenty-second column.
struct FeatureTableStyle {
    std::string_view keyPrefix;  // five characters
    std::string_view linePrefix; // twenty-one characters
};
inline constexpr FeatureTableStyle kGenBankFeatures{"     ", "                     "};
inline constexpr FeatureTableStyle kEmblFeatures{"FT   ", "FT                   "};

// The location of an annotation on a sequence of the given length, as a
// feature table writes it ("complement(join(280..300,1..8))"): the location
// read from its file while the annotation lies where it put it, else the
// stretch from first to last on the strand its arrow tells. Empty when the
// annotation lies wholly beyond the sequence.
std::string AnnotationLocation(const TAnnotation& annotation, std::int64_t length, bool nucleic);

// The source features read with the entry (their location kept while it
// fits the length), or one made for it; then one feature per annotation:
// its key (misc_feature for one made here), location and qualifiers in
// order, with /label holding its name when the name is not the one its
// qualifiers give.
void WriteFeatureTable(std::ostream& out, const TSequenceGen& sequence, std::size_t length,
                       const FeatureTableStyle& style);

// Words of text on lines of kFlatLineWidth columns, the first after
// firstPrefix, the others after prefix. A word longer than a line is cut
// only when cutWords is true; otherwise it stands alone on a longer line.
void WriteWrapped(std::ostream& out, std::string_view firstPrefix, std::string_view text, std::string_view prefix,
                  bool cutWords = false);

// Line breaks and tabs become blanks.
std::string OneLine(std::string_view text);

// The date as files write it: "18-JAN-2024".
std::string TodayAsFlatFileDate();

// The residues an entry is written with: DNA as its 5'-3' strand, an RNA
// entry read with the letters of its DNA copy with them again.
std::string FlatFileResidues(const TSequenceGen& sequence);

} // namespace tavorix
