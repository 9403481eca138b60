/*
 * Checks the file numbering of sequence types. Each of the four types maps to a number from 1 to 4
 * and back, and numbers outside that range, 0 among them, give no type.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/sequence_type.h"

using namespace tavorix;

namespace {

// The readers number the types from 1; 0 means "not known yet".
TEST(SequenceTypeFileNumbers, EachTypeAndBack) {
    const struct {
        SequenceType type;
        int number;
    } table[] = {
        {SequenceType::Dna5to3, 1}, {SequenceType::Dna3to5, 2}, {SequenceType::Rna, 3}, {SequenceType::Protein, 4}};
    for (const auto& row : table) {
        EXPECT_EQ(TypeFileNumber(row.type), row.number);
        EXPECT_EQ(TypeFromFileNumber(row.number), row.type);
    }
}

TEST(SequenceTypeFileNumbers, NumbersOutsideFixNoType) {
    for (int number : {-1, 0, 5, 255})
        EXPECT_EQ(TypeFromFileNumber(number), std::nullopt) << number;
}

} // namespace
