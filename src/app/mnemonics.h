#pragma once
// Keyboard access to a menu bar: each title gets a mnemonic ("&Fichier"
// opens with Alt+F), a letter no title before it uses.
#include <string>
#include <vector>

namespace tavorix {

// The titles (Windows-1252) with "&" before the letter each one opens with:
// a title that already holds one keeps it, the others take their first
// letter (A to Z, without regard to case) that no other title took, else
// none. Titles are taken in order, those holding a mark first.
std::vector<std::string> WithMnemonics(const std::vector<std::string>& titles);

} // namespace tavorix
