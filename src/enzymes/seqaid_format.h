#pragma once
// Enzyme lists of the programs Seqaid and Anagène (".zym"): text lines
//   L,Name,Site,C1[,RevSite,C2]
// where C1 is the number of site residues before the top-strand cut minus one
// and C2 the same count on RevSite (the reverse complement) for the bottom
// strand; without RevSite the site is palindromic and the cut symmetric.
// Lines that do not begin with a digit 1 to 9 are comments.
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

#include "core/enzyme_records.h"
#include "enzymes/enzyme_file_result.h"

namespace tavorix {

// Empties the list, then appends one record per enzyme line, each with
// Cochee = checked. A line whose first comma is not its second or third
// character is passed over; a line whose numbers do not convert is passed
// over too and makes the result fail (line = the first such line), reading
// goes on.
EnzymeFileResult LireListeSeqaid(std::istream& in, TListeEnz& list, std::uint8_t checked);
EnzymeFileResult LireListeSeqaid(const std::filesystem::path& path, TListeEnz& list, std::uint8_t checked);

// The header lines, a dated line, then one line per checked record (records
// without Cochee are left out whatever list is passed); CR LF line ends.
// Upstream cuts cannot be written in this format. date is the short date
// shown in the dated line (dd/mm/yyyy).
void EcrireListeSeqaid(std::ostream& out, const std::string& header, const TListeEnz& list, const std::string& date);
// The same, with the header file "EnTeteSequaid.TXT" from the data folders
// and today's date; fails without writing when the header is missing.
EnzymeFileResult EcrireListeSeqaid(const std::filesystem::path& path, const TListeEnz& list);

// One record's line without its terminator ("6,EcoRI,GAATTC,0").
std::string LigneSeqaid(const TEnzymeRest& record);

} // namespace tavorix
