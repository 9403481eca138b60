// Saves that survive a crash: writers killed at random moments leave the
// target either as it was or complete, and a folder that refuses the file or
// a full disk leave the old file whole and are reported.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;
using Clock = std::chrono::steady_clock;

struct Launch {
    std::vector<std::string> arguments;
    rlim_t fileSizeLimit = RLIM_INFINITY; // bytes one file may reach
};

// Starts tavorix-cli without waiting; its outputs go to files in folder.
pid_t Start(const Launch& launch, const std::filesystem::path& folder) {
    std::vector<std::string> words{TAVORIX_CLI};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string out = (folder / "stdout.txt").string(), err = (folder / "stderr.txt").string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        if (launch.fileSizeLimit != RLIM_INFINITY) {
            // A disk that fills up: writes past the limit fail with EFBIG
            // (the signal that would kill the process instead is ignored).
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{launch.fileSizeLimit, launch.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

int Wait(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Files of the folder other than the ones named.
int OtherFiles(const std::filesystem::path& folder, const std::vector<std::string>& known) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (std::find(known.begin(), known.end(), entry.path().filename().string()) == known.end()) ++count;
    return count;
}

std::string BigFasta(int records, std::size_t length) {
    std::string text;
    for (int r = 0; r < records; ++r) {
        text += ">seq" + std::to_string(r) + "\n";
        const std::string dna = test::RandomDna(length, static_cast<unsigned>(r));
        for (std::size_t i = 0; i < dna.size(); i += 60)
            text += dna.substr(i, 60) + "\n";
    }
    return text;
}

struct Writer {
    const char* name;
    std::vector<std::string> arguments; // "@in" and "@out" stand for the paths
    const char* target;
    int kills;
};

class CrashSafeSave : public testing::TestWithParam<Writer> {
protected:
    void SetUp() override {
        WriteFile(dir_ / "big.fasta", BigFasta(12, 200'000));
        WriteFile(dir_ / "old", ">ancien\nACGT\n");
    }
    Launch Arguments(const std::filesystem::path& target) const {
        Launch launch;
        for (const std::string& word : GetParam().arguments)
            launch.arguments.push_back(word == "@in"    ? (dir_ / "big.fasta").string()
                                       : word == "@out" ? target.string()
                                                        : word);
        return launch;
    }
    TempDir dir_;
};

// Killed with SIGKILL at many moments from its start to well past its end, the
// writer leaves the target as the old file or the complete new one.
TEST_P(CrashSafeSave, KilledWriterLeavesTheOldFileOrTheNewOne) {
    TempDir work;
    const auto reference = work / ("reference" + std::string(GetParam().target));
    const auto start = Clock::now();
    ASSERT_EQ(Wait(Start(Arguments(reference), work.path())), 0) << ReadFile(work / "stderr.txt");
    const auto fullRun = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    const std::string complete = ReadFile(reference);
    const std::string old = ReadFile(dir_ / "old");

    const auto target = work / ("target" + std::string(GetParam().target));
    std::mt19937 random(20261212);
    // Up to twice the time of a whole run: later runs may be slower.
    std::uniform_int_distribution<long> moment(0, fullRun.count() * 2);
    int oldSeen = 0, newSeen = 0;
    for (int i = 0; i < GetParam().kills; ++i) {
        WriteFile(target, old);
        const pid_t writer = Start(Arguments(target), work.path());
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(writer, SIGKILL);
        Wait(writer);
        const std::string now = ReadFile(target);
        ASSERT_TRUE(now == old || now == complete) << "kill " << i << ": target of " << now.size() << " bytes";
        (now == old ? oldSeen : newSeen)++;
    }
    // Both ends were reached, so the kills did fall inside the writing.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
    // A later save clears the temporary files the killed writers left, once
    // nothing has written to them for a while.
    for (const auto& entry : std::filesystem::directory_iterator(work.path()))
        std::filesystem::last_write_time(entry.path(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_EQ(Wait(Start(Arguments(target), work.path())), 0) << ReadFile(work / "stderr.txt");
    EXPECT_EQ(OtherFiles(work.path(),
                         {reference.filename().string(), target.filename().string(), "stdout.txt", "stderr.txt"}),
              0);
}

INSTANTIATE_TEST_SUITE_P(Writers, CrashSafeSave,
                         testing::Values(Writer{"convert", {"convert", "@in", "-o", "@out"}, ".edi", 30},
                                         Writer{
                                             "map", {"map", "@in", "--size", "1000x1000", "-o", "@out"}, ".bmp", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up during the save: the error is reported on one line,
// the old file is whole and no temporary file is left.
TEST(CrashSafeSaveFailures, FullDiskKeepsTheOldFile) {
    TempDir dir;
    WriteFile(dir / "big.fasta", BigFasta(4, 100'000));
    WriteFile(dir / "cible.edi", ">ancien\nACGT\n");
    Launch launch{{"convert", (dir / "big.fasta").string(), "-o", (dir / "cible.edi").string()}, 64 * 1024};
    TempDir logs;
    EXPECT_EQ(Wait(Start(launch, logs.path())), 1);
    const std::string error = ReadFile(logs / "stderr.txt");
    EXPECT_EQ(error.rfind("tavorix-cli: ", 0), 0u) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_NE(error.find("fichier trop grand"), std::string::npos) << error; // the limit's reason, in French
    EXPECT_EQ(ReadFile(dir / "cible.edi"), ">ancien\nACGT\n");
    EXPECT_EQ(OtherFiles(dir.path(), {"big.fasta", "cible.edi"}), 0);
}

// Makes a folder refuse new files, even to root (who ignores permission
// bits): the immutable attribute where the file system has it.
class RefusingFolder {
public:
    explicit RefusingFolder(const std::filesystem::path& folder) : folder_(folder) {
        if (::geteuid() != 0) {
            refusing_ = ::chmod(folder.c_str(), 0555) == 0;
            return;
        }
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags_ = flags;
            flags |= FS_IMMUTABLE_FL;
            refusing_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~RefusingFolder() {
        if (fd_ >= 0) {
            if (refusing_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
            ::close(fd_);
        } else if (refusing_) {
            ::chmod(folder_.c_str(), 0755);
        }
    }
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;
    bool Refusing() const { return refusing_; }

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    int flags_ = 0;
    bool refusing_ = false;
};

TEST(CrashSafeSaveFailures, FolderThatRefusesTheFileKeepsTheOldOne) {
    TempDir dir;
    TempDir logs;
    WriteFile(logs / "in.fasta", ">nouveau\nGGCC\n");
    const auto folder = dir / "protege";
    std::filesystem::create_directory(folder);
    WriteFile(folder / "cible.edi", ">ancien\nACGT\n");
    {
        RefusingFolder refusing(folder);
        if (!refusing.Refusing()) GTEST_SKIP() << "this file system cannot make a folder refuse files";
        Launch launch{{"convert", (logs / "in.fasta").string(), "-o", (folder / "cible.edi").string()}};
        EXPECT_EQ(Wait(Start(launch, logs.path())), 1);
        const std::string error = ReadFile(logs / "stderr.txt");
        EXPECT_NE(error.find("cible.edi"), std::string::npos) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
    EXPECT_EQ(ReadFile(folder / "cible.edi"), ">ancien\nACGT\n");
    EXPECT_EQ(OtherFiles(folder, {"cible.edi"}), 0);
}

// A target whose folder is a file: reported, nothing created.
TEST(CrashSafeSaveFailures, FolderThatIsAFileIsReported) {
    TempDir dir;
    WriteFile(dir / "in.fasta", ">a\nACGT\n");
    WriteFile(dir / "fichier", "texte");
    const auto result = test::RunProgram(
        TAVORIX_CLI, {"convert", (dir / "in.fasta").string(), "-o", (dir / "fichier" / "x.edi").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u) << result.err;
    EXPECT_EQ(ReadFile(dir / "fichier"), "texte");
}

} // namespace
} // namespace tavorix
