#pragma once
// The text that "Copier" puts on the clipboard, for the sequence window and
// the alignment window alike: rows of a fixed number of characters, residues
// grouped with a blank between groups, optional position numbers, and the
// sequences either one after the other ("successives", a header line each)
// or interleaved block by block ("entrelacées", names in front).
//
// The caller prepares the row texts (strands, translation, comparison
// marking...) and chooses the options; this file only lays them out.
#include <string>
#include <string_view>
#include <vector>

#include "core/portions.h"

namespace tavorix {

enum class CopyArrangement { Successive = 0, Interleaved = 1 };

// One row to copy, e.g. one strand or the translation of a sequence.
struct CopyRow {
    std::string text;     // the whole row, one character per column
    std::string kindName; // ends the header line of the successive layouts ("ARN"...); may be empty
    // A three-letter protein row: its numbers count amino acids, column c
    // being amino acid (c - 1) / 3 + 1, and it is numbered in every sequence
    // of an interleaved layout.
    bool aminoAcidNumbers = false;
};

struct CopySequence {
    std::string name;
    std::vector<CopyRow> rows;
};

struct CopyLayoutOptions {
    CopyArrangement arrangement = CopyArrangement::Interleaved;
    bool numbering = true; // "Numéroter"
    int lineWidth = 90;    // "Nombre de caractères par ligne", 30 to 200
    int groupSize = 10;    // "Espacer tous les ... caractères", 5 to 20
    // Empty: whole rows ("tout"). Otherwise the portions chosen, in columns
    // of the row texts, as ParsePortions reads them.
    std::vector<TPortion> portions;
    // The length whose digit count sizes the number column and, for whole
    // rows, sets the number of interleaved blocks; -1 takes the longest text.
    int numberingLength = -1;
};

constexpr int kMinCopyLineWidth = 30, kMaxCopyLineWidth = 200;
constexpr int kMinCopyGroupSize = 5, kMaxCopyGroupSize = 20;

// Brings the line width and group size within their ranges.
void ClampCopyLayoutOptions(CopyLayoutOptions& options);

// D: digits of the numbering length plus 1 with numbering, else 0. Each line
// then gives its number (or nothing) followed by blanks up to D + 1
// characters.
int CopyNumberWidth(int numberingLength, bool numbering);
// R: residues per line, ((lineWidth - D - W) / (groupSize + 1)) * groupSize,
// never less than one group even when the names leave no room.
int CopyResiduesPerLine(int lineWidth, int numberWidth, int nameWidth, int groupSize);
// A piece of at most R residues with a blank after every group; a short last
// piece gets its surplus blanks at its end.
std::string GroupResidues(std::string_view piece, int residuesPerLine, int groupSize);

// The lines of the copy, in order (empty lines between interleaved blocks).
std::vector<std::string> CopyLayoutLines(const std::vector<CopySequence>& sequences, CopyLayoutOptions options);

// The lines joined, each one ended by lineEnd.
std::string JoinCopyLines(const std::vector<std::string>& lines, std::string_view lineEnd = "\n");

} // namespace tavorix
