// Fuzzes the Anagène alignment reader, with the same round trip as ".aln".
#include <sstream>

#include "align/alg_format.h"
#include "fuzz_alignment_roundtrip.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(tavorix::fuzz::AsText(data, size))};
    tavorix::TAlignment alignment;
    // Input the reader rejects ends here with 0; only alignments it accepts go through the round
    // trip, and the same reader reads them both times.
    if (!tavorix::LireAlignementAlg(in, alignment).Ok()) return 0;
    tavorix::fuzz::ExpectRoundTrip(
        alignment,
        [](std::istream& written, tavorix::TAlignment& again) { return tavorix::LireAlignementAlg(written, again); },
        [](std::ostream& out, const tavorix::TAlignment& a) { return tavorix::EcrireAlignementAlg(out, a, false); });
    return 0;
}
