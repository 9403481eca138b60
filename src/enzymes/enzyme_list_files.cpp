/*
 * Routes enzyme-list reads and writes to the reader or writer of the format the file's extension
 * names, and loads the default list found in the data folders. Every failure comes back as an
 * EnzymeFileResult carrying a French message and is never shown here, so the caller decides what
 * the user sees. Reading needs the check value that the Seqaid and REBASE readers give their
 * records.
 */
#include "enzymes/enzyme_list_files.h"

#include "core/data_files.h"
#include "core/encoding.h"
#include "enzymes/own_format.h"
#include "enzymes/rebase_format.h"
#include "enzymes/seqaid_format.h"
#include "enzymes/text_lines.h"

namespace tavorix {

EnzymeFileFormat FormatOfEnzymeFile(const std::filesystem::path& path) {
    // The extension keeps its dot and is upper-cased, so ".tvr" and ".TVR" both match; a name
    // without an extension gives an empty string and falls to Unknown.
    const std::string extension = ToUpper(path.extension().string());
    if (extension == ".TVR") return EnzymeFileFormat::Own;
    if (extension == ".ZYM") return EnzymeFileFormat::Seqaid;
    if (extension == ".TXT") return EnzymeFileFormat::Rebase;
    return EnzymeFileFormat::Unknown;
}

EnzymeFileResult LireListeEnzymes(const std::filesystem::path& path, TListeEnz& list, std::uint8_t checked) {
    switch (FormatOfEnzymeFile(path)) {
    case EnzymeFileFormat::Own:
        // Only the own-format branch clears the list here; the Seqaid and REBASE readers receive
        // it as it stands, together with checked.
        list.clear();
        return LireListeTvr(path, list);
    case EnzymeFileFormat::Seqaid:
        return LireListeSeqaid(path, list, checked);
    case EnzymeFileFormat::Rebase:
        return LireListeRebase(path, list, checked);
    case EnzymeFileFormat::Unknown:
        break;
    }
    // Unknown breaks out of the switch and reaches this failure, with no line number.
    return EnzymeFileResult::Failure(EnzymeFileReason::UnknownFormat,
                                     Fr("Extension inconnue : fichier d'enzymes .tvr, .zym ou .txt attendu"));
}

EnzymeFileResult EcrireListeEnzymes(const std::filesystem::path& path, const TListeEnz& list) {
    switch (FormatOfEnzymeFile(path)) {
    case EnzymeFileFormat::Own:
        return EcrireListeTvr(path, list);
    case EnzymeFileFormat::Seqaid:
        return EcrireListeSeqaid(path, list);
    case EnzymeFileFormat::Rebase:
    // There is no REBASE writer, so a ".txt" path fails here as an unknown format, just like an
    // unrecognised extension.
    case EnzymeFileFormat::Unknown:
        break;
    }
    return EnzymeFileResult::Failure(EnzymeFileReason::UnknownFormat,
                                     Fr("Format d'enregistrement inconnu : fichier .tvr ou .zym attendu"));
}

EnzymeFileResult LireListeDefaut(TListeEnz& list) {
    list.clear();
    // An empty path is how FindDataFile reports that no data folder holds the file.
    const std::filesystem::path path = FindDataFile(kListeEnzymesDefaut);
    if (path.empty())
        return EnzymeFileResult::Failure(EnzymeFileReason::NotFound,
                                         Fr("Liste d'enzymes par défaut ER_defaut.tvr introuvable"));
    EnzymeFileResult result = LireListeTvr(path, list);
    // The check marks are cleared even when reading failed partway, and the result is returned
    // unchanged, so the records read before the fault are kept unchecked.
    for (TEnzymeRest& record : list)
        record.Cochee = 0;
    return result;
}

} // namespace tavorix
