#pragma once
// Restriction enzyme records shared by the sequence object, the site search,
// the digestion window and the drawing sheet.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavorix {

using TTableauEntiers = std::vector<std::int32_t>;

// Value of CoupAmont (no upstream cut) and CoupAval (no cut given) meaning "none".
inline constexpr std::int8_t kSansCoupure = 127;
// Widths of the fixed-size fields of the own binary file.
inline constexpr std::size_t kNomMax = 15;
inline constexpr std::size_t kSiteMax = 50;

// The fixed-size enzyme record (75 bytes in the own binary file).
struct TEnzymeRest {
    std::uint16_t Longueur = 0;           // length of the site before any truncation
    std::string Nom;                      // at most 15 characters
    std::string Site;                     // at most 50 characters
    std::int8_t CoupAmont = kSansCoupure; // top-strand cut upstream, from the site's first residue
    std::int8_t DecalAmont = 0;           // upstream bottom cut minus top cut
    std::int8_t CoupAval = kSansCoupure;  // top-strand cut from the site's last residue
    std::int8_t DecalAval = 0;            // bottom cut minus top cut: >0 protruding 5', <0 protruding 3'
    std::uint8_t NumSite = 1;             // 2 for the second site of a REBASE line
    std::uint8_t Cochee = 0;              // checked in the enzyme choice
    bool operator==(const TEnzymeRest&) const = default;
};
using TListeEnz = std::vector<TEnzymeRest>;

// Every cut of an enzyme counted from the start of its site.
struct TCoupures {
    std::uint16_t Longueur = 0;
    bool DeuxCoupures = false;
    std::int32_t Coupe1Haut = 0;
    std::int32_t Coupe1Bas = 0;
    std::int32_t Coupe2Haut = 0;
    std::int32_t Coupe2Bas = 0;
    bool operator==(const TCoupures&) const = default;
};

// One enzyme applied to one sequence.
struct TCoupEnzR {
    std::string Nom;
    std::string Site;
    std::int32_t NbCoupures = 0;
    TCoupures Coupures;
    TTableauEntiers PosCoupures;
    TTableauEntiers PosSites;
    bool Affichee = false;
    bool NomAffiche = false;
    std::uint32_t Couleur = 0xFF00FF00;

    // The copy a sequence copy makes: every field, site positions included.
    void CopyFrom(const TCoupEnzR& other);
};

} // namespace tavorix
