/*
 * Keeps the start folder and the installed data folder in one function-local static, set by
 * SetProgramPath. A data file is looked up in the start folder first, then in the installed folder
 * or the folder named by TAVORIX_DATA.
 */
#include "core/data_files.h"

#include <cstdlib>
#include <system_error>

namespace tavorix {
namespace {

struct Folders {
    std::filesystem::path start;
    std::filesystem::path data;
};

Folders& ProgramFolders() {
    static Folders folders;
    return folders;
}

std::filesystem::path RunningExecutable(const std::filesystem::path& fallback) {
    std::error_code error;
    // The link /proc/self/exe names the binary actually running, whatever argv[0] held; when it
    // cannot be read, the given path made absolute is used.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self;
    return std::filesystem::absolute(fallback, error);
}

} // namespace

void SetProgramPath(const std::filesystem::path& executable) {
    std::error_code error;
    Folders& folders = ProgramFolders();
    folders.start = std::filesystem::current_path(error);
    // Two levels up from the binary, then share/tavorix: /opt/x/bin/tavorix gives
    // /opt/x/share/tavorix.
    folders.data = RunningExecutable(executable).parent_path().parent_path() / "share" / "tavorix";
}

std::filesystem::path StartFolder() {
    Folders& folders = ProgramFolders();
    // Filled on first use when SetProgramPath was never called.
    if (folders.start.empty()) {
        std::error_code error;
        folders.start = std::filesystem::current_path(error);
    }
    return folders.start;
}

std::filesystem::path InstalledDataFolder() {
    if (const char* overridden = std::getenv("TAVORIX_DATA"); overridden && *overridden) return overridden;
    return ProgramFolders().data;
}

std::filesystem::path FindDataFile(std::string_view fileName) {
    std::error_code error;
    for (const auto& folder : {StartFolder(), InstalledDataFolder()}) {
        if (folder.empty()) continue;
        auto candidate = folder / fileName;
        // A file that cannot be checked counts as absent, and the search moves on to the next
        // folder.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

} // namespace tavorix
