// Fuzzes the ClustalW text reader; what it reads, written and read again,
// must give the same rows (labels as the 19-character name field keeps them).
#include <sstream>

#include "align/aln_format.h"
#include "fuzz_alignment_roundtrip.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = tavorix::fuzz::AsText(data, size);
    // Choice 0 guesses the types; 1 to 4 impose the type numbered so in the files.
    const std::optional<tavorix::SequenceType> imposed =
        tavorix::TypeFromFileNumber(static_cast<int>(tavorix::fuzz::TakeChoice(text, 5)));
    std::istringstream in{std::string(text)};
    tavorix::TAlignment alignment;
    if (!tavorix::LireAlignementAln(in, alignment, imposed).Ok()) return 0;
    tavorix::fuzz::ExpectRoundTrip(
        alignment,
        [&](std::istream& written, tavorix::TAlignment& again) {
            return tavorix::LireAlignementAln(written, again, imposed);
        },
        [](std::ostream& out, const tavorix::TAlignment& a) { return tavorix::EcrireAlignementAln(out, a, false); });
    return 0;
}
