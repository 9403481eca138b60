/*
 * Turns a writer's answer into messages: every warning first, then a warning or an error chosen by
 * the reason. Answers true only when the file was written.
 */
#include "ui_common/document_window.h"

#include "core/encoding.h"

namespace tavorix {

bool ReportWrite(const WriteResult& written, UserMessages& messages) {
    for (const std::string& warning : written.warnings)
        messages.Show(warning, MessageIcon::Warning);
    switch (written.reason) {
    case WriteReason::Written:
        return true;
    case WriteReason::NothingToWrite:
        messages.Show(Fr("Aucune séquence n'est cochée : rien n'a été enregistré."), MessageIcon::Warning);
        return false;
    case WriteReason::Failed:
        messages.Show(written.text, MessageIcon::Error);
        return false;
    }
    // Reached only for a reason value outside the three cases.
    return false;
}

} // namespace tavorix
