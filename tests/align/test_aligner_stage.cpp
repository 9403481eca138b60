// The aligner's stage in French, read from a real ClustalW 2.1 run
// (tests/data/align/clustalw_run.log: four DNA sequences of dna.fasta).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "align/aligner_stage.h"
#include "core/encoding.h"

namespace tavorix {
namespace {

std::vector<std::string> RunLines() {
    std::ifstream in(std::string(TAVORIX_TEST_DATA) + "/align/clustalw_run.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines up to the first that starts with `upTo`, as the progress box sees
// them while the aligner is there.
std::vector<std::string> Until(const std::vector<std::string>& lines, const std::string& upTo) {
    std::vector<std::string> seen;
    for (const std::string& line : lines) {
        seen.push_back(line);
        if (line.rfind(upTo, 0) == 0) return seen;
    }
    ADD_FAILURE() << upTo << " is not in the run";
    return seen;
}

TEST(AlignerStage, ClustalWRunReadAsFrenchStages) {
    const std::vector<std::string> lines = RunLines();
    ASSERT_GT(lines.size(), 20u);
    struct Case {
        const char* upTo;
        std::string stage;
    };
    for (const Case& c :
         {Case{"Sequence 2:", Fr("Lecture des séquences : 2")}, Case{"Start of Pairwise", "Alignement des paires"},
          Case{"Sequences (1:2)", "Alignement des paires : 1/6"},
          Case{"Sequences (2:3)", "Alignement des paires : 4/6"},
          Case{"Sequences (3:4)", "Alignement des paires : 6/6"}, Case{"Guide tree", "Arbre guide construit"},
          Case{"Start of Multiple", "Alignement multiple"}, Case{"Group 2:", "Alignement multiple : 2/3"},
          Case{"CLUSTAL-Alignment", Fr("Écriture du résultat")}})
        EXPECT_EQ(AlignerStage(Until(lines, c.upTo)), c.stage) << c.upTo;
    // The whole run, and its last 20 lines only (what the job keeps): the
    // last stage, and no English line ever shows.
    EXPECT_EQ(AlignerStage(lines), Fr("Écriture du résultat"));
    EXPECT_EQ(AlignerStage(std::vector<std::string>(lines.end() - 20, lines.end())), Fr("Écriture du résultat"));
    // Pairs seen after the sequence lines were dropped: no total to give.
    EXPECT_EQ(AlignerStage({"Sequences (2:4) Aligned. Score:  90"}), "Alignement des paires : 2:4");
    EXPECT_EQ(AlignerStage({"", " CLUSTAL 2.1 Multiple Sequence Alignments", "Sequence format is Pearson"}), "");
}

} // namespace
} // namespace tavorix
