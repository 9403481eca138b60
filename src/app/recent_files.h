#pragma once
// The short list of files opened lately, shown in "Fichier": the last one
// first, each file once, at most kMaxRecentFiles. The window keeps it in the
// user's settings between runs.
#include <cstddef>
#include <filesystem>
#include <vector>

namespace tavorix {

inline constexpr std::size_t kMaxRecentFiles = 8;

class TRecentFiles {
public:
    const std::vector<std::filesystem::path>& Files() const { return files_; }
    // Puts a file first (absolute and normalised), dropping an older entry of
    // the same file and the oldest past the limit.
    void Add(const std::filesystem::path& file);
    void Remove(const std::filesystem::path& file);
    // Restores a saved list, keeping its order and the rules of Add.
    void Restore(const std::vector<std::filesystem::path>& files);

private:
    std::vector<std::filesystem::path> files_;
};

} // namespace tavorix
