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

// Trailing blanks, tabs and control bytes of a name are padding to the readers.
inline std::string TrimmedField(const std::string& label) {
    std::string field = NameField(label);
    while (!field.empty() && static_cast<unsigned char>(field.back()) <= ' ')
        field.pop_back();
    return field;
}

// The characters an alignment row is made of. The readers keep whatever
// else a damaged file holds in a row (a ';' or a blank among the residues),
// which the text formats cannot write back faithfully: such rows are only
// read, not compared.
inline bool AlignmentText(const std::string& residues) {
    for (char c : residues) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && c != '-' && c != '*' && c != '.') return false;
    }
    return true;
}

template <class Read, class Write> void ExpectRoundTrip(const TAlignment& first, Read read, Write write) {
    for (const auto& row : first.rows)
        if (!AlignmentText(row.residues)) return;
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
