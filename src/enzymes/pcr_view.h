#pragma once
// The state of the "PCR virtuelle" window: the two primers with their Tm by
// both methods (each with its formula and conditions), the products of the
// checked DNA rows, the gel lanes and primer-site annotations they give. The
// window only copies its fields in and shows what this class answers.
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/records.h"
#include "enzymes/gel.h"
#include "enzymes/primer_tm.h"
#include "enzymes/virtual_pcr.h"

namespace tavorix {

// A molecule to amplify: a row of the sequence window.
struct PcrTemplate {
    int row = 0;      // the row's index in the sequence window
    std::string name; // Windows-1252
    std::string top;  // its 5'-3' strand
    bool circular = false;
};

class PcrView {
public:
    PcrSettings settings;
    TmConditions conditions;

    // Two lines per primer that reads: its length and GC, then its Tm by the
    // nearest neighbours and by Wallace; a primer that does not read gets
    // its reason instead. Then one line per method: its formula and the
    // conditions used (Windows-1252).
    std::vector<std::string> TmLines() const;

    // Runs the PCR on the molecules. A failure (settings, too many products)
    // leaves no product and says why.
    Outcome<PcrSettingsReason> Run(std::vector<PcrTemplate> molecules);

    struct Product {
        std::size_t molecule = 0; // index in Molecules()
        PcrProduct product;
    };
    const std::vector<PcrTemplate>& Molecules() const { return molecules_; }
    const std::vector<Product>& Products() const { return products_; }
    // The caption of the product list: "2 produits" or why there is none.
    const std::string& Summary() const { return summary_; }
    // The cells of a product's row: sequence, start, end, length, primers.
    static std::vector<std::string> Headers();
    std::vector<std::string> Cells(std::size_t index) const;
    // The product's bases, primers included.
    std::string Bases(std::size_t index) const;

    // One lane per molecule with products: "PCR <name>", their lengths.
    std::vector<RequestedLane> GelLanes() const;
    // Every primer site of every molecule, as annotations of its row.
    struct RowAnnotation {
        int row = 0;
        TAnnotation annotation;
    };
    std::vector<RowAnnotation> SiteAnnotations() const;

private:
    std::vector<PcrTemplate> molecules_;
    std::vector<std::vector<PrimerSite>> sites_; // per molecule
    std::vector<Product> products_;
    PcrPrimers primers_;
    std::string summary_;
};

} // namespace tavorix
