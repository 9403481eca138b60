/*
 * Keeps the recent files newest first. Paths are normalised so that two spellings of one file
 * count as one entry.
 */
#include "app/recent_files.h"

#include <algorithm>

namespace tavorix {
namespace {

std::filesystem::path Normalised(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // If the absolute path cannot be formed, the given path is normalised as it is.
    return (error ? file : absolute).lexically_normal();
}

} // namespace

void TRecentFiles::Add(const std::filesystem::path& file) {
    if (file.empty()) return;
    const std::filesystem::path entry = Normalised(file);
    std::erase(files_, entry);
    files_.insert(files_.begin(), entry);
    if (files_.size() > kMaxRecentFiles) files_.resize(kMaxRecentFiles);
}

void TRecentFiles::Remove(const std::filesystem::path& file) { std::erase(files_, Normalised(file)); }

void TRecentFiles::Restore(const std::vector<std::filesystem::path>& files) {
    files_.clear();
    // Files are added from the last one, since Add puts each file first. The saved order results,
    // a repeated file keeps its first place, and only the first kMaxRecentFiles stay.
    for (auto entry = files.rbegin(); entry != files.rend(); ++entry)
        Add(*entry);
}

} // namespace tavorix
