#include "structure/document_opener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tavorix {
namespace {

// The command's full path: as given when it names a path, else searched on
// the PATH. Empty when it cannot be run.
std::string FindProgram(const std::string& command) {
    if (command.empty()) return {};
    if (command.find('/') != std::string::npos) return access(command.c_str(), X_OK) == 0 ? command : std::string{};
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        const std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + command;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) return {};
        folders.remove_prefix(colon + 1);
    }
}

// The opener's exit status as an open result (its documented codes: 2 the
// file does not exist, 3 no tool found, 4 the action failed).
int ResultOfStatus(int status) {
    switch (status) {
    case 0:
        return kOpenSucceeded;
    case 2:
        return kOpenFileNotFound;
    case 126:
        return kOpenOutOfResources;
    default:
        return kOpenNoAssociation;
    }
}

// Runs in a child process, between fork and _exit: only calls that are safe
// there. Starts the opener, waits for it a while, and exits with its status,
// or with 0 when it is still running (it then shows the document, and the
// system adopts it once this process is gone).
[[noreturn]] void RunOpener(const char* program, char* const argv[], const char* folder, int waitMilliseconds) {
    if (folder[0] != '\0' && chdir(folder) != 0) _exit(3);
    const pid_t opener = fork();
    if (opener < 0) _exit(126);
    if (opener == 0) {
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execv(program, argv);
        _exit(127);
    }
    const timespec step{0, 20 * 1000 * 1000};
    for (int waited = 0; waited < waitMilliseconds; waited += 20) {
        int status = 0;
        if (waitpid(opener, &status, WNOHANG) == opener) _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 4);
        nanosleep(&step, nullptr);
    }
    _exit(0);
}

// Runs in a child process: starts the program in a grandchild that the
// system adopts, and exits at once. The grandchild reports a failed exec on
// the pipe, whose writing end closes by itself when the exec succeeds.
[[noreturn]] void RunDetached(const char* program, char* const argv[], const char* folder, int reportFd) {
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        if (folder[0] == '\0' || chdir(folder) == 0) execv(program, argv);
        const char failed = 1;
        [[maybe_unused]] const ssize_t ignored = write(reportFd, &failed, 1);
        _exit(127);
    }
    if (child < 0) {
        const char failed = 1;
        [[maybe_unused]] const ssize_t ignored = write(reportFd, &failed, 1);
    }
    _exit(0);
}

} // namespace

std::string DesktopPrograms::FindProgram(const std::string& name) { return tavorix::FindProgram(name); }

bool DesktopPrograms::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::string& workingFolder) {
    // Everything the children need is prepared before fork.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t helper = fork();
    if (helper < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (helper == 0) RunDetached(program.c_str(), argv.data(), workingFolder.c_str(), report[1]);
    close(report[1]);
    int status = 0;
    while (waitpid(helper, &status, 0) < 0 && errno == EINTR) {
    }
    char failed = 0;
    ssize_t got = 0;
    while ((got = read(report[0], &failed, 1)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    return got == 0;
}

DesktopOpener::DesktopOpener(std::string command, int waitMilliseconds)
    : command_(std::move(command)), waitMilliseconds_(waitMilliseconds) {}

std::string DesktopOpener::DefaultCommand() {
#ifdef __APPLE__
    return "open";
#else
    return "xdg-open";
#endif
}

int DesktopOpener::OpenDocument(const std::string& document, const std::string& workingFolder) {
    struct stat info {};
    if (stat(document.c_str(), &info) != 0) return kOpenFileNotFound;
    const std::string program = FindProgram(command_);
    if (program.empty()) return kOpenNoAssociation;

    // Everything the child needs is prepared before fork.
    std::string programCopy = program;
    // Absolute, since the opener starts in the working folder.
    std::string documentCopy = std::filesystem::absolute(document).string();
    std::vector<char*> argv{programCopy.data(), documentCopy.data(), nullptr};
    const pid_t helper = fork();
    if (helper < 0) return kOpenOutOfResources;
    if (helper == 0) RunOpener(program.c_str(), argv.data(), workingFolder.c_str(), waitMilliseconds_);

    int status = 0;
    while (waitpid(helper, &status, 0) < 0)
        if (errno != EINTR) return kOpenOutOfResources;
    return WIFEXITED(status) ? ResultOfStatus(WEXITSTATUS(status)) : kOpenOutOfResources;
}

} // namespace tavorix
