#pragma once
// Writing sequences as a GenBank flat file, so that their annotations are
// kept in the field's common format: one entry per sequence with its
// length, type and topology, its description, one feature per annotation
// and its residues.
#include <filesystem>
#include <ostream>

#include "core/sequence_set.h"
#include "files/sequence_writers.h"

namespace tavorix {

// The feature key written for an annotation made in the program.
inline constexpr const char* kDefaultFeatureKey = "misc_feature";

// The location of an annotation on a sequence of the given length, as a
// feature table writes it ("complement(join(280..300,1..8))").
std::string AnnotationLocation(const TAnnotation& annotation, std::int64_t length, bool nucleic);

// Writes the rows (or the checked rows) in order, Windows-1252 text with CR LF
// line ends. DNA of either strand is written as its 5'-3' strand.
void WriteGenBankStream(std::ostream& out, const TSequenceSet& set, bool onlyChecked);
// Nothing is written when there is no row to write.
SequenceWriteResult WriteGenBankFile(const std::filesystem::path& fileName, const TSequenceSet& set, bool onlyChecked);

// True for the names a GenBank file is saved under (".gb", ".gbk", ".gbff",
// ".genbank", any case).
bool IsGenBankFileName(const std::filesystem::path& fileName);

} // namespace tavorix
