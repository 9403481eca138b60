#pragma once
// Enzyme lists for the enzyme commands: a named file (any of the three
// formats, by extension) or the default list; problems become CommandError.
#include <string>
#include <vector>

#include "core/enzyme_records.h"

namespace tavorix::cli {

// The help of the commands' --enzymes option.
inline constexpr const char* kEnzymeListHelp =
    "Liste d'enzymes (.tvr, .zym ou REBASE .txt) ; la liste par défaut si absente";

// The list in path, or the default list when path is empty.
TListeEnz LoadEnzymeList(const std::string& path);

// The records named, in list order (every record when names is empty); an
// unknown name is an error.
TListeEnz SelectEnzymes(const TListeEnz& list, const std::vector<std::string>& names);

} // namespace tavorix::cli
