#pragma once
// The printers of the system, behind a small interface: the print dialog
// lists them and opens the one chosen, and tests give it machines with no
// printer, or with a printer that refuses.
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

namespace tavorix {

class PrintPlatform {
public:
    virtual ~PrintPlatform() = default;
    virtual QStringList PrinterNames() const = 0;
    virtual QString DefaultPrinter() const = 0; // empty when there is none
    // The printer of that name set up for painting, or null when the system
    // no longer knows it.
    virtual std::unique_ptr<QPrinter> Open(const QString& name) const = 0;
};

// The printers the system's printing service (CUPS) knows.
class SystemPrintPlatform : public PrintPlatform {
public:
    QStringList PrinterNames() const override;
    QString DefaultPrinter() const override;
    std::unique_ptr<QPrinter> Open(const QString& name) const override;
};

} // namespace tavorix
