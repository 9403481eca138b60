/*
 * Runs the aligner as a child process with fork and exec, and passes its output back through a
 * non-blocking pipe. A second pipe, closed on exec, reports an exec failure: it reaches end of
 * file when exec succeeds, or carries the child's errno when it fails. PollAligner drains the
 * output, then checks with waitpid. StopAligner sends SIGTERM to the process group, and
 * PollAligner follows with SIGKILL after the grace period. StartAligner and the destructor both
 * call StopAndReap and then CloseOutput, so each platform runs at most one child at a time.
 */
#include "align/posix_aligner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>
#include <vector>

namespace tavorix {
namespace {

// One look at the pipe reads at most this much, so that an aligner pouring
// out text cannot hold the window's thread.
constexpr std::size_t kMostReadPerPoll = 1 << 20;
// Once the pipe has ended it is always readable: the looks are then spaced.
constexpr std::chrono::milliseconds kPollAfterOutputEnd{10};

// The regular-file test excludes directories, which access would also report as executable.
bool IsExecutable(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) && ::access(path.c_str(), X_OK) == 0;
}

std::filesystem::path SearchPath(const std::string& name) {
    if (name.empty()) return {};
    // A name containing a slash is taken as a path and is not searched on PATH.
    if (name.find('/') != std::string::npos)
        return IsExecutable(name) ? std::filesystem::path(name) : std::filesystem::path();
    const char* path = std::getenv("PATH");
    // This fallback list is searched when PATH is unset.
    std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The <= lets the last entry be visited. An empty entry means the current folder, so
    // "/bin::/usr/bin" tries "." second, and a trailing colon also ends with ".".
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
[[noreturn]] void ExecAligner(const char* program, char* const argv[], const char* folder, int output, int errorPipe) {
    // A group of its own, so that stopping it stops whatever it started.
    ::setpgid(0, 0);
    // Standard input reads end-of-file at once, so an aligner waiting for input ends instead of
    // hanging.
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    // exec is tried only when the folder is empty or the chdir succeeded. Otherwise the chdir's
    // errno is the one reported.
    if (folder[0] == '\0' || ::chdir(folder) == 0) ::execv(program, argv);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(errorPipe, &error, sizeof error);
    ::_exit(127);
}

// This blocks until the child execs or exits. End of file means the close-on-exec pipe closed at a
// successful exec, which returns 0.
int ReadExecError(int errorPipe) {
    int error = 0;
    ssize_t got;
    do {
        got = ::read(errorPipe, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got > 0 ? error : 0;
}

} // namespace

std::filesystem::path FindAlignerProgram(const std::string& explicitProgram) {
    // An explicit program takes precedence over TAVORIX_CLUSTALW, and both take precedence over
    // the default names.
    if (!explicitProgram.empty()) return SearchPath(explicitProgram);
    if (const char* named = std::getenv("TAVORIX_CLUSTALW"); named != nullptr && named[0] != '\0')
        return SearchPath(named);
    for (const char* name : {"clustalw", "clustalw2"})
        if (auto found = SearchPath(name); !found.empty()) return found;
    return {};
}

PosixAlignerPlatform::PosixAlignerPlatform(std::string program, std::filesystem::path workingFolder, AlignerKind kind)
    : program_(std::move(program)), workingFolder_(std::move(workingFolder)), kind_(kind) {}

PosixAlignerPlatform::~PosixAlignerPlatform() {
    StopAndReap();
    CloseOutput();
}

LaunchResult PosixAlignerPlatform::StartAligner(const std::filesystem::path& inputFile) {
    StopAndReap();
    CloseOutput();
    // exitStatus_ stays -1 until this run ends on its own.
    exitStatus_ = -1;
    const std::filesystem::path program = FindAlignerProgram(program_);
    if (program.empty()) return LaunchResult::NotFound;

    // Everything the child needs is prepared before fork.
    const std::string programText = program.string();
    // The result goes beside the input, as ClustalW puts it.
    std::vector<std::string> arguments =
        AlignerArguments(kind_, inputFile, std::filesystem::path(inputFile).replace_extension(".aln"));
    // argv points into programText and arguments, which the forked child's copy of memory keeps
    // valid until execv.
    std::vector<char*> argv{const_cast<char*>(programText.c_str())};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string folder = workingFolder_.string();
    int errorPipe[2];
    int outputPipe[2];
    // With close-on-exec, the error pipe's write end vanishes at a successful exec. The output
    // pipe reaches the child only through dup2, whose copies do not carry that flag.
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) return LaunchResult::Failed;
    if (::pipe2(outputPipe, O_CLOEXEC) != 0) {
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        return LaunchResult::Failed;
    }

    const pid_t child = ::fork();
    if (child == 0) ExecAligner(programText.c_str(), argv.data(), folder.c_str(), outputPipe[1], errorPipe[1]);
    ::close(errorPipe[1]);
    ::close(outputPipe[1]);
    if (child < 0) {
        ::close(errorPipe[0]);
        ::close(outputPipe[0]);
        return LaunchResult::Failed;
    }
    ::setpgid(child, child); // also here: a stop may come before the child ran
    child_ = child;
    stopping_ = false;
    output_ = outputPipe[0];
    outputOpen_ = true;
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    // Waiting here is short: the child either execs or writes its errno and exits.
    const int error = ReadExecError(errorPipe[0]);
    ::close(errorPipe[0]);
    if (error != 0) { // exec failed: the child has ended
        StopAndReap();
        return error == ENOENT ? LaunchResult::NotFound : LaunchResult::Failed;
    }
    last_ = AlignerState::Running;
    return LaunchResult::Started;
}

void PosixAlignerPlatform::ReadOutput(std::string& printed) {
    if (!outputOpen_) return;
    char buffer[65536];
    std::size_t read = 0;
    // A read of up to 64 KiB repeats until the per-call limit is reached, the pipe ends, or
    // nothing is waiting.
    while (read < kMostReadPerPoll) {
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got > 0) {
            printed.append(buffer, static_cast<std::size_t>(got));
            read += static_cast<std::size_t>(got);
        } else if (got == 0) {
            outputOpen_ = false;
            return;
        } else if (errno != EINTR) {
            // EAGAIN only means nothing is waiting now. Any other error is treated as the end of
            // the pipe.
            if (errno != EAGAIN && errno != EWOULDBLOCK) outputOpen_ = false;
            return;
        }
    }
}

AlignerState PosixAlignerPlatform::Reaped(int status) {
    // What the aligner started and left behind goes with it once it is stopped.
    if (stopping_) ::kill(-child_, SIGKILL);
    child_ = -1;
    if (stopping_) {
        exitStatus_ = -1;
        return AlignerState::Stopped;
    }
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitStatus_ == 0 ? AlignerState::Succeeded : AlignerState::Failed;
}

AlignerState PosixAlignerPlatform::PollAligner(std::string& printed) {
    ReadOutput(printed);
    if (child_ < 0) return last_;
    int status = 0;
    pid_t done;
    do {
        done = ::waitpid(child_, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done < 0) status = -1; // reaped elsewhere: how it ended is unknown, so not a success
    if (done == child_ || done < 0) return last_ = Reaped(status);
    if (stopping_ && std::chrono::steady_clock::now() >= killAt_) {
        // An aligner that ignores the request must not hang the program.
        ::kill(-child_, SIGKILL);
        // After SIGKILL the child must end, so a blocking wait is used, retried when interrupted.
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        return last_ = Reaped(status);
    }
    return AlignerState::Running;
}

void PosixAlignerPlatform::StopAligner() {
    // A repeated request while stopping does not push killAt_ further out.
    if (child_ < 0 || stopping_) return;
    ::kill(-child_, SIGTERM);
    stopping_ = true;
    killAt_ = std::chrono::steady_clock::now() + kStopGrace;
}

int PosixAlignerPlatform::WatchFd() const { return outputOpen_ ? output_ : -1; }

void PosixAlignerPlatform::WaitForActivity(std::chrono::milliseconds most) {
    // A pipe at its end would make poll return at once, so the wait becomes a short sleep instead.
    if (!outputOpen_) {
        std::this_thread::sleep_for(std::min(most, kPollAfterOutputEnd));
        return;
    }
    pollfd watched{output_, POLLIN, 0};
    ::poll(&watched, 1, static_cast<int>(most.count()));
}

void PosixAlignerPlatform::StopAndReap() {
    if (child_ < 0) return;
    StopAligner();
    // The loop always ends: PollAligner reaps the child once it exits, or kills it after
    // kStopGrace.
    for (;;) {
        std::string ignored;
        if (PollAligner(ignored) != AlignerState::Running) break;
        WaitForActivity(std::chrono::milliseconds(20));
    }
}

void PosixAlignerPlatform::CloseOutput() {
    // output_ is set to -1, so a second call, as from the destructor after StartAligner, closes
    // nothing.
    if (output_ >= 0) ::close(output_);
    output_ = -1;
    outputOpen_ = false;
}

} // namespace tavorix
