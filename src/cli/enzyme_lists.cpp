/*
 * Loads an enzyme list, either from a named file or from the default list when the path is empty,
 * and narrows that list to the records named on the command line. Read failures and unknown names
 * both become a CommandError carrying a UTF-8 message.
 */
#include "cli/enzyme_lists.h"

#include <algorithm>

#include "cli/command.h"
#include "core/encoding.h"
#include "enzymes/enzyme_list_files.h"

namespace tavorix::cli {

TListeEnz LoadEnzymeList(const std::string& path) {
    TListeEnz list;
    const EnzymeFileResult result = path.empty() ? LireListeDefaut(list) : LireListeEnzymes(path, list, 1);
    if (!result.Ok()) {
        // With an empty path, the message names kListeEnzymesDefaut instead of a path.
        std::string message =
            (path.empty() ? std::string(kListeEnzymesDefaut) : path) + ": " + Cp1252ToUtf8(result.text);
        // A line number is added only when the reader reports one above zero.
        if (result.line > 0) message += " (ligne " + std::to_string(result.line) + ")";
        throw CommandError(message);
    }
    return list;
}

TListeEnz SelectEnzymes(const TListeEnz& list, const std::vector<std::string>& names) {
    if (names.empty()) return list;
    std::vector<std::string> wanted;
    for (const std::string& name : names) {
        const std::string engineName = Utf8ToCp1252(name);
        // Every name is checked before anything is selected, so the first unknown name fails the
        // whole call.
        if (std::none_of(list.begin(), list.end(), [&](const TEnzymeRest& r) { return r.Nom == engineName; }))
            throw CommandError("enzyme inconnue dans la liste : " + name);
        wanted.push_back(engineName);
    }
    TListeEnz selected;
    // The selection keeps list order, not the order of the names. Naming a record twice still
    // yields it once.
    for (const TEnzymeRest& record : list)
        if (std::find(wanted.begin(), wanted.end(), record.Nom) != wanted.end()) selected.push_back(record);
    return selected;
}

} // namespace tavorix::cli
