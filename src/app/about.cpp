/*
 * Builds the About box text by joining the program name, " version ", the version number and a
 * fixed description and licence notice, with the literal parts passed through Fr.
 */
#include "app/about.h"

#include "core/encoding.h"

namespace tavorix {

std::string AboutText() {
    return std::string(kProgramName) + Fr(" version ") + kProgramVersion +
           Fr("\n\nAtelier de biologie moléculaire : séquences d'ADN, d'ARN et de protéines, alignements, "
              "structures, enzymes de restriction et dessins.\n\n"
              "Logiciel libre distribué sous la licence publique générale GNU (GPL), version 3 ou ultérieure, "
              "sans aucune garantie. Le texte de la licence accompagne le programme (fichier COPYING).");
}

} // namespace tavorix
