#include "align/posix_aligner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace tavorix {
namespace {

bool IsExecutable(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) && ::access(path.c_str(), X_OK) == 0;
}

std::filesystem::path SearchPath(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos)
        return IsExecutable(name) ? std::filesystem::path(name) : std::filesystem::path();
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (IsExecutable(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecAligner(const char* program, char* const argv[], const char* folder, int errorPipe) {
    // A group of its own, so that stopping it stops whatever it started.
    ::setpgid(0, 0);
    const int devNull = ::open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
    }
    if (folder[0] == '\0' || ::chdir(folder) == 0) ::execv(program, argv);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(errorPipe, &error, sizeof error);
    ::_exit(127);
}

} // namespace

std::filesystem::path FindAlignerProgram(const std::string& explicitProgram) {
    if (!explicitProgram.empty()) return SearchPath(explicitProgram);
    if (const char* named = std::getenv("TAVORIX_CLUSTALW"); named != nullptr && named[0] != '\0')
        return SearchPath(named);
    for (const char* name : {"clustalw", "clustalw2"})
        if (auto found = SearchPath(name); !found.empty()) return found;
    return {};
}

PosixAlignerPlatform::PosixAlignerPlatform(std::string program, std::filesystem::path workingFolder,
                                           std::function<void()> processEvents)
    : program_(std::move(program)), workingFolder_(std::move(workingFolder)), processEvents_(std::move(processEvents)) {
}

PosixAlignerPlatform::~PosixAlignerPlatform() { StopAligner(); }

LaunchResult PosixAlignerPlatform::StartAligner(const std::filesystem::path& inputFile) {
    StopAligner();
    const std::filesystem::path program = FindAlignerProgram(program_);
    if (program.empty()) return LaunchResult::NotFound;

    // Everything the child needs is prepared before fork.
    const std::string programText = program.string();
    std::string argument = "-INFILE=" + inputFile.string();
    std::vector<char*> argv{const_cast<char*>(programText.c_str()), argument.data(), nullptr};
    const std::string folder = workingFolder_.string();
    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) return LaunchResult::Failed;

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        return LaunchResult::Failed;
    }
    if (child == 0) ExecAligner(programText.c_str(), argv.data(), folder.c_str(), errorPipe[1]);
    ::setpgid(child, child); // also here: a stop may come before the child ran

    ::close(errorPipe[1]);
    int error = 0;
    ssize_t got;
    do {
        got = ::read(errorPipe[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(errorPipe[0]);
    child_ = child;
    exitStatus_ = -1;
    if (got > 0) { // exec failed: the child has ended
        AlignerEnded();
        return error == ENOENT ? LaunchResult::NotFound : LaunchResult::Failed;
    }
    return LaunchResult::Started;
}

bool PosixAlignerPlatform::AlignerEnded() {
    if (child_ < 0) return true;
    int status = 0;
    const pid_t done = ::waitpid(child_, &status, WNOHANG);
    if (done == 0) return false;
    if (done == child_) exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    child_ = -1;
    return true;
}

void PosixAlignerPlatform::StopAligner() {
    if (child_ < 0) return;
    // An aligner that ignores the request must not hang the program: it gets
    // kStopGrace to end, then it is killed. Either way it is reaped here.
    ::kill(-child_, SIGTERM);
    const auto giveUp = std::chrono::steady_clock::now() + kStopGrace;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child_, &status, WNOHANG);
        if (done == child_ || (done < 0 && errno != EINTR)) break;
        if (std::chrono::steady_clock::now() >= giveUp) {
            ::kill(-child_, SIGKILL);
            while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(-child_, SIGKILL); // what it started and left behind
    child_ = -1;
    exitStatus_ = -1;
}

bool PosixAlignerPlatform::FileExists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

// A file still being written opens fine here, so the aligner's end is what
// tells that its result is complete.
bool PosixAlignerPlatform::FileBusy(const std::filesystem::path& file) {
    if (!AlignerEnded()) return true;
    std::ifstream in(file);
    return !in;
}

void PosixAlignerPlatform::ProcessEvents() {
    if (processEvents_) processEvents_();
}

void PosixAlignerPlatform::Sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

} // namespace tavorix
