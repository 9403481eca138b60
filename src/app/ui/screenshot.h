#pragma once
// For documentation pictures: when TAVORIX_SCREENSHOT names a PNG file, the
// main window grabs itself into it shortly after start and the program ends.
// TAVORIX_SCREENSHOT_ACTIONS may list, separated by commas, the object names
// of menu items to trigger first (for instance "ADN35,ARN,Proteine").
class QWidget;

namespace tavorix {

void ScheduleScreenshotIfAsked(QWidget& window);

} // namespace tavorix
