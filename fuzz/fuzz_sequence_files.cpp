// Fuzzes the sequence-file reader through every extension route: the
// extension fixes the type code before each record, so each route exercises
// other residue filters.
#include <sstream>
#include <vector>

#include "files/sequence_reader.h"
#include "fuzz_input.h"

namespace {
const char* const kNames[] = {"f.adn", "f.arn", "f.pro", "f.edi", "f.fasta", "f.txt", "F.EDI", "f"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = tavorix::fuzz::AsText(data, size);
    const char* name = kNames[tavorix::fuzz::TakeChoice(text, std::size(kNames))];
    std::istringstream in{std::string(text)};
    std::vector<tavorix::TSequenceGen> records;
    (void)tavorix::ReadSequenceStream(in, name, 0, records);
    return 0;
}
