/*
 * Feeds a string to ReadSequenceStream as if it were a file named fileName, and returns the read
 * result together with the records it filled.
 */
#pragma once
// Reading sequence text in the file tests.
#include <sstream>
#include <string>
#include <vector>

#include "files/sequence_reader.h"

namespace tavorix::test {

struct ReadOutcome {
    SequenceReadResult result;
    std::vector<TSequenceGen> records;
};

inline ReadOutcome ReadText(const std::string& text, const std::string& fileName = "test.fasta") {
    std::istringstream in(text);
    ReadOutcome outcome;
    outcome.result = ReadSequenceStream(in, fileName, 0, outcome.records);
    return outcome;
}

} // namespace tavorix::test
