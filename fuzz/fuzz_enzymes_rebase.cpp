// Fuzzes the REBASE enzyme list reader.
#include <sstream>

#include "enzymes/rebase_format.h"
#include "fuzz_input.h"

// Only checks that reading arbitrary bytes as a REBASE list returns; the result and the filled
// list are both discarded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(tavorix::fuzz::AsText(data, size))};
    tavorix::TListeEnz list;
    (void)tavorix::LireListeRebase(in, list, 1);
    return 0;
}
