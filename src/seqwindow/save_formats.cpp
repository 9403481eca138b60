/*
 * Decides which formats a save offers and uses, from the format the rows were read in and from the
 * file name's extension, and writes the checked rows in the chosen one. ReadFormat feeds both the
 * order of the offered formats and the test for saving back in place. LostAnnotationsQuestion is
 * the check to make before a write in a format other than GenBank or EMBL.
 */
#include "seqwindow/save_formats.h"

#include <algorithm>

#include "core/encoding.h"
#include "files/embl_writer.h"
#include "files/genbank_writer.h"

namespace tavorix {
namespace {

// The flat format the rows were read in: that of the first row read from one.
std::optional<SaveFormat> ReadFormat(const TSequenceSet& set) {
    // Rows read from other formats are passed over; the first GenBank or EMBL row decides, even
    // when later rows came from the other one.
    for (int row = 0; row < set.Count(); ++row) {
        const std::string& format = set.Sequence(row).header.format;
        if (format == "GenBank") return SaveFormat::GenBank;
        if (format == "EMBL") return SaveFormat::Embl;
    }
    return std::nullopt;
}

std::string LowerExtension(const std::filesystem::path& file) {
    // Only ASCII capitals are lowered, so ".FASTA" compares as ".fasta".
    std::string extension = file.extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

const char* FormatName(SaveFormat format) {
    switch (format) {
    case SaveFormat::Edited:
        return "Anagène (.edi)";
    case SaveFormat::Fasta:
        return "FASTA";
    case SaveFormat::GenBank:
        return "GenBank";
    case SaveFormat::Embl:
        return "EMBL";
    }
    return "";
}

// A list of names cut after a few.
constexpr std::size_t kNamesShown = 8;

} // namespace

std::vector<SaveFormat> SaveFormatsFor(const TSequenceSet& set) {
    std::vector<SaveFormat> formats{SaveFormat::Edited, SaveFormat::Fasta, SaveFormat::GenBank, SaveFormat::Embl};
    if (const auto read = ReadFormat(set)) {
        // The read format is always in the list, so find succeeds, and erasing before inserting
        // keeps each format once: EMBL rows give EMBL, edited, FASTA, GenBank.
        formats.erase(std::find(formats.begin(), formats.end(), *read));
        formats.insert(formats.begin(), *read);
    }
    return formats;
}

std::optional<SaveFormat> FormatOfFileName(const std::filesystem::path& file) {
    const std::string extension = LowerExtension(file);
    if (extension == ".edi") return SaveFormat::Edited;
    // ".edi" is tested first; the FASTA extensions are tried only after the GenBank and EMBL name
    // tests fail.
    if (IsGenBankFileName(file)) return SaveFormat::GenBank;
    if (IsEmblFileName(file)) return SaveFormat::Embl;
    if (extension == ".fasta" || extension == ".fa" || extension == ".fas" || extension == ".fna" ||
        extension == ".faa" || extension == ".txt")
        return SaveFormat::Fasta;
    return std::nullopt;
}

std::optional<SaveFormat> RewritableFormatOf(const std::filesystem::path& file, const TSequenceSet& set) {
    // A flat file is written back only in its own format, as it was read.
    const auto format = FormatOfFileName(file);
    // Both must name the same format: a ".gb" file whose rows came from EMBL gives none, and so
    // does any name when no row was read from a flat file.
    if (format && format == ReadFormat(set)) return format;
    return std::nullopt;
}

std::optional<std::string> LostAnnotationsQuestion(const TSequenceSet& set, SaveFormat format) {
    if (format == SaveFormat::GenBank || format == SaveFormat::Embl) return std::nullopt;
    std::string lost;
    for (int row = 0; row < set.Count(); ++row) {
        const TSequenceRow& each = set.Row(row);
        // Only checked rows are written, so only their annotations are counted.
        if (!each.checked || each.sequence.annotations.empty()) continue;
        const auto& annotations = each.sequence.annotations;
        lost += "\r\n" + each.sequence.name + " : " + std::to_string(annotations.size()) +
                (annotations.size() == 1 ? Fr(" annotation (") : Fr(" annotations ("));
        // At most eight labels are named: ten annotations give eight labels followed by ", ...".
        for (std::size_t i = 0; i < std::min(annotations.size(), kNamesShown); ++i)
            lost += (i == 0 ? "" : ", ") + annotations[i].label;
        lost += annotations.size() > kNamesShown ? ", ...)" : ")";
    }
    // No checked row has an annotation, so there is nothing to ask.
    if (lost.empty()) return std::nullopt;
    return Fr("Le format ") + Fr(FormatName(format)) +
           Fr(" ne garde pas les annotations. Ces annotations seront perdues dans le fichier enregistré :") + lost +
           Fr("\r\n\r\nPour les garder, enregistrez au format GenBank ou EMBL. Enregistrer quand même ?");
}

SequenceWriteResult WriteCheckedRows(const std::filesystem::path& file, TSequenceSet& set, SaveFormat format) {
    switch (format) {
    case SaveFormat::Edited:
        return WriteEditedFile(file, set);
    case SaveFormat::GenBank:
        return WriteGenBankFile(file, set, true);
    case SaveFormat::Embl:
        return WriteEmblFile(file, set, true);
    case SaveFormat::Fasta:
        // FASTA goes on to the writer below, told to keep only the checked rows.
        break;
    }
    FastaOptions options;
    options.onlyChecked = true;
    return WriteFastaFile(file, set, options);
}

} // namespace tavorix
