// Fuzzes the Seqaid enzyme list reader. Lines it reads, once written back,
// must read as the same enzymes (upstream cuts have no place in the format).
#include <sstream>

#include "core/alphabet.h"
#include "enzymes/seqaid_format.h"
#include "fuzz_input.h"

namespace {

using tavorix::fuzz::Expect;

void ExpectSame(const tavorix::TEnzymeRest& a, const tavorix::TEnzymeRest& b) {
    Expect(a.Longueur == b.Longueur, "site length");
    Expect(a.Nom == b.Nom, "name");
    Expect(a.Site == b.Site, "site");
    Expect(a.CoupAval == b.CoupAval, "top cut");
    // A palindromic site is written without its bottom cut, which is then
    // taken as the symmetric one.
    if (!tavorix::IsPalindrome(a.Site)) Expect(a.DecalAval == b.DecalAval, "bottom cut");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(tavorix::fuzz::AsText(data, size))};
    tavorix::TListeEnz list;
    if (!tavorix::LireListeSeqaid(in, list, 1).Ok()) return 0;

    std::ostringstream out;
    tavorix::EcrireListeSeqaid(out, "; header\r\n", list, "01/01/2026");
    std::istringstream written{out.str()};
    tavorix::TListeEnz again;
    Expect(tavorix::LireListeSeqaid(written, again, 1).Ok(), "readability");
    Expect(again.size() == list.size(), "record count");
    for (std::size_t i = 0; i < list.size(); ++i)
        ExpectSame(list[i], again[i]);
    return 0;
}
