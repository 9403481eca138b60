// GenBank and EMBL flat files: locations reduced to one stretch, damaged
// entries that keep everything else, which files are read as flat files,
// and GenBank written back. (Reading real files is compared with Biopython
// by tests/cli/flat_files_biopython.py.)
#include <gtest/gtest.h>

#include <sstream>

#include "core/encoding.h"
#include "files/feature_location.h"
#include "files/flat_file_reader.h"
#include "files/genbank_writer.h"
#include "files/reading.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::ReadText;

// One row of the location table: the text, the molecule's length, topology and kind, then the
// stretch expected. When first is 0 a refusal is expected, and last and strand are not looked at.
struct LocationCase {
    const char* text;
    std::int64_t length;
    bool circular;
    bool nucleic;
    std::int32_t first; // 0: the location is refused
    std::int32_t last;
    FeatureStrand strand;
};

class FeatureLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(FeatureLocation, IsReducedToOneStretch) {
    const LocationCase& c = GetParam();
    const FeatureLocationResult result = ParseFeatureLocation(c.text, c.length, c.circular, c.nucleic);
    // A refusal must leave span empty and still explain itself in text. The test returns here
    // because there is no stretch to compare.
    if (c.first == 0) {
        EXPECT_FALSE(result.span) << c.text;
        EXPECT_FALSE(result.text.empty()) << c.text;
        return;
    }
    // ASSERT rather than EXPECT, because the lines below dereference span. The parser's text is
    // printed to show why it refused.
    ASSERT_TRUE(result.span) << c.text << ": " << result.text;
    EXPECT_EQ(result.span->first, c.first) << c.text;
    EXPECT_EQ(result.span->last, c.last) << c.text;
    EXPECT_EQ(result.span->strand, c.strand) << c.text;
}

constexpr auto F = FeatureStrand::Forward;
constexpr auto R = FeatureStrand::Reverse;
constexpr auto N = FeatureStrand::None;

INSTANTIATE_TEST_SUITE_P(
    Cases, FeatureLocation,
    testing::Values(
        LocationCase{"12..80", 300, false, true, 12, 80, F},
        LocationCase{"complement(12..80)", 300, false, true, 12, 80, R},
        LocationCase{"<1..>200", 300, false, true, 1, 200, F}, LocationCase{"100", 300, false, true, 100, 100, F},
        LocationCase{"12^13", 300, false, true, 12, 13, F},
        // A join runs from its lowest to its highest position.
        LocationCase{"join(30..40,12..20)", 300, false, true, 12, 40, F},
        LocationCase{"join(1..10,complement(20..30))", 300, false, true, 1, 30, N},
        LocationCase{" join(1..10,\n  20..30)", 300, false, true, 1, 30, F},
        LocationCase{"order(10,20,30)", 80, false, false, 10, 30, N},
        // Across the origin of a circular molecule, in both ways of writing the reverse strand.
        LocationCase{"join(280..300,1..8)", 300, true, true, 280, 8, F},
        LocationCase{"complement(join(290..300,1..5))", 300, true, true, 290, 5, R},
        LocationCase{"join(complement(1..5),complement(290..300))", 300, true, true, 290, 5, R},
        LocationCase{"280..8", 300, true, true, 280, 8, F},
        // The same on a linear molecule is no crossing.
        LocationCase{"join(280..300,1..8)", 300, false, true, 1, 300, F},
        LocationCase{"280..8", 300, false, true, 0, 0, F},
        // A frameshift steps back a little, yet within the previous part: no crossing.
        LocationCase{"join(1..105,104..200)", 300, true, true, 1, 200, F},
        // Parts on other entries are passed over.
        LocationCase{"join(J00194.1:100..202,1..50)", 300, false, true, 1, 50, F},
        LocationCase{"J00194.1:100..202", 300, false, true, 0, 0, F},
        LocationCase{"join(1..10", 300, false, true, 0, 0, F}, LocationCase{"1..500", 300, false, true, 0, 0, F},
        LocationCase{"0..5", 300, false, true, 0, 0, F}, LocationCase{"abc", 300, false, true, 0, 0, F},
        LocationCase{"1..99999999999999", 300, false, true, 0, 0, F}, LocationCase{"", 300, false, true, 0, 0, F}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Each refused text has its own reason, and the valid 12..80 reports Read. In every case Ok() must
// agree with whether a span came out, so callers may test either.
TEST(FeatureLocation, RefusalSaysWhy) {
    const std::pair<const char*, FeatureLocationReason> cases[] = {
        {"12..80", FeatureLocationReason::Read},
        {"join(1..10", FeatureLocationReason::NotALocation},
        {"abc", FeatureLocationReason::NotALocation},
        {"J00194.1:100..202", FeatureLocationReason::OtherEntry},
        {"1..500", FeatureLocationReason::OutsideSequence},
        {"0..5", FeatureLocationReason::OutsideSequence},
    };
    // All cases use 300 linear nucleic bases. 1..500 ends past them and 0..5 starts before
    // position 1, and both give OutsideSequence rather than NotALocation.
    for (const auto& [text, reason] : cases) {
        const FeatureLocationResult result = ParseFeatureLocation(text, 300, false, true);
        EXPECT_EQ(result.reason, reason) << text;
        EXPECT_EQ(result.Ok(), result.span.has_value()) << text;
    }
}

// 100,000 unclosed complement( openings wrap 1..5. Beyond yielding no span, the call must return
// at all. A parser that recursed once per level would bring down the whole run here instead of
// failing one check.
TEST(FeatureLocation, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "complement(";
    text += "1..5";
    EXPECT_FALSE(ParseFeatureLocation(text, 10, false, true).span);
}

// One GenBank entry of 20 bases with the given feature lines.
std::string GenBankEntry(const std::string& name, const std::string& features, const std::string& tail = "//\n") {
    // Three header lines (LOCUS, DEFINITION, FEATURES), then the given feature lines, ORIGIN, one
    // line of 20 residues and the tail. An empty tail leaves the entry without its //.
    return "LOCUS       " + name +
           "                 20 bp    DNA     linear   SYN 18-JAN-2024\n"
           "DEFINITION  Entry " +
           name +
           ".\n"
           "FEATURES             Location/Qualifiers\n" +
           features + "ORIGIN\n        1 acgtacgtac gtacgtacgt\n" + tail;
}

// A substring match, so a test may give only part of a message. An empty warning list gives false.
bool AnyWarningHas(const SequenceReadResult& result, const std::string& text) {
    for (const std::string& warning : result.warnings)
        if (warning.find(text) != std::string::npos) return true;
    return false;
}

TEST(DamagedFlatFile, NamesEachProblemByLineAndKeepsEverythingElse) {
    const std::string text = GenBankEntry("ONE",
                                          "     gene            2..6\n"             // line 4
                                          "                     /gene=\"good\"\n"   // line 5
                                          "     CDS             join(1..4\n"        // line 6: no closing parenthesis
                                          "     misc_feature    15..40\n"           // line 7: beyond the end
                                          "     misc_feature    complement(8..9)\n" // line 8
                                          "                     /note=\"kept\"\n") +
                             // No "//": the next LOCUS (line 19) ends the entry of line 13.
                             GenBankEntry("TWO", "     gene            1..3\n", "") +
                             // The file stops inside the third entry's residues.
                             "LOCUS       THREE                 20 bp    DNA     linear   SYN 18-JAN-2024\n"
                             "ORIGIN\n        1 acgtacgtac\n";
    const auto read = ReadText(text, "abime.gb");
    ASSERT_TRUE(read.result.Ok()) << read.result.text;
    ASSERT_EQ(read.records.size(), 3u);
    ASSERT_EQ(read.records[0].annotations.size(), 2u);
    EXPECT_EQ(read.records[0].annotations[0].label, "good");
    EXPECT_EQ(read.records[0].annotations[1].label, "kept");
    EXPECT_EQ(read.records[1].annotations.size(), 1u);
    // THREE's ten residues are kept even though the text stops inside them, and the lowercase
    // input comes back in upper case.
    EXPECT_EQ(read.records[2].residues, "ACGTACGTAC");
    EXPECT_TRUE(AnyWarningHas(read.result, "abime.gb, ligne 6 : " + Fr("élément CDS ignoré")));
    EXPECT_TRUE(AnyWarningHas(read.result, "abime.gb, ligne 7 : " + Fr("élément misc_feature ignoré")));
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("ligne 13 : l'entrée TWO n'a pas de fin « // »")));
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("ligne 19 : l'entrée THREE annonce 20 résidus mais en contient 10")));
    EXPECT_EQ(read.result.warnings.size(), 5u); // THREE also lost its "//"
}

// EMPTY announces 0 bp and has no ORIGIN. It gives no record, only a warning pointing at its LOCUS
// line, and FULL becomes the sole record.
TEST(DamagedFlatFile, AnEntryWithoutResiduesIsPassedOverAndSaidSo) {
    const std::string text =
        "LOCUS       EMPTY  0 bp DNA linear\nFEATURES             Location/Qualifiers\n//\n" + GenBankEntry("FULL", "");
    const auto read = ReadText(text, "vide.gbk");
    ASSERT_TRUE(read.result.Ok());
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].name, "FULL");
    EXPECT_TRUE(AnyWarningHas(read.result, Fr("vide.gbk, ligne 1 : l'entrée EMPTY ne contient aucun résidu")));
    // Nothing readable at all: no sequence, and still the reason.
    const auto none = ReadText("LOCUS       EMPTY\n//\n", "vide.gb");
    EXPECT_EQ(none.result.reason, SequenceReadReason::NoSequence);
    EXPECT_EQ(none.result.warnings.size(), 1u);
}

// Each of the 100 features at 99..120 lies past the 20 residues and is refused. Twenty warnings
// are listed one by one, and a last one sums the other 100 minus 20 = 80, giving 21 in all.
TEST(DamagedFlatFile, AFloodOfProblemsIsSummed) {
    std::string features;
    for (int i = 0; i < 100; ++i)
        features += "     misc_feature    99..120\n";
    const auto read = ReadText(GenBankEntry("MANY", features), "f.gb");
    ASSERT_EQ(read.records.size(), 1u);
    ASSERT_EQ(read.result.warnings.size(), 21u);
    EXPECT_EQ(read.result.warnings.back(), Fr("... et 80 autres problèmes"));
}

struct FormatCase {
    const char* text;
    const char* name;
    FlatFormat format;
};

class FlatFormatDetection : public testing::TestWithParam<FormatCase> {};

// Detection only looks. A tellg of 0 shows it returned the stream to its start, so whatever reads
// the stream next still sees the first line.
TEST_P(FlatFormatDetection, ComesFromTheFirstLineThenTheExtension) {
    std::istringstream in(GetParam().text);
    EXPECT_EQ(DetectFlatFormat(in, GetParam().name), GetParam().format);
    EXPECT_EQ(in.tellg(), 0); // the stream is left at its start
}

// Blank and CR LF lines are skipped before the first line is judged. A first line starting with >
// or ; gives None even under .gb or .embl. LOCUSX is not a LOCUS line. When no first line is
// recognised, the extension decides, whatever its letter case.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlatFormatDetection,
    testing::Values(FormatCase{"LOCUS       X 4 bp\n", "x.txt", FlatFormat::GenBank},
                    FormatCase{"\r\n  \n\nLOCUS       X 4 bp\n", "x", FlatFormat::GenBank},
                    FormatCase{"ID   X; SV 1;\n", "x.fasta", FlatFormat::Embl},
                    FormatCase{"GBBCT1.SEQ  Genetic Sequence Data Bank\n", "x.GBK", FlatFormat::GenBank},
                    FormatCase{"something\n", "x.Embl", FlatFormat::Embl},
                    FormatCase{"something\n", "x.gbff", FlatFormat::GenBank},
                    FormatCase{"something\n", "x.genbank", FlatFormat::GenBank},
                    FormatCase{">x\nACGT\n", "x.gb", FlatFormat::None},
                    FormatCase{"; x\nACGT\n", "x.embl", FlatFormat::None},
                    FormatCase{"LOCUSX\nACGT\n", "x.txt", FlatFormat::None}, FormatCase{"", "x.txt", FlatFormat::None}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The release header and the blank line before LOCUS are passed over without a warning. The
// description loses the DEFINITION's final period.
TEST(FlatFile, AReleaseHeaderBeforeTheFirstEntryIsPassedOver) {
    const auto read = ReadText("GBBCT1.SEQ          Genetic Sequence Data Bank\n\n" + GenBankEntry("ONE", ""), "r.gb");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].residues, "ACGTACGTACGTACGTACGT");
    EXPECT_EQ(read.records[0].description, "Entry ONE");
    EXPECT_TRUE(read.result.warnings.empty());
}

// The ID line makes P1 a protein. The count 5 ending its sequence line adds no residue, and mkvla
// comes back as MKVLA.
TEST(FlatFile, AnEmblProteinAndAnEntryWithoutNameAreRead) {
    const auto read = ReadText("ID   P1; SV 1; linear; protein; STD; HUM; 5 AA.\nSQ   Sequence 5 AA;\n"
                               "     mkvla                                                              5\n//\n"
                               "LOCUS       20 bp DNA circular\nORIGIN\n 1 acgt\n//\n",
                               "p.embl");
    ASSERT_EQ(read.records.size(), 1u); // an EMBL file holds EMBL entries only
    EXPECT_EQ(read.records[0].Type(), SequenceType::Protein);
    EXPECT_EQ(read.records[0].residues, "MKVLA");
    // This LOCUS line starts with the length, not a name, so the record takes the default name Seq
    // 0. The circular word still sets circular.
    const auto unnamed = ReadText("LOCUS       20 bp    DNA     circular\nORIGIN\n 1 acgt\n//\n", "u.gb");
    ASSERT_EQ(unnamed.records.size(), 1u);
    EXPECT_EQ(unnamed.records[0].name, "Seq 0");
    EXPECT_TRUE(unnamed.records[0].circular);
}

// The line beginning /a slash lies inside the still-open quoted /note, so it joins the value after
// a space instead of starting a qualifier. Each doubled quote reads as one, and the label comes
// from /note. /pseudo has no = and is kept with an empty value and the NoValue form.
TEST(FlatFile, QualifierValuesKeepTheirQuotesAndSlashesAcrossLines) {
    const auto read = ReadText(GenBankEntry("Q", "     misc_feature    1..5\n"
                                                 "                     /note=\"a \"\"quoted\"\" word and\n"
                                                 "                     /a slash\"\n"
                                                 "                     /pseudo\n"),
                               "q.gb");
    ASSERT_EQ(read.records.size(), 1u);
    ASSERT_EQ(read.records[0].annotations.size(), 1u);
    // The name is whole: only the own files cut it to 25 characters.
    const TAnnotation& feature = read.records[0].annotations[0];
    EXPECT_EQ(feature.label, "a \"quoted\" word and /a slash");
    ASSERT_EQ(feature.qualifiers.size(), 2u);
    EXPECT_EQ(feature.qualifiers[1], (TQualifier{"pseudo", "", QualifierForm::NoValue}));
}

// Describes an annotation (first, last, arrow), the sequence's current length, whether it is
// nucleic, and the feature-table text expected.
struct LocationWriteCase {
    std::int32_t first, last;
    ArrowKind arrow;
    std::int64_t length;
    bool nucleic;
    const char* location;
};

class AnnotationLocationText : public testing::TestWithParam<LocationWriteCase> {};

TEST_P(AnnotationLocationText, IsWhatAFeatureTableHolds) {
    TAnnotation annotation;
    annotation.first = GetParam().first;
    annotation.last = GetParam().last;
    annotation.arrow = static_cast<std::uint8_t>(GetParam().arrow);
    EXPECT_EQ(AnnotationLocation(annotation, GetParam().length, GetParam().nucleic), GetParam().location);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnotationLocationText,
                         testing::Values(LocationWriteCase{5, 10, ArrowKind::Forward, 20, true, "5..10"},
                                         LocationWriteCase{5, 5, ArrowKind::None, 20, true, "5"},
                                         LocationWriteCase{5, 10, ArrowKind::Backward, 20, true, "complement(5..10)"},
                                         LocationWriteCase{5, 10, ArrowKind::Backward, 20, false, "5..10"},
                                         LocationWriteCase{18, 3, ArrowKind::Forward, 20, true, "join(18..20,1..3)"},
                                         LocationWriteCase{20, 1, ArrowKind::Backward, 20, true,
                                                           "complement(join(20,1))"},
                                         // Edits shortened the sequence: what still exists is kept.
                                         LocationWriteCase{15, 30, ArrowKind::Forward, 20, true, "15..20"},
                                         LocationWriteCase{25, 30, ArrowKind::Forward, 20, true, ""}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Rows 0 and 2 are checked, row 1 is not. With the last argument true only checked rows are
// written, so no trace of non coche may appear. The text is then read back to check name,
// topology, description and the wrapping backward annotation.
TEST(GenBankWriter, WritesTheCheckedRowsAndReadsBackWithTheirAnnotations) {
    TSequenceSet set;
    TSequenceGen dna3;
    dna3.name = "brin trois";
    dna3.SetType(SequenceType::Dna3to5);
    dna3.residues = "AACCGGTT";
    dna3.circular = true;
    dna3.description = "deux\r\nlignes";
    TAnnotation made;
    made.label = "A_1";
    made.first = 7;
    made.last = 2;
    made.arrow = static_cast<std::uint8_t>(ArrowKind::Backward);
    dna3.AddAnnotation(made);
    TSequenceGen skipped;
    skipped.name = "non coche";
    skipped.residues = "ACGT";
    TSequenceGen protein;
    protein.name = "prot";
    protein.SetType(SequenceType::Protein);
    protein.residues = "MKV";
    set.FillRow(0, dna3).checked = true;
    set.FillRow(1, skipped);
    set.FillRow(2, protein).checked = true;

    std::ostringstream out;
    WriteGenBankStream(out, set, true);
    const std::string text = out.str();
    // The name's space becomes an underscore. The description's CR LF becomes one space with a
    // period added, and the lines checked here end in CR LF.
    EXPECT_NE(text.find("LOCUS       brin_trois                 8 bp    DNA     circular UNK "), std::string::npos);
    EXPECT_NE(text.find("DEFINITION  deux lignes.\r\n"), std::string::npos);
    // 7..2 on 8 circular bases wraps as 7..8 then 1..2, inside complement for the backward arrow.
    EXPECT_NE(text.find("     misc_feature    complement(join(7..8,1..2))\r\n"
                        "                     /label=\"A_1\"\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("LOCUS       prot                       3 aa            linear   UNK "), std::string::npos);
    EXPECT_EQ(text.find("non"), std::string::npos);

    const auto read = ReadText(text, "ecrit.gb");
    ASSERT_TRUE(read.result.Ok());
    EXPECT_TRUE(read.result.warnings.empty());
    ASSERT_EQ(read.records.size(), 2u);
    // DNA read 3'-5' is written as its 5'-3' strand, at the same positions.
    EXPECT_EQ(read.records[0].Type(), SequenceType::Dna5to3);
    // A 3'-5' DNA is written as its 5'-3' strand. It reads back as Dna5to3 with the residues of
    // Strand5to3(), while the annotation keeps 7, 2 and its arrow.
    EXPECT_EQ(read.records[0].residues, dna3.Strand5to3());
    EXPECT_TRUE(read.records[0].circular);
    EXPECT_EQ(read.records[0].description, "deux lignes");
    ASSERT_EQ(read.records[0].annotations.size(), 1u);
    const TAnnotation& back = read.records[0].annotations[0];
    EXPECT_EQ(back.label, "A_1");
    EXPECT_EQ(back.first, 7);
    EXPECT_EQ(back.last, 2);
    EXPECT_EQ(back.arrow, made.arrow);
    EXPECT_EQ(back.featureType, kDefaultFeatureKey);
    EXPECT_EQ(read.records[1].Type(), SequenceType::Protein);
    EXPECT_EQ(read.records[1].residues, "MKV");
}

// With true and no checked row the writer returns NothingToWrite and creates no file. With false
// the same unchecked row is written.
TEST(GenBankWriter, NoCheckedRowCreatesNoFile) {
    test::TempDir dir;
    TSequenceSet set;
    TSequenceGen sequence;
    sequence.residues = "ACGT";
    set.FillRow(0, sequence);
    const SequenceWriteResult result = WriteGenBankFile(dir / "rien.gb", set, true);
    EXPECT_EQ(result.reason, WriteReason::NothingToWrite);
    EXPECT_FALSE(std::filesystem::exists(dir / "rien.gb"));
    EXPECT_TRUE(WriteGenBankFile(dir / "tout.gb", set, false).Ok());
    EXPECT_TRUE(std::filesystem::exists(dir / "tout.gb"));
}

} // namespace
} // namespace tavorix
