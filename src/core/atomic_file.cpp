#include "core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "core/encoding.h"

namespace tavorix {
namespace {

std::filesystem::path TemporaryName(const std::filesystem::path& target) {
    static std::mt19937 generator{std::random_device{}()};
    auto name = target.filename().string() + ".tmp" + std::to_string(generator() % 1000000);
    return target.parent_path() / ("." + name);
}

bool SyncFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Makes the rename itself durable: until the folder is synced, a power cut
// may bring back the old name. A folder that cannot be synced changes
// nothing about the save, which has already succeeded.
void SyncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

WriteResult Failure(const std::filesystem::path& target, const std::string& why) {
    return {false, Fr("Impossible d'enregistrer ") + target.string() + " : " + why};
}

} // namespace

WriteResult WriteFileAtomically(const std::filesystem::path& target,
                                const std::function<bool(std::ostream&)>& write) {
    const auto temporary = TemporaryName(target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Failure(target, std::strerror(errno));
        const bool written = write(out);
        out.flush();
        if (!written || !out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return Failure(target, written ? Fr("erreur d'écriture") : Fr("écriture abandonnée"));
        }
    }
    if (!SyncFile(temporary)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Failure(target, Fr("erreur d'écriture"));
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Failure(target, error.message());
    }
    SyncFolder(target);
    return {};
}

} // namespace tavorix
