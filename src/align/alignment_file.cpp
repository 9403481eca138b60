/*
 * Shared plumbing of the two alignment formats. It picks the format from the extension and opens a
 * file, turning open failures into French messages. It also writes through an atomic temporary
 * file, reads lines with a length bound, and picks and names the rows a writer takes. The format
 * readers and writers supply only the stream work.
 */
#include "align/alignment_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "catalogue/catalogue.h"
#include "core/atomic_file.h"
#include "core/encoding.h"

namespace tavorix {
namespace {

AlignmentReadResult OpenFailure(const std::filesystem::path& path, int error) {
    std::error_code ignored;
    const std::string name = path.filename().string();
    // A directory is tested first, since opening one need not fail with a telling errno.
    if (std::filesystem::is_directory(path, ignored))
        return {AlignmentReadReason::CannotOpen, name + Fr(" est un dossier, pas un fichier"), 0};
    // A path that does not exist is reported as not found, whatever errno said.
    if (error == ENOENT || !std::filesystem::exists(path, ignored))
        return {AlignmentReadReason::CannotOpen, Tr(Msg::kFichierNonTrouve) + " : " + name, 0};
    if (error == EACCES) return {AlignmentReadReason::CannotOpen, Fr("Lecture non autorisée : ") + name, 0};
    return {AlignmentReadReason::CannotOpen, Fr("Impossible d'ouvrir le fichier ") + name, 0};
}

} // namespace

bool AlignmentFormatOf(const std::filesystem::path& path, AlignmentFormat& format) {
    std::string extension = path.extension().string();
    // Lowercased so that ".ALN" or ".Alg" match too.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".aln")
        format = AlignmentFormat::Aln;
    else if (extension == ".alg")
        format = AlignmentFormat::Alg;
    else
        return false;
    return true;
}

AlignmentReadResult ReadAlignmentPath(const std::filesystem::path& path, TAlignment& alignment,
                                      const std::function<AlignmentReadResult(std::istream&, TAlignment&)>& read) {
    std::error_code ignored;
    // A directory is refused before opening, with EISDIR passed for the message.
    if (std::filesystem::is_directory(path, ignored)) return OpenFailure(path, EISDIR);
    // Cleared so that a stale errno from earlier work is not reported for this open.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return OpenFailure(path, errno);
    return read(in, alignment);
}

WriteResult WriteAlignmentPath(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write) {
    bool anything = true;
    // anything records whether the writer had rows to write; the same answer goes to
    // WriteFileAtomically.
    const WriteResult result = WriteFileAtomically(path, [&](std::ostream& out) {
        anything = write(out);
        return anything;
    });
    // NothingToWrite is answered whatever WriteFileAtomically reported.
    if (!anything) return {WriteReason::NothingToWrite};
    return result;
}

bool ReadBoundedLine(LineReader& source, std::string& line) {
    line = source.ReadLine();
    // Only a too-long line counts as failure here. NUL bytes and read errors are left for the
    // caller to find through Fault.
    return source.Fault() != LineFault::LineTooLong;
}

AlignmentReadResult LineTooLong(long lineNumber) {
    return {AlignmentReadReason::Malformed,
            Fr("La ligne ") + std::to_string(lineNumber) + Fr(" est trop longue pour un fichier d'alignement."),
            lineNumber};
}

std::vector<const TAlignmentRow*> RowsToWrite(const TAlignment& alignment, bool onlyChecked) {
    std::vector<const TAlignmentRow*> rows;
    for (const TAlignmentRow& row : alignment.rows)
        if (!onlyChecked || row.checked) rows.push_back(&row);
    return rows;
}

std::string NameField(const std::string& label) {
    // substr clamps short labels. For example, "seq_alpha" gets 11 blanks, and a 25-character
    // label keeps 19 characters plus one blank, so a blank always ends the field.
    std::string field = label.substr(0, 19);
    field.resize(20, ' ');
    return field;
}

} // namespace tavorix
