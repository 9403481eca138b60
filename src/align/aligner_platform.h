#pragma once
// What the aligner job needs from the platform: start the external aligner
// without waiting, look at it without blocking (what it printed, whether it
// ended and how), stop it with everything it started, and sleep until it
// has something to say. One aligner runs at a time.
#include <chrono>
#include <filesystem>
#include <string>

namespace tavorix {

enum class LaunchResult {
    Started,
    NotFound, // no aligner program could be found
    Failed,   // it was found but could not be started
};

// The format of the aligner's result file.
enum class AlignerOutput {
    Clustal,      // ClustalW alignment text
    AlignedFasta, // FASTA with gaps (MUSCLE 5)
};

enum class AlignerState {
    Running,
    Succeeded, // ended by itself with a success status: its result may be read
    Failed,    // ended by itself in failure (error status, crash)
    Stopped,   // ended after StopAligner: it and everything it started are gone
};

class AlignerPlatform {
public:
    virtual ~AlignerPlatform() = default;
    // Starts the aligner on inputFile (full path) without waiting; it writes
    // its result beside that file. An aligner still running is stopped first.
    virtual LaunchResult StartAligner(const std::filesystem::path& inputFile) = 0;
    // Never blocks: appends to printed what the aligner wrote on its outputs
    // since the last call, and tells whether it ended. After StopAligner it
    // answers Stopped once the aligner and its children are gone.
    virtual AlignerState PollAligner(std::string& printed) = 0;
    // Asks the aligner and everything it started to end, without waiting;
    // what still runs after kStopGrace is killed by PollAligner.
    virtual void StopAligner() = 0;
    // A descriptor that becomes readable when the aligner prints something
    // or ends; -1 when there is none to watch (then look on a timer).
    virtual int WatchFd() const { return -1; }
    // Blocks until the aligner may have something new to tell, at most for
    // the given time.
    virtual void WaitForActivity(std::chrono::milliseconds most) = 0;
    // The format of the result file the aligner writes.
    virtual AlignerOutput ResultFormat() const { return AlignerOutput::Clustal; }
    // Whether the aligner reads ClustalW text as input (the second pass of
    // circular DNA hands it the turned rows); otherwise it is given FASTA.
    virtual bool ReadsClustalText() const { return true; }
};

// How long a stopped aligner may take to end before it is killed: a cancel
// ends the aligner's whole process group within a second.
inline constexpr std::chrono::milliseconds kStopGrace{500};

} // namespace tavorix
