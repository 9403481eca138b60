/*
 * Builds the viewer script as text. EcrireScriptRsm writes it through an atomic file write: the
 * entry's lines, then the header's, then WriteRsmCommands. For each live slot and each comparison
 * class that has runs, WriteClassBlock maps the runs to entry residue numbers with the slot's
 * Numbering and writes the selection through SelectionWriter, followed by the class's colour,
 * style and a Define line that names the selection. Hetero and water blocks follow unless they are
 * hidden, and the script ends by selecting all and exiting.
 */
#include "structure/script_rsm.h"

#include <fstream>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/atomic_file.h"
#include "core/comparaison.h"
#include "core/data_files.h"
#include "core/encoding.h"
#include "core/line_reader.h"

namespace tavorix {
namespace {

constexpr std::string_view kEol = "\r\n";

// Splits a selection of many runs over several lines so that the viewer's
// command line stays readable; each piece adds to what is already selected.
class SelectionWriter {
public:
    SelectionWriter(std::ostream& out, const std::string& chain) : out_(out), chain_(chain) {
        // With chain "A" the first line opens as "Select (*A and (" and needs two closing
        // brackets; without a chain it opens as "Select(" and needs one.
        line_ = chain_.empty() ? "Select(" : "Select (*" + chain_ + " and (";
    }

    void AddRun(std::int32_t first, std::int32_t last) {
        line_ += std::to_string(first) + "-" + std::to_string(last) + ",";
        // Past the limit, the trailing comma becomes the closing bracket and Flush adds the
        // chain's second one, so a chain line ends like "9-12))". The next line starts with
        // "Select Selected or(" so the viewer adds to the selection instead of replacing it.
        if (line_.size() > kRsmLineLimit) {
            line_.back() = ')';
            Flush();
            line_ = chain_.empty() ? "Select Selected or(" : "Select Selected or(*" + chain_ + " and (";
        }
    }

    void AddLastRun(std::int32_t first, std::int32_t last) {
        // The last run closes the list without a comma; a class with a single run comes straight
        // here.
        line_ += std::to_string(first) + "-" + std::to_string(last) + ")";
        Flush();
    }

private:
    void Flush() {
        if (!chain_.empty()) line_ += ")";
        out_ << line_ << kEol;
    }

    std::ostream& out_;
    const std::string& chain_;
    std::string line_;
};

void WriteClassBlock(std::ostream& out, const TSequenceGen& sequence, const ResidueNumbering& number,
                     ComparisonClass comparisonClass) {
    const std::vector<TRun>& runs = sequence.comparison.runs[comparisonClass];
    if (runs.empty()) return;
    const std::string& chain = sequence.chainId;
    SelectionWriter selection(out, chain);
    // Every run but the last goes through AddRun, so that only the last run closes the line.
    for (std::size_t i = 0; i + 1 < runs.size(); ++i)
        selection.AddRun(number(runs[i].first), number(runs[i].last));
    selection.AddLastRun(number(runs.back().first), number(runs.back().last));
    out << RsmColourLine(sequence.comparison.colours[comparisonClass]);
    out << RsmStyleLines(sequence.comparison.styles[comparisonClass]);
    const std::string word = RsmClassWord(comparisonClass);
    // With chain "B" the class's selection is defined as "B_" followed by the class word.
    out << "Define " << (chain.empty() ? word : chain + "_" + word) << " Selected" << kEol;
    out << kEol;
}

// Copies a text file line by line with the script's line ends; false when
// the file cannot be read.
bool CopyLines(const std::string& path, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The header is copied as it stands, bytes and all, a piece at a time.
    LineReader lines(in, {.nulRefuses = false});
    // The answer reflects the reader's fault state at the end; lines already copied stay in the
    // script either way.
    while (!lines.AtEnd()) {
        lines.StreamLine(
            [&out](std::string_view piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
        out << kEol;
    }
    return lines.Fault() == LineFault::None;
}

} // namespace

std::string RsmClassWord(ComparisonClass comparisonClass) {
    switch (comparisonClass) {
    case ComparisonClass::Different:
        return Tr(Msg::kDifferentes);
    case ComparisonClass::Identical:
        return Tr(Msg::kIdentiques);
    case ComparisonClass::Equivalent:
        return Tr(Msg::kEquivalentes);
    case ComparisonClass::Related:
        return Tr(Msg::kApparentees);
    }
    // Reached only for a value outside the four named cases.
    return {};
}

std::string RsmStyleLines(ViewerStyle style) {
    const std::string eol(kEol);
    switch (style) {
    case ViewerStyle::Spheres:
        return "spacefill on" + eol;
    case ViewerStyle::Ribbons:
        return "ribbon on" + eol;
    case ViewerStyle::Backbone:
        return "backbone 0.4" + eol;
    case ViewerStyle::Strands:
        return "strands on" + eol;
    case ViewerStyle::BallAndStick:
        return "wireframe 0.1" + eol + "spacefill 0.4" + eol;
    case ViewerStyle::Wireframe:
        break;
    }
    return eol; // "fil de fer": the viewer's default drawing
}

std::string RsmColourLine(std::uint32_t argb) {
    // Example: 0xFF800080 gives "Colour [128,0,128]"; the alpha byte is dropped.
    return "Colour [" + std::to_string((argb >> 16) & 0xFF) + "," + std::to_string((argb >> 8) & 0xFF) + "," +
           std::to_string(argb & 0xFF) + "]" + std::string(kEol);
}

void WriteRsmCommands(std::ostream& out, const TRefMoleculePDB& molecule) {
    for (int i = 0; i < molecule.SequenceCount(); ++i) {
        const TSequenceGen* sequence = molecule.Sequence(i);
        // Slots emptied since the last Compact are skipped, so the script never reaches a released
        // row.
        if (sequence == nullptr) continue;
        const ResidueNumbering numbering = molecule.Numbering(i);
        for (ComparisonClass k : kComparisonClasses)
            WriteClassBlock(out, *sequence, numbering, k);
    }
    if (!molecule.hideHetero) {
        out << "Select(hetero) and (not water)" << kEol;
        out << RsmStyleLines(static_cast<ViewerStyle>(molecule.heteroStyle)); // same numbers
        out << RsmColourLine(molecule.heteroColour);
        out << kEol;
    }
    if (!molecule.hideWater) {
        out << "Select water" << kEol << "spacefill on" << kEol;
        out << RsmColourLine(molecule.waterColour);
        out << kEol;
    }
    out << "Select all" << kEol << kEol << "exit" << kEol;
}

Outcome<RsmScriptReason> EcrireScriptRsm(TRefMoleculePDB& molecule, const std::string& scriptFile) {
    // Compacting first makes the count below reflect only the rows still alive.
    molecule.Compact();
    if (molecule.SequenceCount() == 0 || molecule.pdbFile.empty()) return RsmScriptReason::NothingToWrite;

    std::vector<std::string> warnings;
    const WriteResult written = WriteFileAtomically(scriptFile, [&](std::ostream& out) {
        // The entry's lines come first and unchanged; the RasMol fallback relies on this order to
        // strip them out again.
        if (!CopyLines(molecule.pdbFile, out)) warnings.push_back(Fr("problème fichier pdb : ") + molecule.pdbFile);
        const std::filesystem::path header = FindDataFile(kRsmHeaderFile);
        // A header that is not found and one that cannot be read give the same warning, which
        // names the path under StartFolder in both cases.
        if (header.empty() || !CopyLines(header.string(), out))
            warnings.push_back(Fr("problème fichier en-tête : ") + (StartFolder() / kRsmHeaderFile).string());
        WriteRsmCommands(out, molecule);
        // The write succeeds only if the stream is still good after all three parts; warnings
        // alone do not make it fail.
        return static_cast<bool>(out);
    });
    Outcome<RsmScriptReason> outcome = written.Ok()
                                           ? Outcome(RsmScriptReason::Written)
                                           : Outcome(RsmScriptReason::WriteFailed, Fr("Problème d'enregistrement RSM"));
    // The warnings travel with both outcomes.
    outcome.warnings = std::move(warnings);
    return outcome;
}

} // namespace tavorix
