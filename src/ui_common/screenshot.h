#pragma once
// For documentation pictures: when TAVORIX_SCREENSHOT names a PNG file, the
// main window grabs itself into it shortly after start and the program ends.
// TAVORIX_SCREENSHOT_ACTIONS may list, separated by commas, the object names
// of menu items to trigger first (for instance "ADN35,ARN,Proteine"; an item
// that opens a modal dialog comes last). TAVORIX_SCREENSHOT_WINDOW names the
// top-level window to picture instead of the main window; its first text
// field then receives TAVORIX_SCREENSHOT_TEXT, and the buttons named in
// TAVORIX_SCREENSHOT_CLICKS are clicked, in order, before the picture.
class QWidget;

namespace tavorix {

void ScheduleScreenshotIfAsked(QWidget& window);

} // namespace tavorix
