#pragma once
// What an enzyme-file reader or writer reports. The readers never show
// anything; the caller decides whether the user hears of a failure.
#include <string>
#include <utility>

#include "core/outcome.h"

namespace tavorix {

enum class EnzymeFileReason {
    Done,
    UnknownFormat, // the extension names no enzyme file this operation takes
    NotFound,      // a file the program ships (the default list, a header) is missing
    CannotOpen,    // the file could not be opened
    Malformed,     // truncated, an unreadable number, no enzyme: line tells where
    ReadError,     // the system failed while reading
    WriteFailed,   // the list could not be written (too many enzymes, the file system refused)
};

// text: why (Windows-1252), empty on success.
struct [[nodiscard]] EnzymeFileResult : Outcome<EnzymeFileReason> {
    int line = 0; // line (text formats) or record (own format) of the fault, 0 when none

    static EnzymeFileResult Failure(EnzymeFileReason why, std::string message, int where = 0) {
        EnzymeFileResult result;
        result.reason = why;
        result.text = std::move(message);
        result.line = where;
        return result;
    }
};

} // namespace tavorix
