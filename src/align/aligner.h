#pragma once
// "Alignement": the checked sequences of the sequence window are written to
// a FASTA file in the temporary folder, the external aligner (ClustalW) is
// started on it, and its result is read into the alignment. Circular DNA
// gets a second pass once the end gaps have been turned about the circle.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "align/aligner_platform.h"
#include "align/alignment.h"
#include "core/outcome.h"
#include "core/sequence_set.h"

namespace tavorix {

inline constexpr std::chrono::milliseconds kAlignerDeadline = std::chrono::minutes(30);

// The main window's wait state: busy while the aligner runs; the Escape
// key sets cancel (and clears busy) while busy.
struct AlignerWaitFlags {
    bool busy = false;
    bool cancel = false;
    // The longest one run of the aligner may take before it is stopped and
    // the alignment given up: ample for the alignments a class makes.
    std::chrono::milliseconds deadline = kAlignerDeadline;
};

// How "Alignement" ended. Every end but Aligned leaves the alignment as it
// was; the outcome's text is what the user is told (empty: nothing).
enum class AlignReason {
    Aligned,           // the alignment holds the result
    NothingToAlign,    // fewer than two checked sequences
    Cancelled,         // the user pressed Escape
    AlignerNotFound,   // "Fichier non trouvé"
    AlignerNotStarted, // found but could not be started: "Erreur"
    AlignerFailed,     // crashed or ended with an error status: "Erreur" (its file is not read)
    NoResult,          // ended without leaving a result: "Erreur"
    TooLong,           // overran its deadline and was stopped
    InputNotWritten,   // the aligner's input could not be written (the writer's text)
    ResultUnreadable,  // the reader's text
};

struct [[nodiscard]] AlignResult : Outcome<AlignReason> {
    using Outcome::Outcome;
    // The names written for the aligner, in input order ("Reclasser" puts
    // the rows back in this order). Empty when nothing was written.
    std::vector<std::string> writtenNames;
};

// The work files: folder / "tempo" + ".txt" (input), ".aln" (result) and
// ".dnd" (guide tree).
struct AlignerFiles {
    std::filesystem::path input, result, tree;
    explicit AlignerFiles(const std::filesystem::path& temporaryFolder);
};

// Aligns the checked rows of set. Each checked sequence is written as the
// first checked one's kind of residues (a protein among DNA gets an empty
// entry, which the aligner refuses). On success the alignment's rows are
// replaced; with only circular DNA checked every row is marked circular.
// The work files stay on disk, except after the circular second pass.
AlignResult AlignerCochees(TSequenceSet& set, TAlignment& alignment, AlignerPlatform& platform, AlignerWaitFlags& flags,
                           const std::filesystem::path& temporaryFolder);

} // namespace tavorix
