#pragma once
// The message catalogue's texts as Qt strings, for windows and dialogs.
#include <QString>

#include "catalogue/catalogue.h"
#include "ui_common/qt_text.h"

namespace tavorix {

inline QString TrQ(Msg entry) { return ToQString(Tr(entry)); }

} // namespace tavorix
