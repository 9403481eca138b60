/*
 * Decides whether one enzyme record passes the enzyme choice's filter. The length test always
 * applies and runs first. Unless every box of the ends, place and palindrome groups is on, the
 * record must then also pass the place and palindrome tests, and share at least one ends bit with
 * the filter. BoutsDe turns the downstream and upstream cut offsets into those ends bits.
 */
#include "enzymes/enzyme_filter.h"

#include "core/alphabet.h"
#include "enzymes/cut_descriptor.h"

namespace tavorix {
namespace {

// Ends 7, place 3 and palindrome 3 with every box on: at that total of 13 the three group tests
// are skipped.
constexpr int kToutesLesCases = 3 + 7 + 3;

// Bit 1 << (length - 4) covers lengths 4 to 8, so with the default mask 4 only 6-base sites pass;
// sites shorter than 4 bases pass whatever the mask.
bool PasseLongueur(int length, std::uint16_t mask) {
    if (length > 8) return (mask & FiltreEnzymes::kPlusDeHuit) != 0;
    if (length < 4) return true;
    return (mask & (1u << (length - 4))) != 0;
}

bool PasseEmplacement(const TEnzymeRest& record, int emplacement) {
    const int top = record.CoupAval, bottom = CoupureBasAval(record);
    // Box 1 alone refuses a record only when both strands are cut downstream of position 0; box 2
    // alone needs both cuts at 1 or beyond; any other sum passes.
    if (emplacement == 1) return !(top > 0 && bottom > 0);
    if (emplacement == 2) return !(top < 1 || bottom < 1);
    return true;
}

bool PassePalindrome(const TEnzymeRest& record, int palindrome) {
    if (palindrome == 1) return IsPalindrome(record.Site);
    if (palindrome == 2) return !IsPalindrome(record.Site);
    return true;
}

} // namespace

// An offset of 0 gives blunt (1), above 0 protruding 5' (2), below 0 protruding 3' (4); the
// upstream offset counts only when there is an upstream cut, so an enzyme can set two bits.
int BoutsDe(const TEnzymeRest& record) {
    const bool upstream = record.CoupAmont != kSansCoupure;
    int kinds = 0;
    if (record.DecalAval == 0 || (upstream && record.DecalAmont == 0)) kinds |= 1;
    if (record.DecalAval > 0 || (upstream && record.DecalAmont >= 1)) kinds |= 2;
    if (record.DecalAval < 0 || (upstream && record.DecalAmont < 0)) kinds |= 4;
    return kinds;
}

bool PasseFiltre(const TEnzymeRest& record, const FiltreEnzymes& filtre) {
    if (!PasseLongueur(record.Longueur, filtre.masqueLongueur)) return false;
    if (filtre.bouts + filtre.emplacement + filtre.palindrome == kToutesLesCases) return true;
    return PasseEmplacement(record, filtre.emplacement) && PassePalindrome(record, filtre.palindrome) &&
           (BoutsDe(record) & filtre.bouts) != 0;
}

} // namespace tavorix
