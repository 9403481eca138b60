/*
 * Tests the sequence reader on small texts passed to test::ReadText, checking each record's name,
 * residues, type, circular flag, genetic code and description. Cases cover FASTA titles and the
 * edited layout, where comment lines carry a banner, a "Type" line, a "Dec" line and markers such
 * as <ADN>, <Circ> or <Nom:...>; residue lines follow a lone ";", and ";-" lines separate records.
 * A file name is passed when the extension decides the type or layout. FilterResidue and
 * ExtensionTypeCode are also tested on their own.
 */
#include <gtest/gtest.h>

#include "reading.h"

using namespace tavorix;
using tavorix::test::ReadText;

TEST(SequenceReader, FastaRecordsKeepTheFirstGuessedType) {
    // Record two reads AC, GT, nothing from EF and ACG from acgu: seven letters, with lower case
    // raised. The blank line and the missing final line end change nothing.
    const auto read = ReadText(">one\nACGTACGT\nACGT\n\n>two\nAC\nGT\nEF\nacgu");
    ASSERT_TRUE(read.result.Ok()) << read.result.text;
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].name, "one");
    EXPECT_EQ(read.records[0].residues, "ACGTACGTACGT");
    EXPECT_EQ(read.records[0].Type(), SequenceType::Dna5to3);
    // Filtered as DNA: E, F and U are no DNA letters.
    EXPECT_EQ(read.records[1].residues, "ACGTACG");
    EXPECT_EQ(read.records[1].Type(), SequenceType::Dna5to3);
}

TEST(SequenceReader, FilterKeepsLettersOfTheOpenTypeThenGuesses) {
    // '-' and '*' are dropped, leaving eight letters that include U, so the guess is RNA.
    const auto read = ReadText(">r\nacgu-acgu*\n");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].residues, "ACGUACGU");
    EXPECT_EQ(read.records[0].Type(), SequenceType::Rna);
}

TEST(SequenceReader, OwnProteinFilesDropLettersThatAreNoAminoAcid) {
    // The extension matches whatever its case. "ABJOUXZ MK" keeps only A, M and K, and ACGT in the
    // second record is still read as protein.
    const auto read = ReadText(">p\nABJOUXZ MK\n>q\nACGT\n", "liste.PRO");
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].residues, "AMK");
    EXPECT_EQ(read.records[0].Type(), SequenceType::Protein);
    EXPECT_EQ(read.records[1].Type(), SequenceType::Protein);
}

TEST(SequenceReader, ExtensionFixesTheTypeOfEveryRecord) {
    EXPECT_EQ(ExtensionTypeCode("a.adn"), 1);
    // Only the extension of the file's own name counts; the dot in "dir.x" is ignored.
    EXPECT_EQ(ExtensionTypeCode("dir.x/a.ARN"), 3);
    EXPECT_EQ(ExtensionTypeCode("a.Pro"), 4);
    EXPECT_EQ(ExtensionTypeCode("a.edi"), 0);
    EXPECT_EQ(ExtensionTypeCode("a.fasta"), -1);
    EXPECT_EQ(ExtensionTypeCode("README"), -1);
    const auto read = ReadText(">r\nACGUT\n", "brin.arn");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].residues, "ACGU");
    EXPECT_EQ(read.records[0].Type(), SequenceType::Rna);
}

TEST(SequenceReader, EditedFileRecordsEachTakeTheirOwnTypeAndFlags) {
    // The literal is split after \xE9 because a hex escape takes every hex digit that follows, and
    // 'd' is one.
    const std::string text =
        "; Fichier \xE9"
        "dit\xE9 par le logiciel Tavorix\r\n; plasmide\r\n; Type 1\r\n; Dec  0\r\n"
        "; un plasmide <Circ> <ADN> <Nom:pUC 19>\r\n;\r\n ACGTAC\r\n GG\r\n;-\r\n"
        ";-\r\n; messager\r\n; Type 2\r\n; Dec  0\r\n; ligne <MitM> <ARN> <Nom:ARNm>\r\n;\r\n ACGU\r\n;-\r\n";
    const auto read = ReadText(text, "deux.edi");
    ASSERT_TRUE(read.result.Ok()) << read.result.text;
    ASSERT_EQ(read.records.size(), 2u);
    const TSequenceGen& first = read.records[0];
    EXPECT_EQ(first.name, "pUC 19");
    EXPECT_EQ(first.Type(), SequenceType::Dna5to3);
    EXPECT_TRUE(first.circular);
    EXPECT_EQ(first.geneticCode, GeneticCode::Universal);
    EXPECT_EQ(first.residues, "ACGTACGG");
    // The banner, the name and the type lines the writer adds are no description.
    EXPECT_EQ(first.description, "un plasmide");
    const TSequenceGen& second = read.records[1];
    EXPECT_EQ(second.name, "ARNm");
    EXPECT_EQ(second.Type(), SequenceType::Rna);
    EXPECT_FALSE(second.circular);
    EXPECT_EQ(second.geneticCode, GeneticCode::Mitochondrial);
    EXPECT_EQ(second.residues, "ACGU");
    // Markers are taken out of the line, leaving "ligne" as the description; <MitM> gives the
    // mitochondrial code.
    EXPECT_EQ(second.description, "ligne");
}

TEST(SequenceReader, OnlyThisProgramsBannerOpensItsOwnHeader) {
    // Saved through a modern editor: the banner in UTF-8.
    auto read = ReadText("; Fichier \xC3\xA9"
                         "dit\xC3\xA9 par le logiciel Tavorix\n; nom\n; Type 2\n; Dec  0\n; note <Nom:nom>\n;\n ACGU\n",
                         "a.edi");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].description, "note");
    EXPECT_EQ(read.records[0].Type(), SequenceType::Rna);
    // Another program's file with the same layout reads as before: the name
    // and type lines stay in the description.
    read = ReadText("; Fichier d'un autre logiciel\n; nom\n; Type 2\n; note\n ACGU\n", "a.edi");
    ASSERT_EQ(read.records.size(), 1u);
    // Comment lines lose their ';' and the blank after it, and are joined with \r\n even though
    // the file used \n.
    EXPECT_EQ(read.records[0].description, "Fichier d'un autre logiciel\r\nnom\r\nType 2\r\nnote");
}

TEST(SequenceReader, TypeLineAndLaterMarkersSetTheType) {
    // ";titre" needs no blank after ';'. "TYPE 3" is matched whatever its case and gives protein,
    // and the type line leaves the description.
    auto read = ReadText(";titre\n; TYPE 3\n; note\nMKV\n");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].Type(), SequenceType::Protein);
    EXPECT_EQ(read.records[0].description, "titre\r\nnote");
    // A marker overrides the type line.
    read = ReadText(";titre\n; type 3\n; <ADN3>\nACGT\n");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].Type(), SequenceType::Dna3to5);
}

TEST(SequenceReader, AnageneBannerIsSkipped) {
    // The Latin-1 banner line is passed over, so the next comment line gives both the name and the
    // description.
    const auto read = ReadText("; Fichier Anag\xE8ne\n; vrai titre\nACGT\n", "a.edi");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].name, "vrai titre");
    EXPECT_EQ(read.records[0].description, "vrai titre");
}

TEST(SequenceReader, TitleNamingTheProgramIsNoBannerWhenResiduesFollow) {
    const auto read = ReadText(">pax6 Tavorine\nACGT\n>clone export\xE9 d'Anag\xE8ne\nGGCC\n");
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].name, "pax6 Tavorine");
    EXPECT_EQ(read.records[0].residues, "ACGT");
    EXPECT_EQ(read.records[1].description, "clone export\xE9 d'Anag\xE8ne");
    EXPECT_EQ(read.records[1].residues, "GGCC");
}

TEST(SequenceReader, LongTitleNamesWithItsFirst25Characters) {
    // The title has 52 characters: the name keeps "Balaenoptera physalus mit", and the description
    // keeps the whole title.
    const std::string title = "Balaenoptera physalus mitochondrion, complete genome";
    const auto read = ReadText(">" + title + "\nACGT\n");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].name, title.substr(0, 25));
    EXPECT_EQ(read.records[0].description, title);
}

TEST(SequenceReader, UntitledRecordsAreNumbered) {
    const auto read = ReadText(">\nACGT\n>\nACGT\n");
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].name, "Seq 0");
    EXPECT_EQ(read.records[1].name, "Seq 0"); // the row of the record before it
}

// A record without residues (an empty sequence saved from the entry dialog)
// must not hide the records after it.
TEST(SequenceReader, RecordWithoutResiduesIsPassedOver) {
    // Neither "vide", followed by an empty line, nor "c", at the very end, has a residue, so two
    // records remain.
    const auto read = ReadText(">a\nACGT\n>vide\n\n>b\nGGCC\n>c\n", "trois.fasta");
    ASSERT_TRUE(read.result.Ok());
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].name, "a");
    EXPECT_EQ(read.records[1].name, "b");
    EXPECT_EQ(read.records[1].residues, "GGCC");

    // The same case in an edited file: the middle record's residue line holds a single blank.
    const std::string edited = "; banner\n; a\n; Type 1\n; Dec  0\n; <ADN> <Nom:a>\n;\n ACGT\n;-\n"
                               ";-\n; vide\n; Type 1\n; Dec  0\n; <ADN> <Nom:vide>\n;\n \n;-\n"
                               ";-\n; b\n; Type 1\n; Dec  0\n; <ADN> <Nom:b>\n;\n GGCC\n;-\n";
    const auto again = ReadText(edited, "x.edi");
    ASSERT_EQ(again.records.size(), 2u);
    EXPECT_EQ(again.records[1].name, "b");
}

TEST(SequenceReader, TitleRightAfterATitleStartsTheNextRecord) {
    // ">a" has no residues, so ">b" takes its place instead of an empty record being added.
    const auto read = ReadText(">a\n>b\nACGT\n");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].name, "b");
    EXPECT_EQ(read.records[0].residues, "ACGT");
}

TEST(SequenceReader, FirstLineThatIsNoTitleGivesWayToTheFileName) {
    // The first line is taken as the header whatever it holds, so its letters are lost. With no
    // title, the file name names the record.
    const auto read = ReadText("ACGTACGT\nGGGG\n", "brut.seq");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].name, "brut.seq");
    EXPECT_EQ(read.records[0].residues, "GGGG");
}

TEST(SequenceReader, ByteOrderMarkDoesNotHideTheTitle) {
    // The UTF-8 byte-order mark is skipped, so '>' is still seen as the first character.
    const auto read = ReadText("\xEF\xBB\xBF>titre\nACGT\n");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].name, "titre");
}

TEST(SequenceReader, NameMarkerWithoutItsEndTakesTheRest) {
    // With no closing '>', the name runs to the line end; the text before the marker, trailing
    // blank included, stays as the description.
    const auto read = ReadText(">x <Nom:coupe\nACGT\n");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].name, "coupe");
    EXPECT_EQ(read.records[0].description, "x ");
}

TEST(SequenceReader, ShortCommentLinesAreNoDecLine) {
    // The lone ';' adds nothing, and "; Dec" without a number is still passed over. ";D" is too
    // short to be a Dec line, so it stays.
    const auto read = ReadText(";t\n;\n;D\n; Dec\nACGT\n");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].description, "t\r\nD");
}

TEST(SequenceReader, FilterResidueFollowsTheAlphabets) {
    // Rejected characters come back as '\0'. The second argument takes the values
    // ExtensionTypeCode gives .adn (1), .arn (3) and .pro (4). With these arguments, DNA refuses U
    // and Z, RNA refuses T, protein refuses B, and '-' is refused.
    EXPECT_EQ(FilterResidue('Y', 0, SequenceType::Dna5to3), 'Y');
    EXPECT_EQ(FilterResidue('Z', 0, SequenceType::Dna5to3), '\0');
    EXPECT_EQ(FilterResidue('U', 1, SequenceType::Dna5to3), '\0');
    EXPECT_EQ(FilterResidue('W', 2, SequenceType::Dna3to5), 'W');
    EXPECT_EQ(FilterResidue('U', 3, SequenceType::Rna), 'U');
    EXPECT_EQ(FilterResidue('T', 3, SequenceType::Rna), '\0');
    EXPECT_EQ(FilterResidue('E', 4, SequenceType::Protein), 'E');
    EXPECT_EQ(FilterResidue('B', 4, SequenceType::Protein), '\0');
    EXPECT_EQ(FilterResidue('-', 0, SequenceType::Dna5to3), '\0');
}
