#pragma once
// Sequence inputs of the batch commands: every file named on the command line
// is read as "Ajouter des séquences" reads it, one after the other and routed
// by extension, so all records of all files count, in order.
#include <functional>
#include <string>
#include <vector>

#include "core/sequence.h"
#include "core/sequence_set.h"
#include "files/sequence_reader.h"

namespace tavorix::cli {

// The help of the commands' file arguments.
inline constexpr const char* kSequenceFilesHelp =
    "Fichiers de séquences (.edi, .adn, .arn, .pro, FASTA, GenBank, EMBL)";
inline constexpr const char* kAllRecordsHelp = "Fichiers de séquences (tous leurs enregistrements, dans l'ordre)";

// The records of all files, in order. Throws CommandError (UTF-8 message) when
// a file cannot be read, is not a sequence file, or holds no sequence.
std::vector<TSequenceGen> ReadSequenceInputs(const std::vector<std::string>& files);

// ReadSequenceInputs's records handed to `each` one at a time as they are
// read (throws as ReadSequenceInputs does, once the records before the
// fault were handed over).
void ForEachSequenceInput(const std::vector<std::string>& files, const std::function<void(TSequenceGen&&)>& each);

// ReadSequenceInputs's records without their residues, which are only
// counted.
std::vector<SequenceSummary> ReadSequenceSummaryInputs(const std::vector<std::string>& files);

// The records as the rows of a sequence window, every row checked. The
// records are released as they are copied into the rows.
TSequenceSet CheckedSet(std::vector<TSequenceGen>&& records);

} // namespace tavorix::cli
