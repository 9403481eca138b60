#pragma once
// The stage an aligner has reached, in French, read from its last output
// lines (ClustalW writes "Sequences (1:2) Aligned. Score: 92", "Start of
// Multiple Alignment", ...), for the progress box. Lines it does not know
// give an empty text: the box then shows no English.
#include <string>
#include <vector>

namespace tavorix {

// Windows-1252 text such as "Alignement des paires : 3/10", "Alignement
// multiple : 2/3", "Écriture du résultat"; empty when no line is known.
std::string AlignerStage(const std::vector<std::string>& lines);

} // namespace tavorix
