#pragma once
// The round trip of the alignment formats: an alignment read from a file,
// written and read again, keeps its rows; labels may lose what the
// 20-character name field cannot hold, so they are compared as written.
#include <sstream>
#include <string>

#include "align/alignment.h"
#include "align/alignment_file.h"
#include "fuzz_input.h"

namespace tavorix::fuzz {

inline std::string TrimmedField(const std::string& label) {
    std::string field = NameField(label);
    while (!field.empty() && field.back() == ' ') field.pop_back();
    return field;
}

template <class Read, class Write>
void ExpectRoundTrip(const TAlignment& first, Read read, Write write) {
    std::ostringstream out;
    Expect(write(out, first), "writability");
    std::istringstream written{out.str()};
    TAlignment again;
    Expect(read(written, again).Ok(), "readability");
    Expect(again.RowCount() == first.RowCount(), "row count");
    for (int i = 0; i < first.RowCount(); ++i) {
        const auto& a = first.rows[static_cast<std::size_t>(i)];
        const auto& b = again.rows[static_cast<std::size_t>(i)];
        Expect(a.residues == b.residues, "residues");
        Expect(TrimmedField(a.label) == TrimmedField(b.label), "label");
    }
}

} // namespace tavorix::fuzz
