// Names and descriptions that look like the markers must come back as they
// were written, with the type, flags and every residue.
#include <gtest/gtest.h>

#include <sstream>

#include "files/sequence_writers.h"
#include "reading.h"

using namespace tavorix;

namespace {

struct MarkerCase {
    const char* name;
    const char* description;
    SequenceType type;
    bool circular;
    const char* nameReadBack; // a name holding the marker's own opening is written apart
};

const MarkerCase kCases[] = {
    {"<Pro", "", SequenceType::Dna5to3, false, "<Pro"},
    {"<Pro>", "", SequenceType::Dna5to3, true, "<Pro>"},
    {"c.76A>T", "mutant", SequenceType::Dna5to3, false, "c.76A>T"},
    {"clone <Circ", "", SequenceType::Dna3to5, false, "clone <Circ"},
    {"<ARN> <Circ", "", SequenceType::Dna5to3, true, "<ARN> <Circ"},
    {"x <Pro> <Nom:y", "", SequenceType::Dna3to5, false, "x <Pro> <Nom :y"},
    {"ARN", "voir <Pro> plus loin", SequenceType::Rna, false, "ARN"},
    {"p", "ancien <Nom:q> <ADN>", SequenceType::Protein, false, "p"},
};

TSequenceGen Sequence(const MarkerCase& c) {
    TSequenceGen s;
    s.name = c.name;
    s.description = c.description;
    s.SetType(c.type);
    s.circular = c.circular;
    s.residues = c.type == SequenceType::Protein ? "MKWV" : c.type == SequenceType::Rna ? "ACGU" : "ACGT";
    return s;
}

TSequenceSet SetOf(const TSequenceGen& sequence) {
    TSequenceSet set;
    set.FillRow(0, sequence).checked = true;
    return set;
}

void ExpectSameRecord(const MarkerCase& c, const test::ReadOutcome& read) {
    ASSERT_EQ(read.records.size(), 1u) << c.name;
    const TSequenceGen& again = read.records[0];
    EXPECT_EQ(again.name, c.nameReadBack);
    EXPECT_EQ(again.Type(), c.type) << c.name;
    EXPECT_EQ(again.circular, c.circular) << c.name;
    EXPECT_EQ(again.residues, Sequence(c).residues) << c.name;
}

} // namespace

TEST(MarkerRoundTrip, EditedFileKeepsNamesThatLookLikeMarkers) {
    for (const MarkerCase& c : kCases) {
        std::ostringstream out;
        WriteEditedStream(out, SetOf(Sequence(c)));
        ExpectSameRecord(c, test::ReadText(out.str(), "f.edi"));
    }
}

TEST(MarkerRoundTrip, ExtendedFastaHeaderKeepsNamesThatLookLikeMarkers) {
    for (const MarkerCase& c : kCases) {
        TSequenceSet set = SetOf(Sequence(c));
        std::ostringstream out;
        FastaOptions options;
        options.extendedHeader = true;
        WriteFastaStream(out, set, options);
        ExpectSameRecord(c, test::ReadText(out.str(), "f.fasta"));
    }
}

TEST(MarkerRoundTrip, LastTypeMarkerWinsAndFlagsStandAnywhere) {
    // A type marker on an earlier comment line (such as the name line of an
    // edited file) gives way to the writer's own, on the last line.
    const auto read = test::ReadText(";-\n; <Pro> <Circ>\n; Type 1\n; Dec  0\n; <ADN3> <Nom:n>\n;\n ACGT\n", "f.edi");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].Type(), SequenceType::Dna3to5);
    EXPECT_TRUE(read.records[0].circular);
    EXPECT_EQ(read.records[0].residues, "ACGT");
    EXPECT_EQ(read.records[0].name, "n");
}
