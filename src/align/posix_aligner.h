#pragma once
// The aligner platform on POSIX systems: ClustalW started with fork and exec
// as "clustalw -INFILE=<path>" in the start folder, its output discarded, and
// watched with waitpid. Both the command line and the workbench use it; the
// workbench hands in a function that runs its pending events.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "align/aligner_platform.h"

namespace tavorix {

// The aligner program: the explicit path if given, else the program named by
// TAVORIX_CLUSTALW, else "clustalw" then "clustalw2" on the PATH. Names
// without a slash are searched on the PATH. Empty when nothing is found.
std::filesystem::path FindAlignerProgram(const std::string& explicitProgram = {});

// How long a stopped aligner may take to end before it is killed.
inline constexpr std::chrono::seconds kStopGrace{2};

class PosixAlignerPlatform : public AlignerPlatform {
public:
    // program: as FindAlignerProgram takes it; workingFolder: the start folder.
    PosixAlignerPlatform(std::string program, std::filesystem::path workingFolder,
                         std::function<void()> processEvents = {});
    ~PosixAlignerPlatform() override;
    PosixAlignerPlatform(const PosixAlignerPlatform&) = delete;
    PosixAlignerPlatform& operator=(const PosixAlignerPlatform&) = delete;

    LaunchResult StartAligner(const std::filesystem::path& inputFile) override;
    bool AlignerEnded() override;
    // Asks the aligner and everything it started to end, and kills them
    // when they are still there after kStopGrace.
    void StopAligner() override;
    bool AlignerSucceeded() override { return child_ < 0 && exitStatus_ == 0; }
    bool FileExists(const std::filesystem::path& file) override;
    bool FileBusy(const std::filesystem::path& file) override;
    void ProcessEvents() override;
    void Sleep(std::chrono::milliseconds duration) override;

    // The exit status of the last aligner once it ended (-1 when killed or unknown).
    int ExitStatus() const { return exitStatus_; }

private:
    std::string program_;
    std::filesystem::path workingFolder_;
    std::function<void()> processEvents_;
    pid_t child_ = -1;
    int exitStatus_ = -1;
};

} // namespace tavorix
