// Fuzzes the reader of the configuration file.
#include <sstream>

#include "app/configuration.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(tavorix::fuzz::AsText(data, size))};
    (void)tavorix::ReadConfiguration(in, "/start");
    return 0;
}
