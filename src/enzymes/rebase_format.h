#pragma once
// Enzyme lists of the REBASE database (".txt", read only). After a line
// holding "TYPE II ENZYMES", each line is "Name  site" with the cut written
// as a caret (G^AATTC), as bracketed offsets after the site (GAGTC(4/5)),
// and optionally before it ((8/13)GAGNNNNNCTC(13/8)); a comma introduces a
// second site of the same enzyme. The next line holding "TYPE" ends the list.
#include <filesystem>
#include <istream>

#include "core/enzyme_records.h"
#include "enzymes/enzyme_file_result.h"

namespace tavorix {

// Empties the list, then appends the records read, each with Cochee =
// checked. A number that does not convert ends the reading and fails (line =
// that line); the records read so far stay. Succeeds when at least one record
// was read; a file without the Type II heading or without enzyme lines fails
// with an empty list.
EnzymeFileResult LireListeRebase(std::istream& in, TListeEnz& list, std::uint8_t checked);
EnzymeFileResult LireListeRebase(const std::filesystem::path& path, TListeEnz& list, std::uint8_t checked);

} // namespace tavorix
