#pragma once
// How the enzyme choice describes one enzyme: the description in words, the
// picture of its cut (two strands with the cut drawn as steps) and the same
// picture as text with carets.
#include <string>
#include <vector>

#include "core/enzyme_records.h"

namespace tavorix {

// "EcoRI : séquence reconnue de 6 bases, palindromique." CR "Coupure à bouts
// sortants 5', au niveau de la séquence reconnue."; empty when Longueur is 0.
std::string DescriptionEnzyme(const TEnzymeRest& record);

// The two lines of the cut picture and where the cuts fall in them
// (character positions, 0 = before the first character).
struct ImageCoupure {
    std::string haut;  // 5'...NNSITENN...3'
    std::string bas;   // 3'...NNCOMPLEMENTNN...5'
    int debutSite = 0; // first character of the site in both lines
    int longueurSite = 0;
    int coupeHaut = 0, coupeBas = 0;
    bool amont = false; // the enzyme also cuts upstream
    int coupeHautAmont = 0, coupeBasAmont = 0;
};
ImageCoupure ImageDeCoupure(const TEnzymeRest& record);

// The picture as two lines with a "^" at each cut ("5'...G^AATTC...3'",
// "3'...CTTAA^G...5'").
std::vector<std::string> ImageEnTexte(const ImageCoupure& image);

// The legend of the ambiguity codes, three lines.
std::vector<std::string> LegendeCodes();

// The information text, line by line: description, empty line, the picture
// as text, empty line, "^ : emplacement de la coupure", the legend.
std::vector<std::string> TexteInformation(const TEnzymeRest& record);

} // namespace tavorix
