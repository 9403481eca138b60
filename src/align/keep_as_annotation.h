#pragma once
// "Conserver comme annotation": the checked rows of an alignment become the
// comparison record of the sequences that bear their names, so that the
// sequence window colours identical, equivalent, related and different
// stretches and the viewer script can select them.
#include <functional>
#include <string>
#include <vector>

#include "align/alignment.h"
#include "align/comparison_display.h"
#include "core/sequence_set.h"

namespace tavorix {

// Shows the comparison options modally on values; true when the user
// confirms. The front end supplies its dialog; batch callers accept as is.
using AskComparisonDisplay = std::function<bool(ComparisonDisplay& values)>;

// Rebuilds the comparison line from the checked rows, then for each checked
// row finds the first sequence of the set (row order) whose name equals the
// row's label exactly, or else whose name with blanks as "_" does (as the
// aligner was given it), and fills that sequence's comparison from the row
// and the line. Rows without such a sequence are passed over.
// Display settings: when the first checked row has a sequence, dialogValues
// is loaded from that sequence's record and ask is called: on OK the record
// takes the values, on cancel the values are put back from the record.
// Every later matched sequence takes dialogValues as they then stand.
// Answers the number of sequences that received a comparison; their names
// go to keptNames, in the order of the rows, when one is given.
int ConserverCommeAnnotation(TAlignment& alignment, TSequenceSet& sequences, ComparisonDisplay& dialogValues,
                             const AskComparisonDisplay& ask, std::vector<std::string>* keptNames = nullptr);

} // namespace tavorix
