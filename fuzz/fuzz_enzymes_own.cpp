// Fuzzes the program's own binary enzyme list; when it reads, writing the
// list and reading it again must give the same records.
#include <cstring>
#include <sstream>

#include "enzymes/own_format.h"
#include "fuzz_input.h"

namespace {

bool SameRecord(const tavorix::TEnzymeRest& a, const tavorix::TEnzymeRest& b) {
    // Two records are equal only when each of these nine members matches; any other member is left
    // out of the comparison.
    return a.Longueur == b.Longueur && a.Nom == b.Nom && a.Site == b.Site && a.CoupAmont == b.CoupAmont &&
           a.DecalAmont == b.DecalAmont && a.CoupAval == b.CoupAval && a.DecalAval == b.DecalAval &&
           a.NumSite == b.NumSite && a.Cochee == b.Cochee;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(tavorix::fuzz::AsText(data, size))};
    tavorix::TListeEnz list;
    // Inputs the reader refuses are dropped; an accepted list must be written without error, read
    // back, and keep its count.
    if (!tavorix::LireListeTvr(in, list).Ok()) return 0;

    std::ostringstream out;
    tavorix::fuzz::Expect(tavorix::EcrireListeTvr(out, list).Ok(), "writability");
    std::istringstream written{out.str()};
    tavorix::TListeEnz again;
    tavorix::fuzz::Expect(tavorix::LireListeTvr(written, again).Ok(), "readability");
    tavorix::fuzz::Expect(again.size() == list.size(), "record count");
    // Records are compared index by index, so writing must also keep their order.
    for (std::size_t i = 0; i < list.size(); ++i)
        tavorix::fuzz::Expect(SameRecord(list[i], again[i]), "a record");
    return 0;
}
