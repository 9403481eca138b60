// Aligners that misbehave: one that hangs (and ignores the request to stop),
// one that crashes, one that writes nothing, one that writes a cut result,
// one that floods its outputs, one that writes then hangs, and two that end
// well after writing an alignment of other rows than their input. Each run
// ends within its deadline plus 3 seconds, leaves no process behind and
// either gives a whole alignment or leaves the window's alignment untouched.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>

#include "align/aligner.h"
#include "align/aligner_job.h"
#include "align/posix_aligner.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TSequenceSet TwoSequences() {
    TSequenceSet set;
    for (const auto& [name, residues] : {std::pair{"a", "ACGTACGTACGGTTAA"}, std::pair{"b", "ACGAACGTACGGTTAA"}}) {
        TSequenceGen sequence;
        sequence.name = name;
        sequence.residues = residues;
        sequence.SetType(SequenceType::Dna5to3);
        set.FillRow(set.Count(), sequence);
    }
    set.CheckAll(true);
    return set;
}

std::string FakeAligner(const std::string& name) {
    return (test::TestDataDir() / "fake_aligners" / (name + ".sh")).string();
}

// Members of the aligner's process group still alive (zombies excluded: the
// system's first process reaps those of the orphans).
int LivingGroupMembers(pid_t group) {
    int living = 0;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return 0;
    while (const dirent* entry = ::readdir(proc)) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(line.substr(close + 2));
        char state = 0;
        long parent = 0, processGroup = 0;
        fields >> state >> parent >> processGroup;
        if (processGroup == group && state != 'Z') ++living;
    }
    ::closedir(proc);
    return living;
}

void ExpectNothingLeftBehind(const test::TempDir& dir) {
    int status = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1) << "a child was left unreaped";
    EXPECT_EQ(errno, ECHILD);
    std::ifstream pidFile(dir / "fake_aligner.pid");
    pid_t group = 0;
    ASSERT_TRUE(pidFile >> group) << "the fake aligner did not start";
    // A killed process takes a moment to be gone.
    const auto limit = Clock::now() + milliseconds(500);
    while (LivingGroupMembers(group) > 0 && Clock::now() < limit)
        ::usleep(10'000);
    EXPECT_EQ(LivingGroupMembers(group), 0);
}

struct MisbehavingAligner {
    const char* script;
    milliseconds deadline;
    AlignReason reason;
};

class MisbehavingAlignerRun : public testing::TestWithParam<MisbehavingAligner> {};

TEST_P(MisbehavingAlignerRun, EndsInTimeAndLeavesNoHalfAlignment) {
    test::TempDir dir;
    TSequenceSet set = TwoSequences();
    TAlignment alignment;
    alignment.AddRow("gardée", "ACGT");
    const auto start = Clock::now();
    AlignResult outcome;
    {
        PosixAlignerPlatform platform(FakeAligner(GetParam().script), dir.path());
        outcome = AlignerCochees(set, alignment, platform, dir.path(), GetParam().deadline);
    }
    EXPECT_LT(Clock::now() - start, GetParam().deadline + std::chrono::seconds(3));
    EXPECT_EQ(outcome.reason, GetParam().reason);
    if (outcome.Ok()) {
        ASSERT_EQ(alignment.RowCount(), 2);
        EXPECT_EQ(alignment.rows[0].residues, "ACGTACGTACGGTTAA");
    } else {
        EXPECT_FALSE(outcome.text.empty());
        ASSERT_EQ(alignment.RowCount(), 1);
        EXPECT_EQ(alignment.rows[0].label, "gardée");
    }
    ExpectNothingLeftBehind(dir);
}

INSTANTIATE_TEST_SUITE_P(
    FakeAligners, MisbehavingAlignerRun,
    testing::Values(MisbehavingAligner{"hangs", milliseconds(1000), AlignReason::TooLong},
                    MisbehavingAligner{"crashes", milliseconds(5000), AlignReason::AlignerFailed},
                    MisbehavingAligner{"writes_nothing", milliseconds(5000), AlignReason::NoResult},
                    MisbehavingAligner{"truncated", milliseconds(5000), AlignReason::ResultUnreadable},
                    MisbehavingAligner{"floods", milliseconds(10000), AlignReason::Aligned},
                    MisbehavingAligner{"writes_then_hangs", milliseconds(1000), AlignReason::TooLong},
                    MisbehavingAligner{"fewer_rows", milliseconds(5000), AlignReason::NotTheInputRows},
                    MisbehavingAligner{"foreign_names", milliseconds(5000), AlignReason::NotTheInputRows}),
    [](const auto& info) { return std::string(info.param.script); });

// The window's road: the job is polled while the aligner runs, then
// "Annuler" while an aligner that ignores the request to stop runs: its whole
// process group is killed within the grace delay and nothing is taken.
TEST(MisbehavingAlignerCancel, CancelEndsAnAlignerThatIgnoresTheStopRequest) {
    test::TempDir dir;
    TSequenceSet set = TwoSequences();
    PosixAlignerPlatform platform(FakeAligner("hangs"), dir.path());
    AlignerJob job(platform, dir.path());
    job.Start(set);
    const auto start = Clock::now();
    while (Clock::now() - start < milliseconds(300)) {
        ASSERT_FALSE(job.Poll());
        ASSERT_GE(job.WatchFd(), 0);
        platform.WaitForActivity(milliseconds(50));
    }
    const auto cancelled = Clock::now();
    job.Cancel();
    while (!job.Poll())
        platform.WaitForActivity(milliseconds(50));
    EXPECT_LT(Clock::now() - cancelled, kStopGrace + milliseconds(500));
    EXPECT_EQ(job.Result().reason, AlignReason::Cancelled);
    EXPECT_EQ(job.Result().text, "");
    EXPECT_EQ(job.WatchFd(), -1);
    ExpectNothingLeftBehind(dir);
}

// What the aligner prints reaches the progress, and a flood of it neither
// blocks the aligner nor the one who watches it.
TEST(MisbehavingAlignerOutput, ReachesTheProgress) {
    test::TempDir dir;
    TSequenceSet set = TwoSequences();
    PosixAlignerPlatform platform(FakeAligner("floods"), dir.path());
    AlignerJob job(platform, dir.path());
    job.Start(set);
    bool sawNoise = false;
    while (!job.Poll()) {
        const std::vector<std::string> lines = job.Progress().lines;
        sawNoise = sawNoise || (!lines.empty() && lines.back() == "bruit bruit bruit bruit");
        platform.WaitForActivity(milliseconds(50));
    }
    EXPECT_TRUE(sawNoise);
    EXPECT_EQ(job.Result().reason, AlignReason::Aligned);
    EXPECT_EQ(job.TakeAlignment().RowCount(), 2);
}

} // namespace
} // namespace tavorix
