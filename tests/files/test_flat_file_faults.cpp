// Damaged and surprising files of the field: each fault is shown on the
// real file it was met in (Biopython's and EMBL's test entries, NCBI
// NC_005816 and AE017046 cut to a few features, with one damage each), so
// that no feature, residue or entry is lost without a word.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/encoding.h"
#include "files/feature_location.h"
#include "files/reading.h"
#include "files/sequence_reader.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::TestDataDir;

struct Read {
    SequenceReadResult result;
    std::vector<TSequenceGen> records;
};

Read ReadFixture(const std::string& name) {
    Read read;
    read.result = ReadSequenceFile(TestDataDir() / "files" / name, 0, read.records);
    return read;
}

bool AnyWarningHas(const SequenceReadResult& result, const std::string& text) {
    for (const std::string& warning : result.warnings)
        if (warning.find(text) != std::string::npos) return true;
    return false;
}

std::string Qualifier(const TAnnotation& annotation, const std::string& name) {
    for (const TQualifier& qualifier : annotation.qualifiers)
        if (qualifier.name == name) return qualifier.value;
    return "(absent)";
}

std::string AllWarnings(const SequenceReadResult& result) {
    std::string all;
    for (const std::string& warning : result.warnings)
        all += warning + "\n";
    return all;
}

// qualifier_escaping_read.gb (Biopython): doubled quotes are one quote and
// end nothing; a value whose closing quote is doubled by mistake runs to
// the next feature, said so; the features after it stay.
TEST(FlatFileFaults, DoubledQuotesKeepEveryFeature) {
    const Read read = ReadFixture("qualifier_escaping_read.gb");
    ASSERT_TRUE(read.result.Ok()) << read.result.text;
    ASSERT_EQ(read.records.size(), 1u);
    const TSequenceGen& entry = read.records[0];
    ASSERT_EQ(entry.header.sources.size(), 1u);
    EXPECT_EQ(Qualifier(entry.header.sources[0], "note"), "\"This\" is \"already\" \"escaped\"");
    ASSERT_EQ(entry.annotations.size(), 3u) << AllWarnings(read.result);
    EXPECT_EQ(entry.annotations[0].featureType, "Protein");
    EXPECT_EQ(Qualifier(entry.annotations[0], "note"), "One missing \"quotation mark\" here");
    EXPECT_EQ(Qualifier(entry.annotations[1], "note"), "End not properly \"escaped\"");
    EXPECT_EQ(Qualifier(entry.annotations[2], "note"), "\"Start\" not properly escaped");
    EXPECT_EQ(Qualifier(entry.annotations[2], "region_name"), "Interferon alpha/beta domain");
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("ligne 29 : guillemet fermant manquant dans /note")));
    // Its last feature lies far beyond the 182 residues: refused, and said.
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("ligne 34 : élément misc_feature ignoré")));
}

// NC_005816 cut to eight features, with three damages: a /product without
// its closing quote (line 69), a stray line at column 0 inside the features
// (line 98) and one inside ORIGIN (line 181).
TEST(FlatFileFaults, DamageInsideAGenBankEntryIsPassedOverAndNamed) {
    const Read read = ReadFixture("nc_005816_damaged.gb");
    ASSERT_TRUE(read.result.Ok()) << read.result.text;
    ASSERT_EQ(read.records.size(), 1u);
    const TSequenceGen& entry = read.records[0];
    EXPECT_EQ(entry.annotations.size(), 8u) << AllWarnings(read.result);
    EXPECT_EQ(Qualifier(entry.annotations[2], "product"), "putative transposase");
    EXPECT_EQ(Qualifier(entry.annotations[2], "protein_id"), "NP_995567.1");
    EXPECT_EQ(entry.residues.size(), 9609u) << "the garbage line's letters are no residues";
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("ligne 69 : guillemet fermant manquant dans /product")));
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("ligne 98 : ligne ignorée dans les éléments")));
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("ligne 181 : ligne ignorée")));
    EXPECT_EQ(read.result.warnings.size(), 3u) << AllWarnings(read.result);
}

// AE017046 (EMBL) cut to five features: a feature-table line of blanks
// (what the fuzzer's crash held, line 66) is nothing; two stray lines in the
// sequence (157 at column 0, 187 with punctuation) add no letter.
TEST(FlatFileFaults, DamageInsideAnEmblEntryIsPassedOverAndNamed) {
    const Read read = ReadFixture("ae017046_damaged.embl");
    ASSERT_TRUE(read.result.Ok()) << read.result.text;
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].annotations.size(), 5u);
    EXPECT_EQ(read.records[0].residues.size(), 9609u);
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("ligne 157 : ligne ignorée")));
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("ligne 187 : ligne ignorée")));
    EXPECT_EQ(read.result.warnings.size(), 2u) << AllWarnings(read.result);
}

// gbvrl1_start.seq: a GenBank release file opens with lines about the
// release; its entries are found past them, whatever the extension.
TEST(FlatFileFaults, AReleaseFileIsReadFromItsFirstEntry) {
    const Read read = ReadFixture("gbvrl1_start.seq");
    ASSERT_TRUE(read.result.Ok()) << read.result.text;
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[0].name, "AB000048");
    EXPECT_EQ(read.records[0].residues.size(), 2007u);
    EXPECT_EQ(read.records[0].Type(), SequenceType::Dna5to3);
}

// one_of.gb (Biopython): "one-of(1888,1901)..2200" starts at its first position.
TEST(FlatFileFaults, OneOfTakesTheFirstPosition) {
    const Read read = ReadFixture("one_of.gb");
    ASSERT_TRUE(read.result.Ok()) << read.result.text;
    ASSERT_EQ(read.records.size(), 1u);
    const auto& annotations = read.records[0].annotations;
    const auto utr = std::find_if(annotations.begin(), annotations.end(),
                                  [](const TAnnotation& a) { return a.featureType == "5'UTR"; });
    ASSERT_NE(utr, annotations.end()) << AllWarnings(read.result);
    EXPECT_EQ(utr->first, 1888);
    EXPECT_EQ(utr->last, 2200);
    EXPECT_EQ(utr->location, "one-of(1888,1901)..2200");
    EXPECT_TRUE(read.result.warnings.empty()) << AllWarnings(read.result);
}

// NC_000932's rps12 (Arabidopsis chloroplast, 154,478 bp): its trans-spliced
// parts lie apart and never run across the origin.
TEST(FlatFileFaults, ATransSplicedFeatureDoesNotWrapRoundTheOrigin) {
    const char* location = "complement(join(97999..98793,69611..69724))";
    const FeatureLocationResult spliced = ParseFeatureLocation(location, 154478, true, true, true);
    ASSERT_TRUE(spliced.span);
    EXPECT_EQ(spliced.span->first, 69611);
    EXPECT_EQ(spliced.span->last, 98793);
    EXPECT_EQ(spliced.span->strand, FeatureStrand::Reverse);
    EXPECT_EQ(spliced.parts.size(), 2u);
    // Without the qualifier, the same parts on a ring join across the origin.
    const FeatureLocationResult wrapped = ParseFeatureLocation(location, 154478, true, true, false);
    ASSERT_TRUE(wrapped.span);
    EXPECT_GT(wrapped.span->first, wrapped.span->last);
}

// A README renamed .fasta, and a table of proteins (NC_005816.tsv), have no
// title line: each says what it looks like instead of loading in silence.
TEST(TextThatIsNoSequenceFile, ProseAndTablesAreSaidSo) {
    const Read prose = ReadFixture("readme.fasta");
    EXPECT_TRUE(AnyWarningHas(prose.result, Fr("readme.fasta : ce fichier n'a pas de ligne de titre et se lit comme "
                                               "du texte")))
        << AllWarnings(prose.result);
    const Read table = ReadFixture("nc_005816.tsv");
    EXPECT_TRUE(AnyWarningHas(table.result, Fr("c'est un tableau, pas un fichier de séquences")))
        << AllWarnings(table.result);
    // Sequence files without title say nothing.
    for (const char* quiet :
         {"ACGTACGTAC GTACGTACGT\nACGTTT\n", "       1 acgtacgtac gtacgtacgt\n      21 acgtacgtac gtacgtacgt\n",
          "MKVLAAGIVG LLLAAGCSSS\nKEEKKPAEEK\n"}) {
        const test::ReadOutcome read = test::ReadText(quiet, "x.txt");
        EXPECT_TRUE(read.result.Ok()) << quiet;
        EXPECT_TRUE(read.result.warnings.empty()) << quiet;
    }
}

TEST(TextThatIsNoSequenceFile, ARecordMostlyOfOtherCharactersIsSaidSo) {
    const test::ReadOutcome read = test::ReadText(">ok\nACGTACGTAC\n>bad\n12\t0.45\t1998-03-01\tAC\n", "mix.fasta");
    ASSERT_TRUE(read.result.Ok());
    ASSERT_EQ(read.result.warnings.size(), 1u);
    EXPECT_EQ(read.result.warnings[0], Fr("mix.fasta, ligne 3 : « bad » : 13 caractères sur 15 ne sont pas des "
                                          "résidus et ont été ignorés"));
}

TEST(TextThatIsNoSequenceFile, AnEmptyFileHasNoSequence) {
    const test::ReadOutcome read = test::ReadText("", "vide.fasta");
    EXPECT_EQ(read.result.reason, SequenceReadReason::NoSequence);
    EXPECT_EQ(read.result.text, Fr("Aucune séquence dans le fichier vide.fasta"));
}

} // namespace
} // namespace tavorix
