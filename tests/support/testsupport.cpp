/*
 * Shared test helpers: a temporary directory removed with its contents, source and test-data
 * locations fixed at build time, binary whole-file reading and writing, running a program as a
 * child with its exit status and output captured, checks of the command-line tool's error lines,
 * and seeded random sequences. RunProgram blocks until the child exits and only then reads what it
 * wrote.
 */
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace tavorix::test {

// mkdtemp rewrites the XXXXXX in place, so pattern names the created directory afterwards; a
// failure throws instead of leaving path_ empty.
TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavorix-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The top directory first regains owner read, write and execute, so remove_all can list and
    // delete its entries; errors are ignored because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path SourceDir() { return TAVORIX_SOURCE_DIR; }
std::filesystem::path ExamplesDir() { return SourceDir() / "examples"; }
std::filesystem::path TestDataDir() { return TAVORIX_TEST_DATA; }

// The file is read in binary, so CR LF line ends arrive unchanged, and a file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Any existing file is truncated, and binary mode writes the bytes exactly as given.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

namespace {

// Reading stops at end of file or on a read error, keeping whatever was read, and the descriptor
// is always closed.
std::string Drain(int fd) {
    std::string text;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

} // namespace

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingFolder) {
    // Output goes to temporary files, so a large output cannot fill a pipe and block.
    char outName[] = "/tmp/tavorix-out-XXXXXX";
    char errName[] = "/tmp/tavorix-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // In the child, a failed chdir or execv exits with 127, which the parent reports as status
        // 127.
        if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) ::_exit(127);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        // Standard input comes from /dev/null, so a program that reads input gets end of file
        // instead of waiting.
        const int devnull = ::open("/dev/null", O_RDONLY);
        ::dup2(devnull, 0);
        // argv starts with the program path, then the arguments, and ends with nullptr as execv
        // requires; execv does no PATH search.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ProcessResult result;
    // A child ended by a signal reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ::lseek(outFd, 0, SEEK_SET);
    ::lseek(errFd, 0, SEEK_SET);
    // The child wrote through the same open files, so both offsets are rewound to the start before
    // draining; the files are unlinked afterwards.
    result.out = Drain(outFd);
    result.err = Drain(errFd);
    ::unlink(outName);
    ::unlink(errName);
    return result;
}

void ExpectOneErrorLine(const ProcessResult& result, const std::string& messageStart) {
    // err must begin with "tavorix-cli: " followed by messageStart and hold exactly one newline.
    EXPECT_EQ(result.err.rfind("tavorix-cli: " + messageStart, 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

void ExpectWarningsThenOneErrorLine(const ProcessResult& result, const std::string& messageStart) {
    ASSERT_FALSE(result.err.empty());
    ASSERT_EQ(result.err.back(), '\n') << result.err;
    const std::string body = result.err.substr(0, result.err.size() - 1);
    // lastStart is where the final line begins: for err "a\nb\n", body is "a\nb" and lastStart is
    // 2.
    const std::size_t lastStart = body.rfind('\n') == std::string::npos ? 0 : body.rfind('\n') + 1;
    // 13 is the length of "tavorix-cli: ".
    EXPECT_EQ(body.compare(lastStart, 13 + messageStart.size(), "tavorix-cli: " + messageStart), 0) << result.err;
    std::size_t start = 0;
    while (start < lastStart) {
        const std::size_t end = body.find('\n', start);
        // Every line before the last must be a warning; 25 is the length of "tavorix-cli:
        // attention : ".
        EXPECT_EQ(body.compare(start, 25, "tavorix-cli: attention : "), 0) << body.substr(start, end - start);
        start = end + 1;
    }
}

// The same seed, length and alphabet always give the same text, and alphabet must not be empty.
std::string RandomDna(std::size_t length, unsigned seed, const std::string& alphabet) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length, 'A');
    for (char& c : text)
        c = alphabet[pick(generator)];
    return text;
}

} // namespace tavorix::test
