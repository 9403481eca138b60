#pragma once
// What the sequence window's "Copier" lays out: for each sequence taken (all,
// or the checked ones) and each row kind shown, the row as the window would
// draw it before shifting, with the comparison marks of the window's
// comparison mode; and the layout options drawn from the copy dialog.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/copy_layout.h"
#include "core/sequence_set.h"
#include "core/user_messages.h"
#include "seqwindow/copy_options.h"

namespace tavorix {

// What the copy reads of the window.
struct TCopyWindowState {
    PerSequenceType<bool> showRow;
    bool oneLetterChecked = false; // "Code 1 lettre"
    bool comparison = false;       // "Comparaison"
    int frameNumber = 1;
    char identityChar = '-';
};

struct TSequenceCopy {
    std::vector<CopySequence> sequences;
    CopyLayoutOptions layout;
};

// The rows and layout options. Fails, after telling the user "Erreur dans la
// définition des portions à copier", when the portions cannot be read, or
// "Aucune séquence sélectionnée" when no sequence is taken.
// Translation rows use each sequence's mode and frame as the window last set
// them; the letter code is set for the copy and put back to 0.
std::optional<TSequenceCopy> PrepareSequenceCopy(TSequenceSet& set, const TCopyWindowState& window,
                                                 const TCopyOptions& options, UserMessages& messages);

// The clipboard text, lines ended by lineEnd; nothing when the portions are
// wrong or no sequence is taken.
std::optional<std::string> SequenceCopyText(TSequenceSet& set, const TCopyWindowState& window,
                                            const TCopyOptions& options, UserMessages& messages,
                                            const std::string& lineEnd = "\n");

} // namespace tavorix
