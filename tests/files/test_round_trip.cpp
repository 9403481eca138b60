// Files written by the edited-file and FASTA writers read back to the same
// sequences.
#include <gtest/gtest.h>

#include "files/sequence_reader.h"
#include "files/sequence_writers.h"
#include "support/testsupport.h"

using namespace tavorix;
using tavorix::test::RandomDna;
using tavorix::test::TempDir;

namespace {

// Selects the writer for a case; only FastaPlain has its expectations rewritten by
// PlainFastaReading.
enum class Format { Edited, FastaExtended, FastaPlain };

// By default a sample is a linear 5'-3' DNA record under the universal code.
struct Sample {
    std::string name;
    SequenceType type = SequenceType::Dna5to3;
    bool circular = false;
    GeneticCode code = GeneticCode::Universal;
    std::string residues;
};

struct RoundTripCase {
    const char* label;
    Format format;
    std::vector<Sample> samples;
};

// LoadSequenceFile sees only the path, so the extension matches the format just written.
std::string FileName(Format format) { return format == Format::Edited ? "out.edi" : "out.fasta"; }

// What a plain FASTA file gives back: the header's name (blanks written "_",
// cut to 25 characters), linear, universal code, the type of the first record.
Sample PlainFastaReading(const Sample& sample, const std::string& writtenName, SequenceType firstType) {
    Sample expected = sample;
    // The cut comes before blanks become "_", so kLongName gives "Yersinia_pestis_plasmid_p", 25
    // characters.
    expected.name = writtenName.substr(0, 25);
    for (char& c : expected.name)
        if (c == ' ') c = '_';
    expected.circular = false;
    expected.code = GeneticCode::Universal;
    // Plain FASTA carries no type, so every record is expected with the first sample's type.
    expected.type = firstType;
    return expected;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, WrittenFilesReadBackTheSame) {
    const RoundTripCase& c = GetParam();
    TSequenceSet set;
    for (const Sample& sample : c.samples) {
        TSequenceGen s;
        s.name = sample.name;
        s.SetType(sample.type);
        s.circular = sample.circular;
        s.geneticCode = sample.code;
        s.residues = sample.residues;
        s.description = "une description";
        // FillRow at Count() appends a row. It is marked checked because only checked rows are
        // written, as UncheckedRowsBetweenRecords shows.
        set.FillRow(set.Count(), s).checked = true;
    }
    // These are the names the FASTA writer will put in the headers, taken before writing; only the
    // plain case compares against them.
    const std::vector<std::string> writtenNames = FastaWrittenNames(set);
    TempDir dir;
    const auto path = dir / FileName(c.format);
    const SequenceWriteResult written =
        c.format == Format::Edited
            ? WriteEditedFile(path, set)
            : WriteFastaFile(path, set, {true, c.format == Format::FastaExtended, ResidueChoice::Current});
    ASSERT_TRUE(written.Ok()) << written.text;

    TSequenceSet back;
    const SequenceReadResult read = LoadSequenceFile(path, false, back);
    ASSERT_TRUE(read.Ok()) << read.text;
    ASSERT_EQ(back.Count(), static_cast<int>(c.samples.size()));
    for (int i = 0; i < back.Count(); ++i) {
        Sample expected = c.samples[static_cast<std::size_t>(i)];
        if (c.format == Format::FastaPlain)
            expected = PlainFastaReading(expected, writtenNames[static_cast<std::size_t>(i)], c.samples[0].type);
        const TSequenceGen& s = back.Sequence(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(s.name, expected.name);
        EXPECT_EQ(s.Type(), expected.type);
        EXPECT_EQ(s.circular, expected.circular);
        EXPECT_EQ(s.geneticCode, expected.code);
        EXPECT_EQ(s.residues, expected.residues);
        // The row label must match the record's name.
        EXPECT_EQ(back.Row(i).label, expected.name);
        EXPECT_TRUE(back.TypePresent(expected.type));
        // The edited file's own header lines are no part of the description.
        if (c.format == Format::Edited) {
            EXPECT_EQ(s.description, "une description");
        }
    }
}

// Saving what was read, again and again, gives the same descriptions: the
// banner, name, type and "Dec" lines the writer adds are passed over when read.
TEST(EditedFileGenerations, DescriptionsStayAsTheyWere) {
    struct Example {
        const char* file;
        std::string description;
    };
    const Example examples[] = {
        {"pax6.fasta", "pax6 cDNA sequence"},
        {"pPCP1.edi", "NC_005816.1 Yersinia pestis biovar Microtus str. 91001 plasmid pPCP1, complete sequence"}};
    for (const Example& example : examples) {
        SCOPED_TRACE(example.file);
        TempDir dir;
        TSequenceSet set;
        ASSERT_TRUE(LoadSequenceFile(test::ExamplesDir() / example.file, false, set).Ok());
        // Each generation writes the set and loads the result back into the same set. A
        // description that picked up the writer's header lines would show by the second or third
        // file.
        for (const char* generation : {"a.edi", "b.edi", "c.edi"}) {
            // Checked is set before each write, since the row comes from the last load.
            set.Row(0).checked = true;
            ASSERT_TRUE(WriteEditedFile(dir / generation, set).Ok());
            ASSERT_TRUE(LoadSequenceFile(dir / generation, false, set).Ok());
            // After every load there is one row, so loading must replace the set's rows rather
            // than add to them.
            ASSERT_EQ(set.Count(), 1);
            EXPECT_EQ(set.Sequence(0).description, example.description) << generation;
        }
    }
}

// Unchecked rows leave extra ";-" lines between the records; each record
// still reads its own name, type and description.
TEST(EditedFileGenerations, UncheckedRowsBetweenRecords) {
    TSequenceSet set;
    for (const char* name : {"un", "deux", "trois", "quatre"}) {
        TSequenceGen s;
        s.name = name;
        s.description = std::string("note ") + name;
        s.residues = "ACGU";
        s.SetType(SequenceType::Rna);
        // Only "deux" and "quatre" are checked, so the file holds two records, with the gaps left
        // by "un" and "trois" around them.
        set.FillRow(set.Count(), s).checked = s.name == "deux" || s.name == "quatre";
    }
    TempDir dir;
    ASSERT_TRUE(WriteEditedFile(dir / "x.edi", set).Ok());
    TSequenceSet back;
    ASSERT_TRUE(LoadSequenceFile(dir / "x.edi", false, back).Ok());
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Sequence(0).name, "deux");
    EXPECT_EQ(back.Sequence(0).description, "note deux");
    EXPECT_EQ(back.Sequence(1).name, "quatre");
    EXPECT_EQ(back.Sequence(1).description, "note quatre");
    EXPECT_EQ(back.Sequence(1).Type(), SequenceType::Rna);
}

// This name is longer than 25 characters: edited and extended files must keep it whole, while
// plain FASTA cuts it.
const std::string kLongName = "Yersinia pestis plasmid pPCP1 complete sequence";

// One record of each type. adn3 also draws IUPAC ambiguity letters, which a 3'-5' DNA record must
// keep.
std::vector<Sample> MixedTypes() {
    return {{"adn", SequenceType::Dna5to3, false, GeneticCode::Universal, RandomDna(130, 1)},
            {"adn3", SequenceType::Dna3to5, false, GeneticCode::Universal, RandomDna(61, 2, "ACGTNRYKMSWBDHV")},
            {"arn", SequenceType::Rna, false, GeneticCode::Universal, RandomDna(59, 3, "ACGU")},
            {"prot", SequenceType::Protein, false, GeneticCode::Universal, RandomDna(200, 4, "ARDNCEQGHILKMFPSTWYV")}};
}

// Circular and mitochondrial flags, alone and together; plain FASTA expects both dropped.
std::vector<Sample> Flags() {
    return {{"plasmide", SequenceType::Dna5to3, true, GeneticCode::Universal, RandomDna(500, 5)},
            {"mito", SequenceType::Dna5to3, false, GeneticCode::Mitochondrial, RandomDna(240, 6)},
            {"les deux", SequenceType::Dna5to3, true, GeneticCode::Mitochondrial, RandomDna(60, 7)}};
}

// Three identical names: edited and extended files must give each "Seq 1" back exactly as written.
std::vector<Sample> Names() {
    return {{kLongName, SequenceType::Dna5to3, false, GeneticCode::Universal, "ACGT"},
            {"Seq 1", SequenceType::Dna5to3, false, GeneticCode::Universal, "GGCC"},
            {"Seq 1", SequenceType::Dna5to3, false, GeneticCode::Universal, "TTAA"},
            {"Seq 1", SequenceType::Dna5to3, false, GeneticCode::Universal, "CCGG"}};
}

// Plain FASTA cases use sets of a single type, because reading plain FASTA gives every record the
// first record's type.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTrip,
    ::testing::Values(RoundTripCase{"edited_mixed", Format::Edited, MixedTypes()},
                      RoundTripCase{"edited_flags", Format::Edited, Flags()},
                      RoundTripCase{"edited_names", Format::Edited, Names()},
                      RoundTripCase{"fasta_extended_mixed", Format::FastaExtended, MixedTypes()},
                      RoundTripCase{"fasta_extended_flags", Format::FastaExtended, Flags()},
                      RoundTripCase{"fasta_extended_names", Format::FastaExtended, Names()},
                      RoundTripCase{"fasta_plain_dna", Format::FastaPlain, Flags()},
                      RoundTripCase{"fasta_plain_names", Format::FastaPlain, Names()},
                      RoundTripCase{"fasta_plain_protein",
                                    Format::FastaPlain,
                                    {{"p1", SequenceType::Protein, false, GeneticCode::Universal, "MKVLAAGIE"},
                                     {"p2", SequenceType::Protein, false, GeneticCode::Universal, "MW"}}}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
