#include "core/enzyme_records.h"

namespace tavorix {

void TCoupEnzR::CopyFrom(const TCoupEnzR& other) {
    Nom = other.Nom;
    Site = other.Site;
    NbCoupures = other.NbCoupures;
    Coupures = other.Coupures;
    PosCoupures = other.PosCoupures;
    Affichee = other.Affichee;
    NomAffiche = other.NomAffiche;
    Couleur = other.Couleur;
}

} // namespace tavorix
