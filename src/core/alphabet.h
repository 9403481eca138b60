#pragma once
// Residue alphabets and the conversions between them: transcription,
// complements, translation by the universal or vertebrate mitochondrial code,
// amino-acid names, composition counts and ambiguity-code matching.
// All functions are pure.
#include <array>
#include <string>
#include <string_view>

#include "core/sequence_type.h"

namespace tavorix {

struct AminoAcid {
    char oneLetter;
    const char* threeLetters; // "Ala"
    const char* name;         // Windows-1252, as the windows show it
};

// The twenty amino acids in composition order: A R D N C E Q G H I L K M F P S T W Y V.
const std::array<AminoAcid, 20>& AminoAcids();

// T/t -> U; everything else unchanged.
std::string Transcribe(std::string_view dna);
// U/u -> T; everything else unchanged.
std::string ReverseTranscribe(std::string_view rna);
// Upper-case complement of each base or ambiguity code; characters without a
// complement (U, gaps, blanks, digits) are left out.
std::string Complement(std::string_view text);
std::string ReverseComplement(std::string_view text);
// Complement with T written U: the RNA pairing with the strand, same order.
std::string ComplementaryRna(std::string_view dna);
bool IsPalindrome(std::string_view site);

// The amino acid of one codon: three letters ("Met"), or one letter when
// oneLetter is set; empty for a stop codon or a codon that cannot be read.
std::string TranslateCodon(std::string_view codon, bool oneLetter, GeneticCode code);
// Translates codons from the first base, stopping at the first empty codon.
std::string TranslateRna(std::string_view rna, bool oneLetter, GeneticCode code);
std::string TranslateDna(std::string_view dna, bool oneLetter, GeneticCode code);

// One-letter codes of the consecutive three-letter groups that name amino acids.
std::string ThreeToOne(std::string_view text);
// Three-letter names of the characters that are amino-acid codes.
std::string OneToThree(std::string_view text);
// Three-letter name of one one-letter code, or an empty text.
std::string_view ThreeLetterName(char oneLetter);

struct BaseCounts {
    std::array<long long, 6> counts{}; // A, G, C, T, U, others
    long long length = 0;
};
struct AminoAcidCounts {
    std::array<long long, 21> counts{}; // composition order, then others
    long long length = 0;
};
BaseCounts CountBases(std::string_view text);
AminoAcidCounts CountAminoAcids(std::string_view text);

// Does a sequence base fit a pattern base under the IUPAC ambiguity codes?
// Ambiguity in the sequence is not expanded; U is not T.
bool BaseCompatible(char patternBase, char sequenceBase);

// Upper-case complement of one base or code, or '\0' when it has none.
char ComplementBase(char base);

} // namespace tavorix
