#pragma once
// Why a print ended, and what the print dialog says about it. The sheet
// always prints into a PDF file (no printer is needed for that) and on the
// printers the system lists; a printer that fails is named with its reason.
#include <string>

#include "core/outcome.h"

namespace tavorix {

enum class PrintReason {
    Printed,
    Cancelled,      // the file name was not given
    LayoutInvalid,  // the copies would be too small
    PrinterMissing, // listed once, gone now (unplugged, removed)
    PrinterRefused, // the printing service would not start the document
    PrinterFailed,  // the document was started but not finished
    PdfNotWritten,  // the PDF file could not be written
};

// The destination listed first: printing into a PDF file.
std::string PdfDestinationName(); // "Fichier PDF..."
// Shown under the list when the system knows no printer.
std::string NoPrinterNote();

// The message of a failed print; printer is the printer's name, or the PDF
// file's path for PdfNotWritten, detail what the system said (may be empty).
Outcome<PrintReason> PrintFailure(PrintReason reason, const std::string& printer, const std::string& detail = {});

} // namespace tavorix
