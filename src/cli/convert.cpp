// `tavorix-cli convert FILE... -o OUT`: every record into one edited file
// (OUT ends in .edi, any case), one GenBank file (.gb, .gbk, .gbff,
// .genbank), one EMBL file (.embl) or one FASTA file with the extended header.
#include <exception>

#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "files/embl_writer.h"
#include "files/genbank_writer.h"
#include "files/sequence_writers.h"

namespace tavorix::cli {
namespace {

bool IsEditedFileName(const std::string& file) {
    std::string extension = std::filesystem::path(file).extension().string();
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return extension == ".EDI";
}

// FASTA is written record by record as the files are read, so that the
// records are never all held at once. A file that cannot be read abandons
// the save: the target stays as it was.
void ConvertToFasta(const std::vector<std::string>& files, const std::string& output) {
    int row = 0;
    std::exception_ptr failure;
    const WriteResult written = WriteFileAtomically(output, [&](std::ostream& out) {
        try {
            FastaWriter writer(out, {false, true, ResidueChoice::Current});
            ForEachSequenceInput(files, [&](TSequenceGen&& record) { writer.Write(record, row++); });
            writer.Finish();
        } catch (...) {
            failure = std::current_exception();
            return false;
        }
        return static_cast<bool>(out) && row > 0;
    });
    if (failure) std::rethrow_exception(failure);
    if (written.reason == WriteReason::Failed && row > 0) throw CommandError(ForTerminal(written.text));
    if (row == 0) throw CommandError("aucune séquence à écrire");
}

void Convert(const std::vector<std::string>& files, const std::string& output) {
    if (!IsEditedFileName(output) && !IsGenBankFileName(output) && !IsEmblFileName(output))
        return ConvertToFasta(files, output);
    TSequenceSet set = CheckedSet(ReadSequenceInputs(files));
    const SequenceWriteResult result = IsEditedFileName(output)    ? WriteEditedFile(output, set)
                                       : IsGenBankFileName(output) ? WriteGenBankFile(output, set, false)
                                                                   : WriteEmblFile(output, set, false);
    if (result.reason == WriteReason::Failed) throw CommandError(ForTerminal(result.text));
    if (!result.Ok()) throw CommandError("aucune séquence à écrire");
}

RunFunction Setup(CLI::App& app) {
    auto files = std::make_shared<std::vector<std::string>>();
    auto output = std::make_shared<std::string>();
    app.add_option("FICHIER", *files, kSequenceFilesHelp)->required();
    app.add_option(
           "-o,--output", *output,
           "Le fichier à écrire : fichier édité s'il finit par .edi, GenBank par .gb, EMBL par .embl, sinon FASTA")
        ->required();
    return [files, output] { Convert(*files, *output); };
}

const bool registered = RegisterCommand(
    {"convert",
     "Écrire tous les enregistrements des fichiers dans un fichier édité (.edi), GenBank (.gb), EMBL (.embl) ou "
     "FASTA",
     Setup});

} // namespace
} // namespace tavorix::cli
