/*
 * Wraps Qt's printer queries. Names and the default come straight from QPrinterInfo, and Open
 * gives a high-resolution printer only when the name is still known and the printer reports itself
 * valid.
 */
#include "drawing/ui/print_platform.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace tavorix {

QStringList SystemPrintPlatform::PrinterNames() const { return QPrinterInfo::availablePrinterNames(); }

QString SystemPrintPlatform::DefaultPrinter() const { return QPrinterInfo::defaultPrinterName(); }

std::unique_ptr<QPrinter> SystemPrintPlatform::Open(const QString& name) const {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) return nullptr;
    return printer;
}

} // namespace tavorix
