// Fuzzes the reader of position ranges ("2-5,8-10").
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/portions.h"

// Only checks that parsing arbitrary bytes returns; the success flag and the portions filled are
// ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<tavorix::TPortion> portions;
    (void)tavorix::ParsePortions(std::string_view(reinterpret_cast<const char*>(data), size), portions);
    return 0;
}
