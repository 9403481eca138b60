#pragma once
// The program's own binary enzyme list (".tvr"), little-endian:
//   11 bytes  signature 0x0B 0x01 "Tavorix E" (ignored on reading, so lists
//             written by older programs with another signature still load)
//    2 bytes  count N
//   75 bytes  per record: Longueur (u16), Nom (length byte + 15 bytes),
//             Site (length byte + 50 bytes), CoupAmont, DecalAmont, CoupAval,
//             DecalAval (signed bytes), NumSite, Cochee (unsigned bytes)
#include <filesystem>
#include <istream>
#include <ostream>

#include "core/enzyme_records.h"
#include "enzymes/enzyme_file_result.h"

namespace tavorix {

inline constexpr std::size_t kTailleEnregistrement = 75;

// Reads the records of a list. When at least one record is read the list
// becomes exactly those records; a file announcing no record leaves the list
// untouched. A file shorter than its count, or ending inside a record, keeps
// the whole records read and fails (line = number of the faulty record).
EnzymeFileResult LireListeTvr(std::istream& in, TListeEnz& list);
EnzymeFileResult LireListeTvr(const std::filesystem::path& path, TListeEnz& list);

// Writes every record, Cochee included. Names and sites longer than their
// field are cut; the unused bytes of a field are zeros. A list of more than
// 65535 records cannot be counted in the file and is refused.
EnzymeFileResult EcrireListeTvr(std::ostream& out, const TListeEnz& list);
EnzymeFileResult EcrireListeTvr(const std::filesystem::path& path, const TListeEnz& list);

} // namespace tavorix
