/*
 * Sends alignment reading and writing to the ClustalW ".aln" or Anagène ".alg" code by format, so
 * that callers need not choose.
 */
#include "align/alignment_by_extension.h"

#include "align/alg_format.h"
#include "align/aln_format.h"
#include "core/encoding.h"

namespace tavorix {

AlignmentReadResult ReadAlignmentFile(const std::filesystem::path& file, TAlignment& alignment) {
    AlignmentFormat format;
    // An unknown extension is refused before the file is opened, and the alignment is left
    // untouched.
    if (!AlignmentFormatOf(file, format))
        return {AlignmentReadReason::CannotOpen,
                file.filename().string() + Fr(" n'est pas un fichier d'alignement (.aln ou .alg)"), 0};
    return format == AlignmentFormat::Aln ? LireAlignementAln(file, alignment) : LireAlignementAlg(file, alignment);
}

bool WriteAlignmentStream(std::ostream& out, AlignmentFormat format, const TAlignment& alignment, bool onlyChecked) {
    return format == AlignmentFormat::Aln ? EcrireAlignementAln(out, alignment, onlyChecked)
                                          : EcrireAlignementAlg(out, alignment, onlyChecked);
}

} // namespace tavorix
