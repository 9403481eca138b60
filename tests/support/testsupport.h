#pragma once
// Helpers shared by the test programs.
#include <filesystem>
#include <string>
#include <vector>

namespace tavorix::test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::filesystem::path SourceDir();   // the repository
std::filesystem::path ExamplesDir(); // examples/
std::filesystem::path TestDataDir(); // tests/data/

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

struct ProcessResult {
    int status = -1; // exit status, or -1 when the process did not exit normally
    std::string out;
    std::string err;
};
// Runs a program with arguments (no shell), with an optional working folder.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingFolder = {});

// Checks the CLI's error convention: exactly one line on standard error,
// starting with "tavorix-cli: " and then messageStart (UTF-8).
void ExpectOneErrorLine(const ProcessResult& result, const std::string& messageStart);
// The error output of a failure after warnings: every line but the last is
// "tavorix-cli: attention : ...", the last one "tavorix-cli: <messageStart>...".
void ExpectWarningsThenOneErrorLine(const ProcessResult& result, const std::string& messageStart);

// A reproducible random DNA text.
std::string RandomDna(std::size_t length, unsigned seed, const std::string& alphabet = "ACGT");

} // namespace tavorix::test
