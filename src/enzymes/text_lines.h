#pragma once
// Line reading shared by the Seqaid and REBASE readers, and the small text
// helpers of their fields.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/line_reader.h"

namespace tavorix {

// Control bytes, NUL included, are dropped so a stray byte cannot shift the
// comma-separated fields; Seqaid lists keep the tab. Only the first 64 KiB of
// a line are kept: no enzyme line comes near it, and a file without line
// breaks must not fill the memory. A line that goes on beyond 256 MiB is no
// list's (a link to an endless device): reading stops with a fault.
inline constexpr LineRules kSeqaidLines{.control = ControlBytes::DropAllButTab,
                                        .nulRefuses = false,
                                        .keepAtMost = 64 * 1024,
                                        .giveUpPast = std::size_t{256} << 20};
inline constexpr LineRules kRebaseLines{.control = ControlBytes::Drop,
                                        .nulRefuses = false,
                                        .keepAtMost = kSeqaidLines.keepAtMost,
                                        .giveUpPast = kSeqaidLines.giveUpPast};

// The next line, or nothing at the end of the text or when a line was given
// up as too long. A last line without terminator is still returned.
std::optional<std::string> NextEnzymeLine(LineReader& lines);

// Strict decimal integer with an optional sign, blanks around allowed; nothing
// when the text is not exactly one number or does not fit 32 bits.
std::optional<int> ParseInteger(std::string_view text);

std::string ToUpper(std::string_view text);
std::string TrimRight(std::string_view text);
std::string_view SkipSpaces(std::string_view text);

} // namespace tavorix
