#include "core/memory_hint.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace tavorix {

void PrepareForWriting(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    // Below a few pages the faults cost less than the request.
    constexpr std::size_t kWorthIt = std::size_t{16} << 10;
    if (bytes < kWorthIt) return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Only whole pages inside the room: the pages it shares with other
    // memory are left to fault as before.
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + bytes) / page * page;
    if (first < last) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace tavorix
