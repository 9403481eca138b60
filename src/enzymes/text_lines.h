#pragma once
// Line reading shared by the Seqaid and REBASE readers: a line ends at a CR
// or a LF (a CR LF pair ends one line), and control bytes are dropped so a
// stray byte cannot shift the comma-separated fields.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace tavorix {

enum class KeepTabs { No, Yes };

// The next line without its terminator, or nothing at the end of the stream.
// A last line without terminator is still returned. Only the first
// kEnzymeLineMax bytes of a line are kept: no enzyme line comes near it, and
// a file without line breaks must not fill the memory.
inline constexpr std::size_t kEnzymeLineMax = 64 * 1024;
// A line that goes on beyond this is no list's (a link to an endless device):
// the stream is marked bad and reading stops.
inline constexpr std::size_t kEnzymeLineGiveUp = std::size_t{256} << 20;
std::optional<std::string> ReadEnzymeLine(std::istream& in, KeepTabs keepTabs);

// Strict decimal integer with an optional sign, blanks around allowed; nothing
// when the text is not exactly one number or does not fit 32 bits.
std::optional<int> ParseInteger(std::string_view text);

std::string ToUpper(std::string_view text);
std::string TrimRight(std::string_view text);
std::string_view SkipSpaces(std::string_view text);

} // namespace tavorix
