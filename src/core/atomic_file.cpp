#include "core/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "core/encoding.h"

namespace tavorix {
namespace {

// The folder a target lies in; "." for a bare file name.
std::filesystem::path FolderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : ".";
}

// Temporary files are named ".<target>.tmp<pid>-<n>": the process id tells
// a later save whether the writer that left one behind is still alive. A
// long target name is cut, so that the temporary name stays within the
// file system's limit whenever the target's does.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    constexpr std::size_t kNameKept = 200;
    return "." + target.filename().string().substr(0, kNameKept) + ".tmp";
}

// The system's reasons, in the program's language.
std::string ReasonText(int code) {
    switch (code) {
    case ENOSPC:
        return Fr("disque plein");
    case EDQUOT:
        return Fr("quota de disque dépassé");
    case EFBIG:
        return Fr("fichier trop grand");
    case EACCES:
    case EPERM:
        return Fr("accès refusé");
    case EROFS:
        return Fr("support en lecture seule");
    case ENOENT:
    case ENOTDIR:
        return Fr("dossier introuvable");
    case EISDIR:
        return Fr("c'est un dossier");
    case ENAMETOOLONG:
        return Fr("nom trop long");
    case EIO:
        return Fr("erreur d'entrée-sortie");
    case 0:
        return Fr("erreur d'écriture");
    default:
        return std::strerror(code);
    }
}

// Creates a new temporary file beside the target, never opening one that
// already exists (it could be somebody's file, or another save's).
std::filesystem::path CreateTemporary(const std::filesystem::path& target, int& error) {
    static std::atomic<unsigned> counter{std::random_device{}()};
    const std::string prefix = TemporaryPrefix(target) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto path = FolderOf(target) / (prefix + std::to_string(counter++ % 1000000));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        error = errno;
        if (error != EEXIST) break;
    }
    return {};
}

// Removes what writers killed before their rename left beside this target.
// A file whose writer still runs here is left alone, and so is a file
// written to lately: on a shared folder its writer may run on another
// machine, where this one cannot see it.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

void RemoveAbandonedTemporaries(const std::filesystem::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(target), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789-") != std::string::npos)
            continue;
        const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
        if (pid <= 0 || pid == ::getpid()) continue;
        std::error_code timeError;
        const auto written = std::filesystem::last_write_time(it->path(), timeError);
        if (timeError || std::filesystem::file_time_type::clock::now() - written < kAbandonedAfter) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

// A save through a symbolic link replaces the file it points to and keeps the
// link; links are followed as the system would, up to its own limit.
std::filesystem::path FinalTarget(std::filesystem::path target) {
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error)) return target;
        const auto pointed = std::filesystem::read_symlink(target, error);
        if (error) return target;
        target = pointed.is_absolute() ? pointed : target.parent_path() / pointed;
    }
    return target;
}

// The new file takes the permissions of the one it replaces.
void KeepPermissions(const std::filesystem::path& target, const std::filesystem::path& temporary) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::chmod(temporary.c_str(), old.st_mode & 07777);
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
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

WriteResult Failure(const std::filesystem::path& target, const std::string& why) {
    return {WriteReason::Failed, Fr("Impossible d'enregistrer ") + target.string() + " : " + why};
}

WriteResult Abandon(const std::filesystem::path& target, const std::filesystem::path& temporary,
                    const std::string& why) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return Failure(target, why);
}

} // namespace

WriteResult WriteFileAtomically(const std::filesystem::path& named, const std::function<bool(std::ostream&)>& write) {
    const std::filesystem::path target = FinalTarget(named);
    RemoveAbandonedTemporaries(target);
    int createError = 0;
    const auto temporary = CreateTemporary(target, createError);
    if (temporary.empty()) return Failure(named, ReasonText(createError));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Abandon(named, temporary, ReasonText(errno));
        errno = 0;
        const bool written = write(out);
        out.flush();
        if (!written || !out) {
            // A stream that failed is the system's refusal, whatever the
            // writer answered after it.
            const int reason = errno;
            const bool refused = !out;
            out.close();
            return Abandon(named, temporary, refused ? ReasonText(reason) : Fr("écriture abandonnée"));
        }
    }
    if (!SyncFile(temporary)) return Abandon(named, temporary, ReasonText(errno));
    KeepPermissions(target, temporary);
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) return Abandon(named, temporary, ReasonText(error.value()));
    SyncFolder(target);
    return {};
}

} // namespace tavorix
