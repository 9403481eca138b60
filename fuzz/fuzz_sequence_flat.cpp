// Fuzzes the GenBank and EMBL reader, then writes what it read as GenBank and
// reads that back: the residues, types, topology and annotation places must
// survive.
#include <sstream>
#include <vector>

#include "files/genbank_writer.h"
#include "files/sequence_reader.h"
#include "fuzz_input.h"

namespace {

// The first input byte picks one of these names, and its extension decides the reader's route; the
// last name spells its extension in upper case.
const char* const kNames[] = {"f.gb", "f.embl", "f.txt", "F.GBK"};

using tavorix::TSequenceGen;
using tavorix::fuzz::Expect;

// The read status is ignored: only the records filled matter, and an empty vector means nothing
// was read.
std::vector<TSequenceGen> Read(const std::string& text, const char* name) {
    std::istringstream in(text);
    std::vector<TSequenceGen> records;
    (void)tavorix::ReadSequenceStream(in, name, 0, records);
    return records;
}

// Annotations are compared pairwise in order, by their start, end, strand and feature type only.
void ExpectSameAnnotations(const TSequenceGen& a, const TSequenceGen& b) {
    Expect(a.annotations.size() == b.annotations.size(), "annotation count");
    for (std::size_t i = 0; i < a.annotations.size(); ++i) {
        Expect(a.annotations[i].first == b.annotations[i].first, "annotation start");
        Expect(a.annotations[i].last == b.annotations[i].last, "annotation end");
        Expect(a.annotations[i].arrow == b.annotations[i].arrow, "annotation strand");
        Expect(a.annotations[i].featureType == b.annotations[i].featureType, "feature type");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = tavorix::fuzz::AsText(data, size);
    const char* name = kNames[tavorix::fuzz::TakeChoice(text, std::size(kNames))];
    std::vector<TSequenceGen> records = Read(std::string(text), name);
    if (records.empty()) return 0;

    tavorix::TSequenceSet set;
    for (const TSequenceGen& record : records)
        set.FillRow(set.Count(), record);
    std::ostringstream written;
    tavorix::WriteGenBankStream(written, set, false);
    // The name "back.gb" sends the written text through the GenBank route, whichever route read
    // the input.
    const std::vector<TSequenceGen> back = Read(written.str(), "back.gb");
    Expect(back.size() == records.size(), "record count");
    for (std::size_t i = 0; i < back.size(); ++i) {
        // The rewritten residues may equal either the record's 5'-to-3' strand or its residues as
        // stored; either passes.
        Expect(back[i].residues == records[i].Strand5to3() || back[i].residues == records[i].residues, "residues");
        // A protein has no topology in a GenBank file.
        Expect(back[i].circular == (records[i].circular && records[i].Type() != tavorix::SequenceType::Protein),
               "topology");
        // The records first read are the reference, and the reread ones must match them one by
        // one.
        ExpectSameAnnotations(records[i], back[i]);
    }
    return 0;
}
