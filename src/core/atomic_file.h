#pragma once
// Every writer of the program goes through here: the content is written to a
// temporary file in the target's folder, flushed, then renamed over the
// target, so a failed or interrupted save never destroys the previous file.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "core/outcome.h"

namespace tavorix {

// Why a file was or was not written. Every writer of a document (sequences,
// alignments, enzyme lists, scripts, pictures) answers these reasons, so
// that one piece of code reports a save to the user.
enum class WriteReason {
    Written,
    NothingToWrite, // nothing was asked for (no row, no checked row): no file was created
    Failed,         // the file system refused (text: why); the previous file is untouched
};

using WriteResult = Outcome<WriteReason>;

// Calls write with a binary stream on the temporary file; write answers
// false to abandon the save. The target is replaced only on success.
[[nodiscard]] WriteResult WriteFileAtomically(const std::filesystem::path& target,
                                              const std::function<bool(std::ostream&)>& write);

} // namespace tavorix
