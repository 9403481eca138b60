#include "core/enzyme_records.h"

namespace tavorix {

void TCoupEnzR::CopyFrom(const TCoupEnzR& other) {
    Nom = other.Nom;
    Site = other.Site;
    NbCoupures = other.NbCoupures;
    Coupures = other.Coupures;
    PosCoupures = other.PosCoupures;
    // The sites go with the cuts: the digestion strip highlights sites, and a
    // copied sequence showing cuts without their sites would contradict itself.
    PosSites = other.PosSites;
    Affichee = other.Affichee;
    NomAffiche = other.NomAffiche;
    Couleur = other.Couleur;
}

} // namespace tavorix
