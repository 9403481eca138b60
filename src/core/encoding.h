#pragma once
// Text in the engine is Windows-1252 bytes, as in the files the program reads
// and writes. Front ends convert at their edge with this pair of functions.
#include <string>
#include <string_view>

namespace tavorix {

// Converts Windows-1252 bytes to UTF-8. Bytes without a character (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become U+FFFD.
std::string Cp1252ToUtf8(std::string_view cp1252);

// Converts UTF-8 to Windows-1252; characters the code page lacks, and invalid
// UTF-8 sequences, become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// French literals are written in UTF-8 in the sources; Fr() gives them as
// engine text.
inline std::string Fr(std::string_view utf8) { return Utf8ToCp1252(utf8); }

} // namespace tavorix
