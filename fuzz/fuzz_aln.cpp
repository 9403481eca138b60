// Fuzzes the ClustalW text reader; what it reads, written and read again,
// must give the same rows (labels as the 19-character name field keeps them).
#include <sstream>

#include "align/aln_format.h"
#include "fuzz_alignment_roundtrip.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = tavorix::fuzz::AsText(data, size);
    const int typeImpose = static_cast<int>(tavorix::fuzz::TakeChoice(text, 5));
    std::istringstream in{std::string(text)};
    tavorix::TAlignment alignment;
    if (!tavorix::LireAlignementAln(in, alignment, typeImpose)) return 0;
    tavorix::fuzz::ExpectRoundTrip(
        alignment,
        [&](std::istream& written, tavorix::TAlignment& again) {
            return tavorix::LireAlignementAln(written, again, typeImpose);
        },
        [](std::ostream& out, const tavorix::TAlignment& a) { return tavorix::EcrireAlignementAln(out, a, false); });
    return 0;
}
