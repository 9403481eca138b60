#pragma once
// The aligner platform on POSIX systems: ClustalW started with fork and exec
// as "clustalw -INFILE=<path>" in the start folder, in a process group of its
// own, its standard output and error read through a pipe, and watched with
// waitpid. Both the command line and the workbench use it.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "align/aligner_choice.h"
#include "align/aligner_platform.h"

namespace tavorix {

// The aligner program: the explicit path if given, else the program named by
// TAVORIX_CLUSTALW, else "clustalw" then "clustalw2" on the PATH. Names
// without a slash are searched on the PATH. Empty when nothing is found.
std::filesystem::path FindAlignerProgram(const std::string& explicitProgram = {});

class PosixAlignerPlatform : public AlignerPlatform {
public:
    // program: as FindAlignerProgram takes it; workingFolder: the start folder.
    PosixAlignerPlatform(std::string program, std::filesystem::path workingFolder,
                         AlignerKind kind = AlignerKind::ClustalW);
    // Stops an aligner still running, waiting at most kStopGrace.
    ~PosixAlignerPlatform() override;
    PosixAlignerPlatform(const PosixAlignerPlatform&) = delete;
    PosixAlignerPlatform& operator=(const PosixAlignerPlatform&) = delete;

    LaunchResult StartAligner(const std::filesystem::path& inputFile) override;
    AlignerState PollAligner(std::string& printed) override;
    // Sends the process group SIGTERM; PollAligner sends SIGKILL once
    // kStopGrace has passed, and at once to what the aligner leaves behind.
    void StopAligner() override;
    // The read end of the aligner's output pipe while it is open.
    int WatchFd() const override;
    void WaitForActivity(std::chrono::milliseconds most) override;
    AlignerOutput ResultFormat() const override { return OutputOf(kind_); }
    bool ReadsClustalText() const override { return tavorix::ReadsClustalText(kind_); }

    // The exit status of the last aligner once it ended (-1 when killed or unknown).
    int ExitStatus() const { return exitStatus_; }

private:
    void ReadOutput(std::string& printed);
    AlignerState Reaped(int status);
    void StopAndReap();
    void CloseOutput();

    std::string program_;
    std::filesystem::path workingFolder_;
    AlignerKind kind_;
    pid_t child_ = -1;
    int output_ = -1;         // read end of the output pipe
    bool outputOpen_ = false; // the pipe has not reached its end
    bool stopping_ = false;
    std::chrono::steady_clock::time_point killAt_;
    AlignerState last_ = AlignerState::Stopped;
    int exitStatus_ = -1;
};

} // namespace tavorix
