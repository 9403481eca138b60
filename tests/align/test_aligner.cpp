// The aligner job: the input it writes, its progress, its ends and the check
// of its result, with a scripted platform; then the real ClustalW on DNA,
// RNA, protein and circular DNA.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "align/aligned_rows.h"
#include "align/aligner.h"
#include "align/posix_aligner.h"
#include "core/encoding.h"
#include "files/sequence_writers.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// A platform whose aligner does what the test scripts on the first look at
// it, then ends as told (or runs until it is stopped).
class ScriptedPlatform : public AlignerPlatform {
public:
    // Returned by StartAligner for every launch.
    LaunchResult launch = LaunchResult::Started;
    // Returned by every poll after the first, unless endless is set.
    AlignerState end = AlignerState::Succeeded;
    // When set, polls keep reporting Running until StopAligner is called.
    bool endless = false;
    std::string printed;                                             // what it prints on its first look
    std::function<void(const std::filesystem::path& input)> aligner; // writes the result, or not
    // Each path passed to StartAligner, in order; the circular case expects two.
    std::vector<std::filesystem::path> inputs;
    // Counts StopAligner calls; tests expect a stop to be asked for exactly once.
    int stopped = 0;
    // Counts waits; it stays 0 when the aligner ends on the first poll.
    int waits = 0;

    // The per-run state is reset here so that a second launch, such as the circular second pass,
    // prints and runs its script again.
    LaunchResult StartAligner(const std::filesystem::path& input) override {
        inputs.push_back(input);
        current_ = input;
        ran_ = false;
        stopRequested_ = false;
        return launch;
    }
    // The script and the printed text run only on the first poll of each launch; after a stop
    // request every poll reports Stopped.
    AlignerState PollAligner(std::string& out) override {
        if (stopRequested_) return AlignerState::Stopped;
        if (!ran_) {
            out += printed;
            if (aligner) aligner(current_);
            ran_ = true;
        }
        return endless ? AlignerState::Running : end;
    }
    // A stop does not end the run at once: the next poll reports Stopped, as a real process would
    // be reaped later.
    void StopAligner() override {
        ++stopped;
        stopRequested_ = true;
    }
    // No sleeping, so tests with an endless aligner still run fast.
    void WaitForActivity(std::chrono::milliseconds) override { ++waits; }

private:
    std::filesystem::path current_;
    bool ran_ = false;
    bool stopRequested_ = false;
};

TSequenceGen Sequence(const char* name, const char* residues, SequenceType type, bool circular = false) {
    TSequenceGen s;
    s.name = name;
    s.residues = residues;
    s.SetType(type);
    s.circular = circular;
    return s;
}

// Rows are filled in the given order and all checked; tests uncheck rows afterwards.
TSequenceSet Set(std::initializer_list<TSequenceGen> sequences) {
    TSequenceSet set;
    int i = 0;
    for (const TSequenceGen& s : sequences)
        set.FillRow(i++, s);
    set.CheckAll(true);
    return set;
}

// The result and guide tree are written beside the input, under the names the job reads and later
// removes.
void WriteResult(const std::filesystem::path& input, const std::string& text) {
    test::WriteFile(input.parent_path() / "tempo.aln", text);
    test::WriteFile(input.parent_path() / "tempo.dnd", "(a,b);");
}

TEST(Aligner, InputTakesTheFirstCheckedKindAndTheResultIsRead) {
    test::TempDir dir;
    TSequenceSet set =
        Set({Sequence("dna one", "ACGTAC", SequenceType::Dna5to3), Sequence("unchecked", "AAAA", SequenceType::Dna5to3),
             Sequence("prot", "MKV", SequenceType::Protein), Sequence("rna", "ACGUAC", SequenceType::Rna)});
    // The unchecked row gets no name and no entry in the input.
    set.Row(1).checked = false;
    ScriptedPlatform platform;
    std::string input;
    platform.aligner = [&](const std::filesystem::path& file) {
        input = test::ReadFile(file);
        // The result lists seq3 before seq1, so row order follows the aligner, not the input.
        WriteResult(file, "CLUSTAL 2.1\n\n\nseq3  ACGTAC\nseq1  ACGTAC\nseq2  ------\n      ******\n");
    };
    TAlignment alignment;
    const AlignResult aligned = AlignerCochees(set, alignment, platform, dir.path());
    ASSERT_EQ(aligned.reason, AlignReason::Aligned) << aligned.text;
    // The aligner is given names it keeps; the sequences keep their own.
    EXPECT_EQ(input, "> seq1\r\n ACGTAC\r\n> seq2\r\n \r\n> seq3\r\n ACGTAC\r\n");
    EXPECT_EQ(set.Sequence(0).name, "dna one");
    EXPECT_EQ(set.Sequence(3).name, "rna");
    EXPECT_EQ(platform.inputs, std::vector<std::filesystem::path>{dir / "tempo.txt"});
    // The written names replace the space of "dna one" with an underscore.
    EXPECT_EQ(aligned.writtenNames, (std::vector<std::string>{"dna_one", "prot", "rna"}));
    ASSERT_EQ(alignment.RowCount(), 3);
    // seq3, seq1 and seq2 map back to rna, dna_one and prot, which become the row labels.
    EXPECT_EQ(alignment.rows[0].label, "rna");
    EXPECT_EQ(alignment.rows[1].label, "dna_one");
    EXPECT_EQ(alignment.rows[2].label, "prot");
    EXPECT_EQ(alignment.comparisonLine, "******");
    EXPECT_FALSE(alignment.CircularMode());
    EXPECT_EQ(aligned.text, "");
    // The scripted aligner ends on its first poll, so the job never needs to wait.
    EXPECT_EQ(platform.waits, 0);
    // Outside the circular case the work files stay until the next alignment.
    EXPECT_TRUE(std::filesystem::exists(dir / "tempo.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "tempo.aln"));
}

// One way for the job to end: the launch and end states to script, the result file left (nullptr
// for none), and the reason and French message expected.
struct FailureCase {
    const char* name;
    LaunchResult launch;
    AlignerState end;
    const char* result; // what the aligner leaves in tempo.aln; nullptr: nothing
    AlignReason reason;
    const char* message; // UTF-8
};

class AlignerEnds : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AlignerEnds, TheJobEndsAndTheWindowIsKept) {
    const FailureCase& c = GetParam();
    test::TempDir dir;
    // A stale result is written first, so a job that read leftovers instead of a fresh result
    // would wrongly succeed in the cases that leave no file.
    test::WriteFile(dir / "tempo.aln", "stale result of an earlier alignment");
    TSequenceSet set =
        Set({Sequence("a", "ACGT", SequenceType::Dna5to3), Sequence("b", "ACGA", SequenceType::Dna5to3)});
    ScriptedPlatform platform;
    platform.launch = c.launch;
    platform.end = c.end;
    if (c.result != nullptr) platform.aligner = [&c](const std::filesystem::path& f) { WriteResult(f, c.result); };
    TAlignment alignment;
    // A row already in the alignment must still be there after any failing end.
    alignment.AddRow("kept", "ACGT");
    const AlignResult outcome = AlignerCochees(set, alignment, platform, dir.path());
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_EQ(outcome.text, Fr(c.message));
    // The names written to the input are reported even when the job fails.
    EXPECT_EQ(outcome.writtenNames, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(alignment.RowCount(), 1);
    EXPECT_EQ(alignment.rows[0].label, "kept");
}

// A result that parses and matches the sent names, used to show that a failed exit is refused even
// with a readable file.
constexpr const char* kGoodResult = "CLUSTAL\n\n\nseq1  ACGT\nseq2  ACGA\n      *** \n";

INSTANTIATE_TEST_SUITE_P(
    Cases, AlignerEnds,
    ::testing::Values(
        FailureCase{"notFound", LaunchResult::NotFound, AlignerState::Succeeded, nullptr, AlignReason::AlignerNotFound,
                    "Fichier non trouvé"},
        FailureCase{"cannotStart", LaunchResult::Failed, AlignerState::Succeeded, nullptr,
                    AlignReason::AlignerNotStarted, "Erreur"},
        FailureCase{"endsWithoutResult", LaunchResult::Started, AlignerState::Succeeded, nullptr, AlignReason::NoResult,
                    "Erreur"},
        // A crashed or failing aligner may leave a file that parses but is cut short.
        FailureCase{"failsAfterWriting", LaunchResult::Started, AlignerState::Failed, kGoodResult,
                    AlignReason::AlignerFailed, "Erreur"},
        FailureCase{"unreadableResult", LaunchResult::Started, AlignerState::Succeeded, "not clustal at all",
                    AlignReason::ResultUnreadable, "Aucune séquence alignée dans le fichier."},
        FailureCase{"fewerRows", LaunchResult::Started, AlignerState::Succeeded,
                    "CLUSTAL\n\n\nseq1  ACGT\n      ****\n", AlignReason::NotTheInputRows, "Erreur"},
        FailureCase{"otherNames", LaunchResult::Started, AlignerState::Succeeded,
                    "CLUSTAL\n\n\nseq1  ACGT\nseq3  ACGA\n      *** \n", AlignReason::NotTheInputRows, "Erreur"},
        // The rows' own names are not the names the aligner was given.
        FailureCase{"ownNames", LaunchResult::Started, AlignerState::Succeeded,
                    "CLUSTAL\n\n\na  ACGT\nb  ACGA\n   *** \n", AlignReason::NotTheInputRows, "Erreur"},
        FailureCase{"sameNameTwice", LaunchResult::Started, AlignerState::Succeeded,
                    "CLUSTAL\n\n\nseq1  ACGT\nseq1  ACGA\n      *** \n", AlignReason::NotTheInputRows, "Erreur"}),
    [](const auto& info) { return info.param.name; });

// What the window watches: the time, the aligner's last lines, then a cancel
// that stops the aligner and leaves no alignment to take.
TEST(AlignerJob, ShowsProgressAndEndsCancelled) {
    test::TempDir dir;
    TSequenceSet set =
        Set({Sequence("a", "ACGT", SequenceType::Dna5to3), Sequence("b", "ACGA", SequenceType::Dna5to3)});
    ScriptedPlatform platform;
    platform.endless = true;
    // The text mixes CRLF and LF endings, holds blank lines and ends with "Guide", which has no
    // line end yet.
    platform.printed = "\r\nStart of Pairwise alignments\r\nAligning...\n\nSequences (1:2) Aligned. Score:  75\nGuide";
    AlignerJob job(platform, dir.path());
    // Before Start no pass has begun.
    EXPECT_EQ(job.Progress().pass, 0);
    job.Start(set);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(job.Poll());
    const AlignerProgress progress = job.Progress();
    EXPECT_EQ(progress.pass, 1);
    EXPECT_FALSE(progress.stopping);
    EXPECT_GE(progress.elapsed.count(), 0);
    // Only complete, non-empty lines reach the progress, with their line ends stripped; the
    // unfinished "Guide" is left out.
    EXPECT_EQ(progress.lines, (std::vector<std::string>{"Start of Pairwise alignments", "Aligning...",
                                                        "Sequences (1:2) Aligned. Score:  75"}));
    // Cancel asks the platform to stop, and the next poll sees Stopped and ends the job as
    // Cancelled with no message.
    job.Cancel();
    EXPECT_TRUE(job.Progress().stopping);
    EXPECT_TRUE(job.Poll());
    EXPECT_EQ(job.Result().reason, AlignReason::Cancelled);
    EXPECT_EQ(job.Result().text, "");
    EXPECT_EQ(platform.stopped, 1);
    EXPECT_TRUE(job.TakeAlignment().Empty());
    // After the job has ended, Cancel does not ask the platform to stop again.
    job.Cancel(); // once finished, nothing happens
    EXPECT_EQ(platform.stopped, 1);
}

TEST(AlignerJob, OnlyTheLastLinesAreKept) {
    test::TempDir dir;
    TSequenceSet set =
        Set({Sequence("a", "ACGT", SequenceType::Dna5to3), Sequence("b", "ACGA", SequenceType::Dna5to3)});
    ScriptedPlatform platform;
    platform.endless = true;
    for (int i = 0; i < 1000; ++i)
        platform.printed += "ligne " + std::to_string(i) + "\n";
    // A 100000-character line comes after 1000 short ones, to test both the count and the length
    // of kept lines.
    platform.printed += std::string(100000, 'x') + "\n";
    AlignerJob job(platform, dir.path());
    job.Start(set);
    EXPECT_FALSE(job.Poll());
    const std::vector<std::string> lines = job.Progress().lines;
    ASSERT_EQ(lines.size(), kProgressLines);
    // The last kProgressLines lines are kept, so the second-to-last is the final short line and
    // the last is the long one, cut to at most 200 characters.
    EXPECT_EQ(lines[lines.size() - 2], "ligne 999");
    EXPECT_LE(lines.back().size(), 200u);
}

TEST(AlignerJob, AnAlignerPastItsDeadlineIsStopped) {
    test::TempDir dir;
    TSequenceSet set =
        Set({Sequence("a", "ACGT", SequenceType::Dna5to3), Sequence("b", "ACGA", SequenceType::Dna5to3)});
    ScriptedPlatform platform;
    platform.endless = true;
    TAlignment alignment;
    // A zero deadline is already past at the first check, so the endless aligner is stopped.
    const AlignResult outcome = AlignerCochees(set, alignment, platform, dir.path(), std::chrono::milliseconds(0));
    EXPECT_EQ(outcome.reason, AlignReason::TooLong);
    EXPECT_EQ(outcome.text, Fr("L'aligneur n'a pas fini dans le temps accordé : il a été arrêté"));
    EXPECT_EQ(platform.stopped, 1);
    EXPECT_TRUE(alignment.Empty());
}

TEST(Aligner, FewerThanTwoCheckedSequencesDoNothing) {
    test::TempDir dir;
    TSequenceSet set =
        Set({Sequence("a", "ACGT", SequenceType::Dna5to3), Sequence("b", "ACGA", SequenceType::Dna5to3)});
    set.Row(1).checked = false;
    ScriptedPlatform platform;
    TAlignment alignment;
    const AlignResult outcome = AlignerCochees(set, alignment, platform, dir.path());
    // With a single checked sequence the job ends before writing an input or launching anything.
    EXPECT_EQ(outcome.reason, AlignReason::NothingToAlign);
    EXPECT_TRUE(platform.inputs.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "tempo.txt"));
    EXPECT_EQ(outcome.text, "");
    EXPECT_TRUE(outcome.writtenNames.empty());
}

TEST(Aligner, CircularDnaIsRealignedAfterTurningTheEndGaps) {
    test::TempDir dir;
    TSequenceSet set =
        Set({Sequence("a", "ACGTAC", SequenceType::Dna5to3, true), Sequence("b", "ACGTAC", SequenceType::Dna5to3, true),
             Sequence("c", "ACGTAC", SequenceType::Dna5to3, true)});
    ScriptedPlatform platform;
    std::vector<std::string> inputs;
    platform.aligner = [&](const std::filesystem::path& file) {
        inputs.push_back(test::ReadFile(file));
        if (inputs.size() == 1)
            WriteResult(file, "CLUSTAL\n\n\nseq1  --ACGTAC\nseq2  ACGTAC--\nseq3  -ACGTAC-\n   \n");
        else
            WriteResult(file, "CLUSTAL\n\n\nseq1  ACACGT\nseq2  ACGTAC\nseq3  CACGTA\n       \n");
    };
    TAlignment alignment;
    ASSERT_EQ(AlignerCochees(set, alignment, platform, dir.path()).reason, AlignReason::Aligned);
    ASSERT_EQ(inputs.size(), 2u);
    // The second input is the turned alignment in ClustalW's own format,
    // under the names the aligner was given.
    EXPECT_NE(inputs[1].find("seq1                ACACGT\r\n"), std::string::npos) << inputs[1];
    EXPECT_NE(inputs[1].find("seq3                CACGTA\r\n"), std::string::npos) << inputs[1];
    EXPECT_TRUE(alignment.CircularMode());
    EXPECT_EQ(alignment.rows[2].residues, "CACGTA");
    // The second result is labelled by the sent names too, so seq3 becomes "c" again.
    EXPECT_EQ(alignment.rows[2].label, "c");
    // After a circular alignment none of the work files are left in the folder.
    for (const char* file : {"tempo.txt", "tempo.aln", "tempo.dnd"})
        EXPECT_FALSE(std::filesystem::exists(dir / file));
}

struct RowsCase {
    const char* what;
    std::vector<std::string> labels;
    // For each result row, the index of the sent name it carries; nullopt when the rows must be
    // refused.
    std::optional<std::vector<std::size_t>> match; // index of the name sent, per row
};

class ResultRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ResultRows, AreMatchedByTheNamesSent) {
    // Sent names are numbered from 1 in input order.
    const std::vector<std::string> sent = AlignerInputNames(2);
    ASSERT_EQ(sent, (std::vector<std::string>{"seq1", "seq2"}));
    TAlignment alignment;
    for (const std::string& label : GetParam().labels)
        alignment.AddRow(label, "ACGT");
    EXPECT_EQ(MatchSentNames(alignment, sent), GetParam().match);
    // Matched rows take their own names; foreign rows keep theirs and are refused.
    const std::vector<std::string> own{"NC_000011.10:5225464-5229395_Homo_sapiens", "HBB_HUMAN,(x);y"};
    // Names are given back only when the rows match; on refusal every row keeps its label.
    EXPECT_EQ(GiveRowsTheirNames(alignment, sent, own), GetParam().match.has_value());
    if (GetParam().match)
        for (std::size_t r = 0; r < alignment.rows.size(); ++r)
            EXPECT_EQ(alignment.rows[r].label, own[(*GetParam().match)[r]]);
    else
        EXPECT_EQ(alignment.rows[0].label, GetParam().labels[0]);
}

using Match = std::vector<std::size_t>;

INSTANTIATE_TEST_SUITE_P(Cases, ResultRows,
                         ::testing::Values(RowsCase{"inOrder", {"seq1", "seq2"}, Match{0, 1}},
                                           RowsCase{"guideTreeOrder", {"seq2", "seq1"}, Match{1, 0}},
                                           RowsCase{"fewerRows", {"seq1"}, std::nullopt},
                                           RowsCase{"moreRows", {"seq1", "seq2", "seq3"}, std::nullopt},
                                           RowsCase{"otherName", {"seq1", "x"}, std::nullopt},
                                           RowsCase{"sameRowTwice", {"seq1", "seq1"}, std::nullopt},
                                           RowsCase{"cutShort", {"seq", "seq2"}, std::nullopt},
                                           RowsCase{"ownNames", {"a", "b"}, std::nullopt}),
                         [](const auto& info) { return info.param.what; });

// The real aligner of the platform.
class RealClustal : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests in this fixture are skipped when no ClustalW program can be found.
        if (FindAlignerProgram().empty()) GTEST_SKIP() << "clustalw is not installed";
    }
    AlignResult Align(TSequenceSet& set, TAlignment& alignment) {
        PosixAlignerPlatform platform({}, dir.path());
        return AlignerCochees(set, alignment, platform, dir.path());
    }
    test::TempDir dir;
};

std::string WithoutGaps(std::string text) {
    std::erase(text, '-');
    return text;
}

TEST_F(RealClustal, AlignsDnaRnaAndProteinSets) {
    const std::string dna = test::RandomDna(150, 11);
    // The shorter sequence is 120 bases from offset 10 with one base changed at 50, so the
    // alignment needs end gaps and has a mismatch.
    std::string shorter = dna.substr(10, 120);
    shorter[50] = shorter[50] == 'A' ? 'C' : 'A';
    struct Case {
        TSequenceSet set;
        SequenceType type;
    };
    // The RNA case uses the same bases with T turned into U.
    std::string rna = dna, rnaShort = shorter;
    for (auto* text : {&rna, &rnaShort})
        for (char& c : *text)
            if (c == 'T') c = 'U';
    std::vector<std::pair<TSequenceSet, SequenceType>> cases;
    cases.emplace_back(Set({Sequence("dna 1", dna.c_str(), SequenceType::Dna5to3),
                            Sequence("dna 2", shorter.c_str(), SequenceType::Dna5to3)}),
                       SequenceType::Dna5to3);
    cases.emplace_back(
        Set({Sequence("rna1", rna.c_str(), SequenceType::Rna), Sequence("rna2", rnaShort.c_str(), SequenceType::Rna)}),
        SequenceType::Rna);
    cases.emplace_back(
        Set({Sequence("HBB", "VHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESFGDLS", SequenceType::Protein),
             Sequence("HBA", "VLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHFDLS", SequenceType::Protein),
             Sequence("MYG", "VLSEGEWQLVLHVWAKVEADVAGHGQDILIRLFKSHPETLEKFDRFKHLKTEAEMKAS", SequenceType::Protein)}),
        SequenceType::Protein);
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
            // Rows are found by the names written to the input, since the aligner may reorder
            // them.
            ASSERT_TRUE(byName.count(name)) << name;
            // Removing the gaps from each aligned row must give back the residues of its sequence
            // unchanged.
            EXPECT_EQ(WithoutGaps(byName[name]), set.Sequence(i).residues);
        }
        for (const auto& row : alignment.rows)
            EXPECT_EQ(row.type, type);
        EXPECT_EQ(alignment.comparisonLine.size(), alignment.rows[0].residues.size());
        // Linear alignments leave the result file in the work folder.
        EXPECT_TRUE(std::filesystem::exists(dir / "tempo.aln"));
    }
}

TEST_F(RealClustal, CircularDnaNeedsTheSecondPass) {
    // The same circle read from three different origins.
    const std::string circle = test::RandomDna(120, 5);
    // from(15) reads the circle starting at its 16th base and wraps round to the start, so all
    // three rows hold the same molecule.
    auto from = [&](std::size_t origin) { return circle.substr(origin) + circle.substr(0, origin); };
    const std::string a = from(0), b = from(15), c = from(110);
    TSequenceSet set = Set({Sequence("a", a.c_str(), SequenceType::Dna5to3, true),
                            Sequence("b", b.c_str(), SequenceType::Dna5to3, true),
                            Sequence("c", c.c_str(), SequenceType::Dna5to3, true)});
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
    // After the second pass every column agrees, so the comparison line is all '*'.
    EXPECT_EQ(alignment.comparisonLine, std::string(120, '*'));
    for (const char* file : {"tempo.txt", "tempo.aln", "tempo.dnd"})
        EXPECT_FALSE(std::filesystem::exists(dir / file));
}

TEST_F(RealClustal, ItsOwnLinesReachTheProgress) {
    TSequenceSet set = Set({Sequence("a", "ACGTACGTACGGTTAA", SequenceType::Dna5to3),
                            Sequence("b", "ACGAACGTACGGTTAA", SequenceType::Dna5to3)});
    PosixAlignerPlatform platform({}, dir.path());
    AlignerJob job(platform, dir.path());
    job.Start(set);
    // Wait blocks until the job ends and returns the same result that Result gives afterwards.
    ASSERT_EQ(job.Wait().reason, AlignReason::Aligned) << job.Result().text;
    const std::vector<std::string> lines = job.Progress().lines;
    // The real aligner's own output reaches the progress lines through the platform.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("Aligned") != std::string::npos; }));
}

TEST_F(RealClustal, MixedKindsGiveAnEmptyEntryThatTheAlignerRefuses) {
    TSequenceSet set =
        Set({Sequence("dna", "ACGTACGTAC", SequenceType::Dna5to3), Sequence("prot", "MKVLA", SequenceType::Protein)});
    TAlignment alignment;
    const AlignResult outcome = Align(set, alignment);
    // The protein entry is written empty, and ClustalW refuses it, ending with a failed state.
    EXPECT_EQ(outcome.reason, AlignReason::AlignerFailed);
    EXPECT_EQ(outcome.text, "Erreur");
}

TEST(PosixAligner, MissingOrSilentAlignerEndsTheWait) {
    test::TempDir dir;
    TSequenceSet set =
        Set({Sequence("a", "ACGT", SequenceType::Dna5to3), Sequence("b", "ACGA", SequenceType::Dna5to3)});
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
        const AlignResult outcome = AlignerCochees(set, alignment, platform, dir.path());
        EXPECT_EQ(outcome.reason, c.reason);
        EXPECT_EQ(outcome.text, c.message);
    }
}

} // namespace
} // namespace tavorix
