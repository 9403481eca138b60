// Fuzzes the label markup: the runs of a line, joined, must be the line
// without its tags.
#include "drawing/markup.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = tavorix::fuzz::AsText(data, size);
    tavorix::TMarkupState state;
    std::string joined;
    for (const auto& run : tavorix::ParseMarkupLine(line, state)) {
        tavorix::fuzz::Expect(!run.text.empty(), "empty runs");
        joined += run.text;
    }
    tavorix::fuzz::Expect(joined == tavorix::StripMarkup(line), "the text of the runs");
    return 0;
}
