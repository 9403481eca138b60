/*
 * Sends a command's result either to standard output or through WriteFileAtomically to a named
 * file. It also turns engine text (Windows-1252) into UTF-8, single-line warnings on the error
 * output.
 */
#include "cli/output.h"

#include <iostream>

#include "cli/command.h"
#include "core/atomic_file.h"
#include "core/encoding.h"

namespace tavorix::cli {

void WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write) {
    if (path.empty()) {
        write(std::cout);
        std::cout.flush();
        return;
    }
    const WriteResult result = WriteFileAtomically(path, [&](std::ostream& out) {
        write(out);
        // The stream's state after write tells WriteFileAtomically whether the content was written
        // in full.
        return static_cast<bool>(out);
    });
    if (!result.Ok()) throw CommandError(Cp1252ToUtf8(result.text));
}

std::string ForTerminal(const std::string& engineText) { return Cp1252ToUtf8(engineText); }

std::string OneLine(std::string text) {
    // Trailing line ends are dropped instead of blanked, so "a\r\n" ends as "a" and not "a  ".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

void Warn(const std::string& engineText) {
    std::cerr << "tavorix-cli: attention : " << OneLine(ForTerminal(engineText)) << '\n';
}

} // namespace tavorix::cli
