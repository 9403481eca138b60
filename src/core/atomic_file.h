#pragma once
// Every writer of the program goes through here: the content is written to a
// temporary file in the target's folder, flushed, then renamed over the
// target, so a failed or interrupted save never destroys the previous file.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace tavorix {

struct WriteResult {
    bool ok = true;
    std::string error; // Windows-1252, for the user
    explicit operator bool() const { return ok; }
};

// Calls write with a binary stream on the temporary file; write answers
// false to abandon the save. The target is replaced only on success.
[[nodiscard]] WriteResult WriteFileAtomically(const std::filesystem::path& target,
                                              const std::function<bool(std::ostream&)>& write);

} // namespace tavorix
