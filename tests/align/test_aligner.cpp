// The aligner command: the input it writes, the wait and its ends, with a
// scripted platform; then the real ClustalW on DNA, RNA, protein and
// circular DNA.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "align/aligner.h"
#include "align/posix_aligner.h"
#include "core/encoding.h"
#include "files/sequence_writers.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// A platform whose aligner does what the test scripts, on the first look
// at the result file.
class ScriptedPlatform : public AlignerPlatform {
public:
    LaunchResult launch = LaunchResult::Started;
    std::function<void(const std::filesystem::path& input)> aligner; // writes the result, or not
    std::function<void()> duringWait;
    std::vector<std::filesystem::path> inputs;
    bool ended = false;
    int stopped = 0;
    int polls = 0;

    LaunchResult StartAligner(const std::filesystem::path& input) override {
        inputs.push_back(input);
        inputInFlight = input;
        ended = false;
        return launch;
    }
    bool AlignerEnded() override {
        Run();
        return ended;
    }
    void StopAligner() override { ++stopped; }
    bool FileExists(const std::filesystem::path& file) override { return std::filesystem::exists(file); }
    bool FileBusy(const std::filesystem::path& file) override {
        return !AlignerEnded() || !std::filesystem::exists(file);
    }
    void ProcessEvents() override {
        if (duringWait) duringWait();
    }
    void Sleep(std::chrono::milliseconds) override { ++polls; }

private:
    std::filesystem::path inputInFlight;
    void Run() {
        if (ended || inputInFlight.empty()) return;
        if (aligner) aligner(inputInFlight);
        ended = true;
    }
};

TSequenceGen Sequence(const char* name, const char* residues, int type, bool circular = false) {
    TSequenceGen s;
    s.name = name;
    s.residues = residues;
    s.SetType(type);
    s.circular = circular;
    return s;
}

TSequenceSet Set(std::initializer_list<TSequenceGen> sequences) {
    TSequenceSet set;
    int i = 0;
    for (const TSequenceGen& s : sequences)
        set.FillRow(i++, s);
    set.CheckAll(true);
    return set;
}

void WriteResult(const std::filesystem::path& input, const std::string& text) {
    test::WriteFile(input.parent_path() / "tempo.aln", text);
    test::WriteFile(input.parent_path() / "tempo.dnd", "(a,b);");
}

TEST(Aligner, InputTakesTheFirstCheckedKindAndTheResultIsRead) {
    test::TempDir dir;
    TSequenceSet set = Set({Sequence("dna one", "ACGTAC", kDna5to3), Sequence("unchecked", "AAAA", kDna5to3),
                            Sequence("prot", "MKV", kProtein), Sequence("rna", "ACGUAC", kRna)});
    set.Row(1).checked = false;
    ScriptedPlatform platform;
    std::string input;
    platform.aligner = [&](const std::filesystem::path& file) {
        input = test::ReadFile(file);
        WriteResult(file, "CLUSTAL 2.1\n\n\ndna_one  ACGTAC\nrna      ACGTAC\n         ******\n");
    };
    TAlignment alignment;
    AlignerWaitFlags flags;
    const AlignResult aligned = AlignerCochees(set, alignment, platform, flags, dir.path());
    ASSERT_EQ(aligned.reason, AlignReason::Aligned);
    EXPECT_EQ(input, "> dna_one\r\n ACGTAC\r\n> prot\r\n \r\n> rna\r\n ACGTAC\r\n");
    EXPECT_EQ(platform.inputs, std::vector<std::filesystem::path>{dir / "tempo.txt"});
    EXPECT_EQ(aligned.writtenNames, (std::vector<std::string>{"dna_one", "prot", "rna"}));
    ASSERT_EQ(alignment.RowCount(), 2);
    EXPECT_EQ(alignment.rows[1].label, "rna");
    EXPECT_EQ(alignment.comparisonLine, "******");
    EXPECT_FALSE(alignment.CircularMode());
    EXPECT_FALSE(flags.busy);
    EXPECT_EQ(aligned.text, "");
    // Outside the circular case the work files stay until the next alignment.
    EXPECT_TRUE(std::filesystem::exists(dir / "tempo.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "tempo.aln"));
}

struct FailureCase {
    const char* name;
    LaunchResult launch;
    bool writesResult;
    AlignReason reason;
    const char* message; // UTF-8, empty when nothing is said
};

class AlignerEnds : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AlignerEnds, TheWaitEndsAndTheWindowIsKept) {
    const FailureCase& c = GetParam();
    test::TempDir dir;
    test::WriteFile(dir / "tempo.aln", "stale result of an earlier alignment");
    TSequenceSet set = Set({Sequence("a", "ACGT", kDna5to3), Sequence("b", "ACGA", kDna5to3)});
    ScriptedPlatform platform;
    platform.launch = c.launch;
    AlignerWaitFlags flags;
    if (c.writesResult) platform.aligner = [](const std::filesystem::path& f) { WriteResult(f, "not clustal at all"); };
    TAlignment alignment;
    alignment.AddRow("kept", "ACGT");
    const AlignResult outcome = AlignerCochees(set, alignment, platform, flags, dir.path());
    EXPECT_EQ(outcome.reason, c.reason);
    ASSERT_EQ(alignment.RowCount(), 1);
    EXPECT_EQ(alignment.rows[0].label, "kept");
    EXPECT_FALSE(flags.busy);
    EXPECT_FALSE(flags.cancel);
    EXPECT_EQ(outcome.text, Fr(c.message));
    EXPECT_LT(platform.polls, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlignerEnds,
    ::testing::Values(FailureCase{"notFound", LaunchResult::NotFound, false, AlignReason::AlignerNotFound,
                                  "Fichier non trouvé"},
                      FailureCase{"cannotStart", LaunchResult::Failed, false, AlignReason::AlignerNotStarted, "Erreur"},
                      FailureCase{"endsWithoutResult", LaunchResult::Started, false, AlignReason::NoResult, "Erreur"},
                      FailureCase{"unreadableResult", LaunchResult::Started, true, AlignReason::ResultUnreadable,
                                  "Aucune séquence alignée dans le fichier."}),
    [](const auto& info) { return info.param.name; });

// An aligner that runs until it is stopped.
class EndlessPlatform : public ScriptedPlatform {
public:
    bool AlignerEnded() override { return stopped > 0; }
};

TEST(Aligner, EscapeDuringTheWaitStopsTheAlignerAndKeepsTheWindow) {
    test::TempDir dir;
    TSequenceSet set = Set({Sequence("a", "ACGT", kDna5to3), Sequence("b", "ACGA", kDna5to3)});
    EndlessPlatform platform;
    AlignerWaitFlags flags;
    platform.duringWait = [&] {
        if (platform.polls == 3) flags = {false, true}; // the key handler on Escape
    };
    TAlignment alignment;
    alignment.AddRow("kept", "ACGT");
    const AlignResult outcome = AlignerCochees(set, alignment, platform, flags, dir.path());
    EXPECT_EQ(outcome.reason, AlignReason::Cancelled);
    EXPECT_EQ(platform.stopped, 1);
    EXPECT_EQ(alignment.rows[0].label, "kept");
    EXPECT_FALSE(flags.busy);
    EXPECT_FALSE(flags.cancel);
    EXPECT_EQ(outcome.text, "");
}

TEST(Aligner, FewerThanTwoCheckedSequencesDoNothing) {
    test::TempDir dir;
    TSequenceSet set = Set({Sequence("a", "ACGT", kDna5to3), Sequence("b", "ACGA", kDna5to3)});
    set.Row(1).checked = false;
    ScriptedPlatform platform;
    AlignerWaitFlags flags;
    TAlignment alignment;
    const AlignResult outcome = AlignerCochees(set, alignment, platform, flags, dir.path());
    EXPECT_EQ(outcome.reason, AlignReason::NothingToAlign);
    EXPECT_TRUE(platform.inputs.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "tempo.txt"));
    EXPECT_EQ(outcome.text, "");
}

TEST(Aligner, CircularDnaIsRealignedAfterTurningTheEndGaps) {
    test::TempDir dir;
    TSequenceSet set = Set({Sequence("a", "ACGTAC", kDna5to3, true), Sequence("b", "ACGTAC", kDna5to3, true),
                            Sequence("c", "ACGTAC", kDna5to3, true)});
    ScriptedPlatform platform;
    std::vector<std::string> inputs;
    platform.aligner = [&](const std::filesystem::path& file) {
        inputs.push_back(test::ReadFile(file));
        if (inputs.size() == 1)
            WriteResult(file, "CLUSTAL\n\n\na  --ACGTAC\nb  ACGTAC--\nc  -ACGTAC-\n   \n");
        else
            WriteResult(file, "CLUSTAL\n\n\na  ACACGT\nb  ACGTAC\nc  CACGTA\n       \n");
    };
    TAlignment alignment;
    AlignerWaitFlags flags;
    ASSERT_EQ(AlignerCochees(set, alignment, platform, flags, dir.path()).reason, AlignReason::Aligned);
    ASSERT_EQ(inputs.size(), 2u);
    // The second input is the turned alignment in ClustalW's own format.
    EXPECT_NE(inputs[1].find("a                   ACACGT\r\n"), std::string::npos) << inputs[1];
    EXPECT_NE(inputs[1].find("c                   CACGTA\r\n"), std::string::npos) << inputs[1];
    EXPECT_TRUE(alignment.CircularMode());
    EXPECT_EQ(alignment.rows[2].residues, "CACGTA");
    for (const char* file : {"tempo.txt", "tempo.aln", "tempo.dnd"})
        EXPECT_FALSE(std::filesystem::exists(dir / file));
}

// The real aligner of the platform.
class RealClustal : public ::testing::Test {
protected:
    void SetUp() override {
        if (FindAlignerProgram().empty()) GTEST_SKIP() << "clustalw is not installed";
    }
    AlignResult Align(TSequenceSet& set, TAlignment& alignment) {
        PosixAlignerPlatform platform({}, dir.path());
        return AlignerCochees(set, alignment, platform, flags, dir.path());
    }
    test::TempDir dir;
    AlignerWaitFlags flags;
};

std::string WithoutGaps(std::string text) {
    std::erase(text, '-');
    return text;
}

TEST_F(RealClustal, AlignsDnaRnaAndProteinSets) {
    const std::string dna = test::RandomDna(150, 11);
    std::string shorter = dna.substr(10, 120);
    shorter[50] = shorter[50] == 'A' ? 'C' : 'A';
    struct Case {
        TSequenceSet set;
        int type;
    };
    std::string rna = dna, rnaShort = shorter;
    for (auto* text : {&rna, &rnaShort})
        for (char& c : *text)
            if (c == 'T') c = 'U';
    std::vector<std::pair<TSequenceSet, int>> cases;
    cases.emplace_back(Set({Sequence("dna 1", dna.c_str(), kDna5to3), Sequence("dna 2", shorter.c_str(), kDna5to3)}),
                       kDna5to3);
    cases.emplace_back(Set({Sequence("rna1", rna.c_str(), kRna), Sequence("rna2", rnaShort.c_str(), kRna)}), kRna);
    cases.emplace_back(Set({Sequence("HBB", "VHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESFGDLS", kProtein),
                            Sequence("HBA", "VLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHFDLS", kProtein),
                            Sequence("MYG", "VLSEGEWQLVLHVWAKVEADVAGHGQDILIRLFKSHPETLEKFDRFKHLKTEAEMKAS", kProtein)}),
                       kProtein);
    for (auto& [set, type] : cases) {
        TAlignment alignment;
        const AlignResult aligned = Align(set, alignment);
        ASSERT_EQ(aligned.reason, AlignReason::Aligned) << aligned.text;
        ASSERT_EQ(alignment.RowCount(), set.Count());
        std::map<std::string, std::string> byName;
        for (const auto& row : alignment.rows)
            byName[row.label] = row.residues;
        for (int i = 0; i < set.Count(); ++i) {
            const std::string name = aligned.writtenNames[static_cast<std::size_t>(i)];
            ASSERT_TRUE(byName.count(name)) << name;
            EXPECT_EQ(WithoutGaps(byName[name]), set.Sequence(i).residues);
        }
        for (const auto& row : alignment.rows)
            EXPECT_EQ(row.type, type);
        EXPECT_EQ(alignment.comparisonLine.size(), alignment.rows[0].residues.size());
        EXPECT_TRUE(std::filesystem::exists(dir / "tempo.aln"));
    }
}

TEST_F(RealClustal, CircularDnaNeedsTheSecondPass) {
    // The same circle read from three different origins.
    const std::string circle = test::RandomDna(120, 5);
    auto from = [&](std::size_t origin) { return circle.substr(origin) + circle.substr(0, origin); };
    const std::string a = from(0), b = from(15), c = from(110);
    TSequenceSet set = Set({Sequence("a", a.c_str(), kDna5to3, true), Sequence("b", b.c_str(), kDna5to3, true),
                            Sequence("c", c.c_str(), kDna5to3, true)});
    TAlignment alignment;
    const AlignResult aligned = Align(set, alignment);
    ASSERT_EQ(aligned.reason, AlignReason::Aligned) << aligned.text;
    EXPECT_TRUE(alignment.CircularMode());
    ASSERT_EQ(alignment.RowCount(), 3);
    // In register: the rows are now one rotation of the circle each, without
    // the long end gaps the first pass leaves.
    for (const auto& row : alignment.rows) {
        EXPECT_EQ(row.residues.size(), 120u) << row.residues;
        EXPECT_EQ(WithoutGaps(row.residues).size(), 120u);
    }
    EXPECT_EQ(alignment.comparisonLine, std::string(120, '*'));
    for (const char* file : {"tempo.txt", "tempo.aln", "tempo.dnd"})
        EXPECT_FALSE(std::filesystem::exists(dir / file));
}

TEST_F(RealClustal, MixedKindsGiveAnEmptyEntryThatTheAlignerRefuses) {
    TSequenceSet set = Set({Sequence("dna", "ACGTACGTAC", kDna5to3), Sequence("prot", "MKVLA", kProtein)});
    TAlignment alignment;
    const AlignResult outcome = Align(set, alignment);
    EXPECT_EQ(outcome.reason, AlignReason::NoResult);
    EXPECT_EQ(outcome.text, "Erreur");
    EXPECT_FALSE(flags.busy);
}

TEST(PosixAligner, MissingOrSilentAlignerEndsTheWait) {
    test::TempDir dir;
    TSequenceSet set = Set({Sequence("a", "ACGT", kDna5to3), Sequence("b", "ACGA", kDna5to3)});
    AlignerWaitFlags flags;
    struct Case {
        std::string program;
        AlignReason reason;
        std::string message;
    };
    for (const Case& c :
         {Case{(dir / "no-such-aligner").string(), AlignReason::AlignerNotFound, Fr("Fichier non trouvé")},
          Case{"true", AlignReason::NoResult, "Erreur"}}) {
        PosixAlignerPlatform platform(c.program, dir.path());
        TAlignment alignment;
        const AlignResult outcome = AlignerCochees(set, alignment, platform, flags, dir.path());
        EXPECT_EQ(outcome.reason, c.reason);
        EXPECT_EQ(outcome.text, c.message);
    }
}

} // namespace
} // namespace tavorix
