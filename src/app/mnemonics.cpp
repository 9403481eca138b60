/*
 * Gives menu titles their "&" marks in two passes. The letters already marked in any title are
 * reserved first; then each unmarked title, in order, takes its first free ASCII letter.
 */
#include "app/mnemonics.h"

#include <array>
#include <cctype>

namespace tavorix {
namespace {

// The letter after a lone "&" ("&&" is a written ampersand), or 0.
char MarkedLetter(const std::string& title) {
    // The loop stops one short of the end, so a final "&" marks nothing. A marked letter is
    // returned lower-cased.
    for (std::size_t i = 0; i + 1 < title.size(); ++i) {
        if (title[i] != '&') continue;
        if (title[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(title[i + 1])));
    }
    return 0;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

std::vector<std::string> WithMnemonics(const std::vector<std::string>& titles) {
    std::array<bool, 26> used{};
    for (const std::string& title : titles)
        if (const char letter = MarkedLetter(title); IsAsciiLetter(letter)) used[letter - 'a'] = true;
    std::vector<std::string> marked = titles;
    for (std::string& title : marked) {
        // A title marked with a non-letter, as in "&1", is left as it is but reserves nothing.
        if (MarkedLetter(title) != 0) continue;
        for (std::size_t i = 0; i < title.size(); ++i) {
            // Bytes such as "ê" are skipped: {"Fichier", "Fenêtre"} gives "&Fichier" and
            // "F&enêtre".
            if (!IsAsciiLetter(title[i])) continue;
            const int letter = std::tolower(static_cast<unsigned char>(title[i])) - 'a';
            if (used[letter]) continue;
            used[letter] = true;
            title.insert(i, 1, '&');
            break;
        }
    }
    return marked;
}

} // namespace tavorix
