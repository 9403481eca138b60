#pragma once
// What an engine operation answers instead of talking to the user: why it
// ended (a scoped enum of the operation's own), the text a window shows for
// it and the warnings met on the way. Windows show the warnings, then the
// text when there is one; the command-line tool maps the reason to its exit
// status and prints the text, but never compares texts.
//
//   enum class RsmScriptReason { Written, NothingToWrite, WriteFailed };
//   Outcome<RsmScriptReason> EcrireScriptRsm(...);
//   struct RsmExportResult : Outcome<RsmExportReason> { std::string panelText; };
//
// Each reason enum lists its success first, so that Ok() is reason == {}.
// Results that carry data derive from Outcome and add their fields.
#include <string>
#include <utility>
#include <vector>

namespace tavorix {

template <typename Reason> struct [[nodiscard]] Outcome {
    Reason reason{};
    std::string text;                  // Windows-1252, for the user; empty when nothing is to be said
    std::vector<std::string> warnings; // Windows-1252, shown in order before the text

    Outcome() = default;
    Outcome(Reason why, std::string said = {}) : reason(why), text(std::move(said)) {}

    bool Ok() const { return reason == Reason{}; }
    bool Is(Reason why) const { return reason == why; }
};

} // namespace tavorix
