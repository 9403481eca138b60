#pragma once
// What the aligner command needs from the platform: start the external
// aligner without waiting, learn whether its result file exists and can be
// read, let the user interface run while waiting, and pause between looks.
#include <chrono>
#include <filesystem>

namespace tavorix {

enum class LaunchResult {
    Started,
    NotFound, // no aligner program could be found
    Failed,   // it was found but could not be started
};

class AlignerPlatform {
public:
    virtual ~AlignerPlatform() = default;
    // Starts the aligner on inputFile (full path) without waiting; it writes
    // its result beside that file.
    virtual LaunchResult StartAligner(const std::filesystem::path& inputFile) = 0;
    // The aligner started last has ended (true when none runs).
    virtual bool AlignerEnded() = 0;
    // Stops the aligner started last, if it still runs.
    virtual void StopAligner() = 0;
    // The aligner started last ended by itself with a success status, so its
    // result may be used. A platform that cannot tell answers true.
    virtual bool AlignerSucceeded() { return true; }
    virtual bool FileExists(const std::filesystem::path& file) = 0;
    // True while the file cannot be read whole: the aligner still writes it.
    virtual bool FileBusy(const std::filesystem::path& file) = 0;
    // Lets pending window events run (the Escape key among them).
    virtual void ProcessEvents() = 0;
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
};

} // namespace tavorix
