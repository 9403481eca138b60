/*
 * Reads the files named on the command line in order, routed by lower-case extension. Alignment
 * extensions are refused, ".pdb" files give one protein record per chain, and every other file
 * goes through the sequence reader. The ReadInputs template drives three front ends: full records
 * collected in a vector, records handed one by one to a callback, and summaries that only count
 * residues. Reader warnings are passed to Warn before the failure check, so they appear even when
 * that file then fails. CheckedSet moves finished records into a sequence set.
 */
#include "cli/inputs.h"

#include <filesystem>

#include "cli/command.h"
#include "cli/output.h"
#include "files/sequence_reader.h"
#include "structure/lire_pdb.h"

namespace tavorix::cli {
namespace {

std::string LowerExtension(const std::string& file) {
    std::string extension = std::filesystem::path(file).extension().string();
    // Only ASCII letters are lowered. For example, "Seq.PDB" gives ".pdb".
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

void ReadSequenceFileInto(const std::string& file, std::vector<TSequenceGen>& records) {
    // The number of records already collected from earlier files is passed along with the file.
    const SequenceReadResult result = ReadSequenceFile(file, static_cast<int>(records.size()), records);
    // What a damaged GenBank or EMBL file lost is said; the rest is used.
    for (const std::string& warning : result.warnings)
        Warn(warning);
    if (!result.Ok()) throw CommandError(ForTerminal(result.text));
}

// The protein chains of a PDB entry, one record per chain.
void ReadPdbChainsInto(const std::string& file, std::vector<TSequenceGen>& records) {
    PdbReadResult read = LirePDB(file);
    if (!read.Ok()) throw CommandError(ForTerminal(read.text));
    // A readable entry with no chains is an error rather than adding nothing.
    if (read.chains.empty()) throw CommandError(ForTerminal(NoProteinChainMessage(file)));
    for (PdbChain& chain : read.chains)
        records.push_back(std::move(chain.sequence));
}

void ReadSummariesInto(const std::string& file, std::vector<SequenceSummary>& summaries) {
    const SequenceReadResult result = ReadSequenceSummaries(file, static_cast<int>(summaries.size()), summaries);
    for (const std::string& warning : result.warnings)
        Warn(warning);
    if (!result.Ok()) throw CommandError(ForTerminal(result.text));
}

// Name and description are moved out, so the record must not be used afterwards. Callers pass
// chains from a local vector that is then dropped.
SequenceSummary Summary(TSequenceGen&& record) {
    return {std::move(record.name), std::move(record.description),
            record.Type(),          record.CurrentLength(),
            record.circular,        record.geneticCode};
}

// Reads every file in order, sequence files through readSequences, PDB
// entries through readPdb.
template <class Records, class ReadSequences, class ReadPdb>
Records ReadInputs(const std::vector<std::string>& files, ReadSequences readSequences, ReadPdb readPdb) {
    Records records;
    for (const std::string& file : files) {
        const std::string extension = LowerExtension(file);
        // Files before the refused one have already been read into records by the time this
        // throws.
        if (extension == ".aln" || extension == ".alg")
            throw CommandError(file + " : fichier d'alignement, pas un fichier de séquences");
        // PDB entries: their chains become protein records.
        if (extension == ".pdb") {
            readPdb(file, records);
            continue;
        }
        readSequences(file, records);
    }
    return records;
}

} // namespace

std::vector<TSequenceGen> ReadSequenceInputs(const std::vector<std::string>& files) {
    return ReadInputs<std::vector<TSequenceGen>>(files, ReadSequenceFileInto, ReadPdbChainsInto);
}

void ForEachSequenceInput(const std::vector<std::string>& files, const std::function<void(TSequenceGen&&)>& each) {
    // rows counts records handed to each across all files and is given to the reader as the
    // running count. The int that ReadInputs returns is not used.
    int rows = 0;
    const auto counted = [&](TSequenceGen&& record) {
        ++rows;
        each(std::move(record));
    };
    ReadInputs<int>(
        files,
        [&](const std::string& file, int&) {
            const SequenceReadResult result = ReadSequenceRecords(file, rows, counted);
            for (const std::string& warning : result.warnings)
                Warn(warning);
            if (!result.Ok()) throw CommandError(ForTerminal(result.text));
        },
        [&](const std::string& file, int&) {
            // PDB chains are collected first and then handed over one at a time through counted,
            // so they advance rows too.
            std::vector<TSequenceGen> chains;
            ReadPdbChainsInto(file, chains);
            for (TSequenceGen& chain : chains)
                counted(std::move(chain));
        });
}

std::vector<SequenceSummary> ReadSequenceSummaryInputs(const std::vector<std::string>& files) {
    return ReadInputs<std::vector<SequenceSummary>>(
        files, ReadSummariesInto, [](const std::string& file, std::vector<SequenceSummary>& summaries) {
            std::vector<TSequenceGen> chains;
            ReadPdbChainsInto(file, chains);
            for (TSequenceGen& chain : chains)
                summaries.push_back(Summary(std::move(chain)));
        });
}

TSequenceSet CheckedSet(std::vector<TSequenceGen>&& records) {
    TSequenceSet set;
    for (TSequenceGen& record : records) {
        // FillRow at index Count() appends a row. Resetting the moved-from record releases what it
        // still holds as each row is filled, rather than all at the end.
        TSequenceRow& row = set.FillRow(set.Count(), std::move(record));
        row.checked = true;
        record = TSequenceGen{};
    }
    // The vector is left empty, so the caller keeps no moved-from shells.
    records.clear();
    return set;
}

} // namespace tavorix::cli
