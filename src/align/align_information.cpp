/*
 * Compute runs the comparison under options, keeps the result, copies back the length basis it
 * actually used, then builds the table and the template text; Refill rebuilds both from the kept
 * result without comparing again.
 */
#include "align/align_information.h"

#include "align/memo_template.h"

namespace tavorix {

bool TAlignInformation::Compute(const TAlignment& alignment) {
    ComparisonResult result;
    if (!CompareAlignment(alignment, options, result)) return false;
    result_ = std::move(result);
    options.length = result_.lengthUsed;
    cells_ = BuildComparisonTable(alignment, result_, options);
    text_ = BuildInformationText(templateLines, alignment, result_, options);
    return true;
}

void TAlignInformation::Refill(const TAlignment& alignment) {
    if (result_.Count() < 2) return;
    cells_ = BuildComparisonTable(alignment, result_, options);
    text_ = BuildInformationText(templateLines, alignment, result_, options);
}

} // namespace tavorix
