#pragma once
// What an enzyme-file reader or writer reports. The readers never show
// anything; the caller decides whether the user hears of a failure.
#include <string>

namespace tavorix {

struct [[nodiscard]] EnzymeFileResult {
    bool ok = true;
    std::string error; // Windows-1252, empty on success
    int line = 0;      // line (text formats) or record (own format) of the fault, 0 when none

    explicit operator bool() const { return ok; }
    static EnzymeFileResult Failure(std::string message, int where = 0) { return {false, std::move(message), where}; }
};

} // namespace tavorix
