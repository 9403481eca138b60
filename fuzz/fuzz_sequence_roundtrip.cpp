// Read -> write as an edited file, or as FASTA with the extended header ->
// read must give the same records: both are meant to keep every property
// the reader restores.
#include <sstream>
#include <vector>

#include "core/sequence_set.h"
#include "files/sequence_reader.h"
#include "files/sequence_writers.h"
#include "fuzz_input.h"

namespace {

using tavorix::TSequenceGen;
using tavorix::fuzz::Expect;

const char* const kNames[] = {"f.adn", "f.arn", "f.pro", "f.edi", "f.fasta"};

tavorix::TSequenceSet SetOf(const std::vector<TSequenceGen>& records) {
    tavorix::TSequenceSet set;
    for (std::size_t i = 0; i < records.size(); ++i)
        set.FillRow(static_cast<int>(i), records[i]);
    set.CheckAll(true);
    return set;
}

std::string WriteEdited(const std::vector<TSequenceGen>& records) {
    std::ostringstream out;
    tavorix::WriteEditedStream(out, SetOf(records));
    return out.str();
}

std::string WriteExtendedFasta(const std::vector<TSequenceGen>& records) {
    tavorix::TSequenceSet set = SetOf(records);
    std::ostringstream out;
    tavorix::WriteFastaStream(out, set, tavorix::FastaOptions{});
    return out.str();
}

// Markers ("<Circ>", "<Nom:...>") are written into the comment line, so a
// name or description holding '<' or '>' may be read back with another name
// or flag: the format's limit. The type and the residues must survive.
bool HoldsMarkerSigns(const std::string& text) { return text.find_first_of("<>") != std::string::npos; }

// A record whose type was guessed kept every letter A to Y; written with its
// type line, it is read back through that type's alphabet.
std::string InItsAlphabet(const TSequenceGen& sequence) {
    std::string kept;
    for (char c : sequence.CurrentResidues())
        if (tavorix::FilterResidue(c, tavorix::TypeFileNumber(sequence.Type()), sequence.Type()) != '\0') kept += c;
    return kept;
}

void ExpectSame(const TSequenceGen& first, const TSequenceGen& again) {
    Expect(InItsAlphabet(first) == again.CurrentResidues(), "residues");
    Expect(first.Type() == again.Type(), "type");
    if (HoldsMarkerSigns(first.name) || HoldsMarkerSigns(first.description)) return;
    Expect(first.name == again.name, "name");
    Expect(first.circular == again.circular, "circular flag");
    Expect(first.geneticCode == again.geneticCode, "genetic code");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = tavorix::fuzz::AsText(data, size);
    const char* name = kNames[tavorix::fuzz::TakeChoice(text, std::size(kNames))];
    std::istringstream in{std::string(text)};
    std::vector<TSequenceGen> records;
    if (!tavorix::ReadSequenceStream(in, name, 0, records).Ok()) return 0;

    // Records left without a residue of their alphabet are passed over.
    std::vector<const TSequenceGen*> kept;
    for (const TSequenceGen& record : records)
        if (!InItsAlphabet(record).empty()) kept.push_back(&record);
    for (const auto& [text, fileName] :
         {std::pair{WriteEdited(records), "f.edi"}, std::pair{WriteExtendedFasta(records), "f.fasta"}}) {
        std::istringstream written{text};
        std::vector<TSequenceGen> again;
        const tavorix::SequenceReadResult reread = tavorix::ReadSequenceStream(written, fileName, 0, again);
        Expect(reread.Ok() == !kept.empty(), "readability");
        Expect(again.size() == kept.size(), "record count");
        for (std::size_t i = 0; i < kept.size(); ++i)
            ExpectSame(*kept[i], again[i]);
    }
    return 0;
}
