// `tavorix-cli convert FILE... -o OUT`: every record into one edited file
// (OUT ends in .edi, any case), one GenBank file (.gb, .gbk, .gbff,
// .genbank), one EMBL file (.embl) or one FASTA file with the extended header.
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

void Convert(const std::vector<std::string>& files, const std::string& output) {
    TSequenceSet set = CheckedSet(ReadSequenceInputs(files));
    const SequenceWriteResult result = IsEditedFileName(output)    ? WriteEditedFile(output, set)
                                       : IsGenBankFileName(output) ? WriteGenBankFile(output, set, false)
                                       : IsEmblFileName(output)
                                           ? WriteEmblFile(output, set, false)
                                           : WriteFastaFile(output, set, {false, true, ResidueChoice::Current});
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
