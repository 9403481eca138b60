#pragma once
// The formats the sequence window saves in, and which one a save uses: a
// document read from a GenBank or EMBL file is saved in that format first;
// a file name whose extension names a format is written in it whatever
// filter was chosen; a format that cannot hold annotations says first which
// would be lost.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/sequence_set.h"
#include "files/sequence_writers.h"

namespace tavorix {

enum class SaveFormat { Edited, Fasta, GenBank, Embl };

// The formats "Enregistrer sous..." offers, in the order of its filters: the
// format the rows were read in (GenBank or EMBL) first, then the edited
// file, FASTA and the other flat format.
std::vector<SaveFormat> SaveFormatsFor(const TSequenceSet& set);

// The format a file name's extension names (".edi", ".gb"..., ".embl",
// ".fasta", ".fa", ".fas", ".txt"), if any.
std::optional<SaveFormat> FormatOfFileName(const std::filesystem::path& file);

// The format of the file a document was read from, when "Enregistrer" may
// write it back there: a GenBank or EMBL file whose entries the rows are.
// Other files are saved through "Enregistrer sous...".
std::optional<SaveFormat> RewritableFormatOf(const std::filesystem::path& file, const TSequenceSet& set);

// The question to ask before writing the checked rows in a format that keeps
// no annotation, naming the annotations lost; none when nothing is lost.
std::optional<std::string> LostAnnotationsQuestion(const TSequenceSet& set, SaveFormat format);

// Writes the checked rows in that format.
SequenceWriteResult WriteCheckedRows(const std::filesystem::path& file, TSequenceSet& set, SaveFormat format);

} // namespace tavorix
