/*
 * Turns the aligner's printed lines into a French stage text for the progress box. A first pass
 * over every line finds the highest "Sequence N:" number and the group count from "There are N
 * groups". A second pass walks back from the last line and answers for the first line it
 * recognises, so the newest stage wins. Pair progress becomes a rank among all pairs, using the
 * sequence count from the first pass.
 */
#include "align/aligner_stage.h"

#include <cstdio>
#include <string_view>

#include "core/encoding.h"

namespace tavorix {

namespace {

// substr clamps to the line's size, so a line shorter than the prefix simply fails the comparison.
bool StartsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

// "Sequence 4: seq_delta 122 bp" gives 4; 0 for another line.
int SequenceNumber(std::string_view line) {
    int number = 0;
    // sscanf needs a NUL-terminated copy, which a string_view does not promise.
    if (StartsWith(line, "Sequence ") && std::sscanf(std::string(line).c_str(), "Sequence %d:", &number) == 1)
        return number;
    return 0;
}

} // namespace

std::string AlignerStage(const std::vector<std::string>& lines) {
    int sequences = 0, groups = 0;
    for (const std::string& raw : lines) {
        const std::string_view line = Trimmed(raw);
        // The largest number seen is taken as the count of sequences read.
        if (const int n = SequenceNumber(line); n > sequences) sequences = n;
        if (StartsWith(line, "There are ")) std::sscanf(std::string(line).c_str(), "There are %d groups", &groups);
    }
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const std::string_view line = Trimmed(*it);
        const std::string text(line);
        int i = 0, j = 0;
        if (StartsWith(line, "Sequences (") && std::sscanf(text.c_str(), "Sequences (%d:%d)", &i, &j) == 2) {
            // Pairs come in the order (1:2), (1:3), ..., (2:3), ...
            std::string stage = "Alignement des paires : ";
            if (sequences >= j && i >= 1 && j > i) {
                // Example with 5 sequences and pair (2:4): row 1 gives 1*5 - 1*2/2 = 4 pairs, and
                // j - i adds 2, so 6 of 5*4/2 = 10 and the text "6/10".
                const int done = (i - 1) * sequences - (i - 1) * i / 2 + (j - i);
                return stage + std::to_string(done) + "/" + std::to_string(sequences * (sequences - 1) / 2);
            }
            // When the numbers do not fit the count, for instance with no "Sequence" line seen,
            // the raw pair is shown.
            return stage + std::to_string(i) + ":" + std::to_string(j);
        }
        if (StartsWith(line, "Group ") && std::sscanf(text.c_str(), "Group %d:", &i) == 1)
            return "Alignement multiple : " + std::to_string(i) + (groups > 0 ? "/" + std::to_string(groups) : "");
        if (StartsWith(line, "Alignment Score") || StartsWith(line, "CLUSTAL-Alignment file created") ||
            StartsWith(line, "GDE-Alignment file created") || StartsWith(line, "PHYLIP-Alignment file created"))
            return Fr("Écriture du résultat");
        if (StartsWith(line, "Start of Multiple Alignment") || StartsWith(line, "There are "))
            return "Alignement multiple";
        if (StartsWith(line, "Guide tree file created")) return "Arbre guide construit";
        if (StartsWith(line, "Start of Pairwise alignments")) return "Alignement des paires";
        // A reading line is recognised only if no later stage line was met first in the backward
        // walk.
        if (const int n = SequenceNumber(line); n > 0) return Fr("Lecture des séquences : ") + std::to_string(n);
    }
    // No known line: empty text.
    return {};
}

} // namespace tavorix
