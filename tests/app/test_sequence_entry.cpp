// The sequence entry dialog's rules without its widgets: parsing the typed
// text, the rewrite of "Vérifier", the count label, "1er titre", the type
// choice and "Circulaire".
#include <gtest/gtest.h>

#include "app/sequence_entry.h"
#include "core/encoding.h"

using namespace tavorix;

namespace {

TSequenceEntry Entry(const std::string& text, SequenceType type = SequenceType::Dna5to3) {
    TSequenceEntry entry;
    entry.text = text;
    entry.ChooseType(type);
    return entry;
}

} // namespace

TEST(SequenceEntry, TitledSequenceIsParsedAndRewritten) {
    TSequenceEntry entry = Entry(">  ma sequence\nacg tnn\n");
    entry.Check();
    ASSERT_EQ(entry.Result().size(), 1u);
    const TSequenceGen& sequence = entry.Result()[0];
    EXPECT_EQ(sequence.name, "ma sequence");
    EXPECT_EQ(sequence.description, "ma sequence");
    EXPECT_EQ(sequence.residues, "ACGT");
    EXPECT_EQ(sequence.Type(), SequenceType::Dna5to3);
    EXPECT_EQ(entry.firstTitle, "ma sequence");
    EXPECT_EQ(entry.text, ">ma sequence\nACGT\n");
    EXPECT_EQ(entry.CountLabel(), Fr("1 séquence"));
}

TEST(SequenceEntry, ResiduesWithoutTitleTakeTheFirstTitleField) {
    TSequenceEntry entry = Entry("ACGU", SequenceType::Rna);
    entry.Parse();
    EXPECT_EQ(entry.firstTitle, "Sans Nom");
    ASSERT_EQ(entry.Result().size(), 1u);
    EXPECT_EQ(entry.Result()[0].name, "Sans Nom");
    EXPECT_EQ(entry.Result()[0].residues, "ACGU");
    EXPECT_EQ(entry.Result()[0].Type(), SequenceType::Rna);

    // A title already typed in the field names the sequence; its first 20
    // characters are the name.
    TSequenceEntry titled = Entry("\n\nacgt\n");
    titled.firstTitle = "plasmide de travail numero 2";
    titled.Parse();
    ASSERT_EQ(titled.Result().size(), 1u);
    EXPECT_EQ(titled.Result()[0].name, "plasmide de travail ");
    EXPECT_EQ(titled.Result()[0].description, "plasmide de travail numero 2");
    EXPECT_EQ(titled.Result()[0].residues, "ACGT");
}

TEST(SequenceEntry, WhatWasTypedLastNamesTheFirstSequence) {
    // "Vérifier" wrote ">Sans Nom"; a title typed in the field afterwards
    // names the sequence, and the rewrite carries it.
    TSequenceEntry entry = Entry("acgt\n");
    entry.Check();
    EXPECT_EQ(entry.text, ">Sans Nom\nACGT\n");
    entry.firstTitle = "plasmide pUC";
    entry.FirstTitleTyped();
    entry.Check();
    ASSERT_EQ(entry.Result().size(), 1u);
    EXPECT_EQ(entry.Result()[0].name, "plasmide pUC");
    EXPECT_EQ(entry.text, ">plasmide pUC\nACGT\n");

    // A title line typed after the field wins, and fills the field.
    entry.text = ">autre titre\nacgt\n";
    entry.TextTyped();
    entry.Parse();
    EXPECT_EQ(entry.Result()[0].name, "autre titre");
    EXPECT_EQ(entry.firstTitle, "autre titre");

    // An emptied field leaves the text's title line in charge.
    entry.firstTitle.clear();
    entry.FirstTitleTyped();
    entry.Parse();
    EXPECT_EQ(entry.Result()[0].name, "autre titre");
}

TEST(SequenceEntry, SeveralProteinsKeepOnlyTheTwentyAminoAcids) {
    TSequenceEntry entry =
        Entry(">un\r\nmkBJOUXZ w\r\n\r\n>deux\r\nacdefghiklmnpqrstvwy 123 *-\r\n", SequenceType::Protein);
    entry.Check();
    ASSERT_EQ(entry.Result().size(), 2u);
    EXPECT_EQ(entry.Result()[0].residues, "MKW");
    EXPECT_EQ(entry.Result()[1].residues, "ACDEFGHIKLMNPQRSTVWY");
    for (const TSequenceGen& sequence : entry.Result())
        EXPECT_EQ(sequence.Type(), SequenceType::Protein);
    EXPECT_EQ(entry.CountLabel(), Fr("2 séquences"));
}

TEST(SequenceEntry, StrictAlphabetOfEachType) {
    const std::string line = "acgtun rykm-*. 12";
    EXPECT_EQ(StrictResidues(line, SequenceType::Dna5to3), "ACGT");
    EXPECT_EQ(StrictResidues(line, SequenceType::Dna3to5), "ACGT");
    EXPECT_EQ(StrictResidues(line, SequenceType::Rna), "ACGU");
    EXPECT_EQ(StrictResidues(line, SequenceType::Protein), "ACGTNRYKM");
}

TEST(SequenceEntry, LongResidueLinesAreRewrittenInLinesOfSixty) {
    TSequenceEntry entry = Entry(">long\n" + std::string(130, 'a'));
    entry.Check();
    EXPECT_EQ(entry.text,
              ">long\n" + std::string(60, 'A') + "\n" + std::string(60, 'A') + "\n" + std::string(10, 'A') + "\n");
    // A second check changes nothing more.
    const std::string once = entry.text;
    entry.Check();
    EXPECT_EQ(entry.text, once);
}

TEST(SequenceEntry, TitleWithoutResiduesStaysAnEmptyDnaSequence) {
    TSequenceEntry entry = Entry(">vide\n>pleine\nacgu\n", SequenceType::Rna);
    entry.Check();
    ASSERT_EQ(entry.Result().size(), 2u);
    EXPECT_EQ(entry.Result()[0].residues, "");
    EXPECT_EQ(entry.Result()[0].Type(), SequenceType::Dna5to3);
    EXPECT_EQ(entry.Result()[1].Type(), SequenceType::Rna);
    EXPECT_EQ(entry.text, ">vide\n>pleine\nACGU\n");
}

TEST(SequenceEntry, EmptyTextGivesNoSequence) {
    TSequenceEntry entry = Entry(">un\nACGT\n");
    entry.Check();
    ASSERT_EQ(entry.Result().size(), 1u);
    // Emptying the text must not leave the previous result for OK to append again.
    for (const std::string text : {"", "\n\n", "\r\n"}) {
        entry.text = text;
        entry.Check();
        EXPECT_TRUE(entry.Result().empty()) << text.size();
        EXPECT_EQ(entry.CountLabel(), Fr("0 séquence"));
        EXPECT_EQ(entry.text, "");
    }
}

TEST(SequenceEntry, CircularIsForDnaOnly) {
    TSequenceEntry entry = Entry(">p\nacgt\n");
    EXPECT_TRUE(entry.CircularShown());
    entry.SetCircular(true);
    entry.Parse();
    EXPECT_TRUE(entry.Result()[0].circular);

    entry.ChooseType(SequenceType::Protein);
    EXPECT_FALSE(entry.CircularShown());
    EXPECT_FALSE(entry.Circular());
    entry.SetCircular(true); // hidden: stays unchecked
    entry.Parse();
    EXPECT_FALSE(entry.Result()[0].circular);

    entry.ChooseType(SequenceType::Rna);
    EXPECT_FALSE(entry.Circular());
    entry.ChooseType(SequenceType::Dna3to5);
    EXPECT_TRUE(entry.CircularShown());
    EXPECT_FALSE(entry.Circular()); // shown again, unchecked
}

TEST(SequenceEntry, EnteredSequencesAreAppendedAfterTheRows) {
    TSequenceSet rows;
    TSequenceGen loaded;
    loaded.name = "charge";
    loaded.residues = "GGGG";
    rows.FillRow(0, loaded);

    TSequenceEntry entry = Entry(">un\nACGT\n>deux\nUUUU\n", SequenceType::Rna);
    entry.Parse();
    EXPECT_EQ(AppendEnteredSequences(rows, entry.Result()), 2);
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.Row(0).label, "charge");
    EXPECT_EQ(rows.Row(1).label, "un");
    EXPECT_EQ(rows.Row(2).label, "deux");
    EXPECT_EQ(rows.Sequence(2).residues, "UUUU");
    EXPECT_TRUE(rows.TypePresent(SequenceType::Rna));
    // RNA keeps no T; the dialog keeps its own copies.
    EXPECT_EQ(entry.Result()[0].residues, "ACG");
    EXPECT_EQ(rows.Sequence(1).residues, "ACG");
}
