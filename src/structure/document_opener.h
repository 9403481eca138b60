#pragma once
// Opening a document with the program the desktop associates with its
// extension (the viewer for ".rsm" scripts). Windows and tests reach the
// desktop through this interface so that tests can put a fake in its place.
#include <string>

namespace tavorix {

// Result codes of an open request; a code below kOpenSucceeded is a failure.
enum OpenResult : int {
    kOpenOutOfResources = 0, // no process could be started
    kOpenFileNotFound = 2,
    kOpenNoAssociation = 31, // no opener, or no program for that kind of file
    kOpenSucceeded = 32,
};

inline bool OpenWorked(int result) { return result >= kOpenSucceeded; }

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // Asks the desktop to open a document, with workingFolder as the current
    // folder of the program it starts. Does not wait for that program to end.
    virtual int OpenDocument(const std::string& document, const std::string& workingFolder) = 0;
};

// The desktop's opener command ("xdg-open" by default; "open" on macOS),
// found on the PATH. It waits for the command a short while to learn whether
// it found a program, then leaves it running.
class DesktopOpener : public DocumentOpener {
public:
    explicit DesktopOpener(std::string command = DefaultCommand(), int waitMilliseconds = 3000);
    int OpenDocument(const std::string& document, const std::string& workingFolder) override;
    static std::string DefaultCommand();

private:
    std::string command_;
    int waitMilliseconds_;
};

} // namespace tavorix
