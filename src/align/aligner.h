#pragma once
// "Alignement": the checked sequences of the sequence window are written to
// a FASTA file in the temporary folder, the external aligner (ClustalW) is
// started on it, and its result is read into the alignment. Circular DNA
// gets a second pass once the end gaps have been turned about the circle.
#include <chrono>
#include <filesystem>
#include <string>

#include "align/aligner_platform.h"
#include "align/alignment.h"
#include "core/sequence_set.h"
#include "core/user_messages.h"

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

enum class AlignOutcome {
    NothingToAlign, // fewer than two checked sequences: nothing is said
    Aligned,        // the alignment holds the result
    Cancelled,      // the user pressed Escape: the alignment is unchanged
    Failed,         // the user was told why: the alignment is unchanged
};

// The work files: folder / "tempo" + ".txt" (input), ".aln" (result) and
// ".dnd" (guide tree).
struct AlignerFiles {
    std::filesystem::path input, result, tree;
    explicit AlignerFiles(const std::filesystem::path& temporaryFolder);
};

// Aligns the checked rows of set. Each checked sequence is written as the
// first checked one's kind of residues (a protein among DNA gets an empty
// entry, which the aligner refuses). The names written are kept for
// "Reclasser" (WrittenNames()). On success the alignment's rows are
// replaced; with only circular DNA checked every row is marked circular.
// The work files stay on disk, except after the circular second pass.
// Failures are told through messages: "Fichier non trouvé" when the aligner
// cannot be found, "Erreur" when it cannot be started, ends without a result
// or ends in failure (a crash, an error status: its file is not read), a
// message naming the deadline when it overran it (it is then stopped), the
// reader's message when its result cannot be read.
AlignOutcome AlignerCochees(TSequenceSet& set, TAlignment& alignment, AlignerPlatform& platform,
                            AlignerWaitFlags& flags, UserMessages& messages,
                            const std::filesystem::path& temporaryFolder);

} // namespace tavorix
