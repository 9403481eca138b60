// Menu-bar mnemonics: every title opens with its own letter.
#include <gtest/gtest.h>

#include "app/mnemonics.h"
#include "core/encoding.h"

namespace tavorix {
namespace {

TEST(Mnemonics, EachTitleTakesItsFirstFreeLetter) {
    const struct {
        std::vector<std::string> titles;
        std::vector<std::string> marked;
    } cases[] = {
        {{"Fichier", "Document", "Bloc-note", "Aide"}, {"&Fichier", "&Document", "&Bloc-note", "&Aide"}},
        // The sequence window's menus merged between the marked ones keep
        // clear of their letters.
        {{"&Fichier", "Affichage", "Edition", "Action", "Informations", "&Document", "&Bloc-note", "&Aide"},
         {"&Fichier", "Aff&ichage", "&Edition", "A&ction", "I&nformations", "&Document", "&Bloc-note", "&Aide"}},
        // A mark already there is kept and its letter taken first; "&&" is no mark.
        {{"Aide", "&Action", "R&&D"}, {"A&ide", "&Action", "&R&&D"}},
        // Accented letters are passed over; a title without a free letter stays bare.
        {{Fr("Éé"), "ab", "ba", "a"}, {Fr("Éé"), "&ab", "&ba", "a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithMnemonics(c.titles), c.marked);
}

} // namespace
} // namespace tavorix
