/*
 * Builds the print dialog's French texts: the name of the PDF destination, the note shown when the
 * system lists no printer, and the message of a failed print. PrintFailure picks one sentence per
 * reason, names the printer (or the PDF path) between guillemets, and appends whatever the system
 * reported in parentheses.
 */
#include "drawing/print_outcome.h"

#include "core/encoding.h"

namespace tavorix {

std::string PdfDestinationName() { return Fr("Fichier PDF..."); }

std::string NoPrinterNote() {
    return Fr("Aucune imprimante n'est installée sur cet ordinateur : l'impression se fait dans un fichier PDF.");
}

// The guillemets are built before the switch, even for reasons that do not use them.
Outcome<PrintReason> PrintFailure(PrintReason reason, const std::string& printer, const std::string& detail) {
    const std::string named = Fr("« ") + printer + Fr(" »");
    std::string text;
    switch (reason) {
    // A print that finished or was cancelled has nothing to report, so these return the reason
    // alone, without text or detail.
    case PrintReason::Printed:
    case PrintReason::Cancelled:
        return {reason};
    case PrintReason::LayoutInvalid:
        text = Fr("L'impression n'a pas pu se faire : les copies seraient trop petites. Ajustez les marges, les "
                  "lignes ou les colonnes.");
        break;
    case PrintReason::PrinterMissing:
        // This message offers the PDF destination by the same name that the destination list
        // shows.
        text = Fr("L'impression n'a pas pu se faire : l'imprimante ") + named +
               Fr(" n'est plus disponible (débranchée ou retirée). Choisissez une autre imprimante ou « ") +
               PdfDestinationName() + Fr(" ».");
        break;
    case PrintReason::PrinterRefused:
        text = Fr("L'impression n'a pas pu se faire : l'imprimante ") + named +
               Fr(" a refusé le document (arrêtée, hors ligne ou sans droit d'accès).");
        break;
    case PrintReason::PrinterFailed:
        text =
            Fr("L'impression n'a pas pu se terminer : l'imprimante ") + named + Fr(" s'est arrêtée en cours de route.");
        break;
    case PrintReason::PdfNotWritten:
        text = Fr("L'impression n'a pas pu se faire : le fichier PDF ") + named + Fr(" n'a pas pu être écrit.");
        break;
    }
    // The detail is added only when the system said something. For example, with "accès refusé"
    // the message ends with " (accès refusé)".
    if (!detail.empty()) text += " (" + detail + ")";
    return {reason, text};
}

} // namespace tavorix
