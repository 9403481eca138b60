#pragma once
// Opening a document with the program the desktop associates with its
// extension (the viewer for ".rsm" scripts). Windows and tests reach the
// desktop through this interface so that tests can put a fake in its place.
#include <string>
#include <vector>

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

// Finding and starting a program by name, for a viewer the desktop does not
// associate with a kind of file. Tests put a fake in its place.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // The program's full path, searched on the PATH; empty when it is not installed.
    virtual std::string FindProgram(const std::string& name) = 0;
    // Starts a program in workingFolder without waiting for it; false when it could not be started.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingFolder) = 0;
};

class DesktopPrograms : public ProgramLauncher {
public:
    std::string FindProgram(const std::string& name) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override;
};

} // namespace tavorix
