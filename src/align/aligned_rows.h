#pragma once
// The names the aligner is given, and whether it gave back the sequences it
// was given. Aligners rewrite names: they keep the first word of a header,
// cut it short, and some stop at ',' ';' '(' ')' ':' (the signs of their
// guide trees), so a database title such as "NC_000011.10:5225464-5229395
// Homo sapiens" comes back as something else. Each sequence is therefore
// sent under a short name made of letters and digits only ("seq1",
// "seq2"...), which every aligner keeps as it is; its rows are matched back
// by those names and then take their own names again.
//
// An aligner that ends well may still leave a result that is not the
// input's alignment (fewer rows, rows of another run): such a result must
// not replace the window's rows.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "align/alignment.h"

namespace tavorix {

// The names the aligner is given for count sequences, in input order.
std::vector<std::string> AlignerInputNames(std::size_t count);

// For each row of the aligner's result, the index of the name it bears in
// sent: every row must bear one of the names sent, each name once, and the
// counts must agree. Nothing otherwise.
std::optional<std::vector<std::size_t>> MatchSentNames(const TAlignment& alignment,
                                                       const std::vector<std::string>& sent);

// Renames the rows of the aligner's result: a row named sent[i] is labelled
// own[i] (sent and own have the same size). False, changing nothing, when
// the rows are not the ones sent (see MatchSentNames).
bool GiveRowsTheirNames(TAlignment& alignment, const std::vector<std::string>& sent,
                        const std::vector<std::string>& own);

} // namespace tavorix
