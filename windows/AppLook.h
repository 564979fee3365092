#pragma once

class QApplication;

namespace vexlo {

// One style and one font with Cyrillic glyphs, on the screen and off it, so
// that every caption fits the places the layout gives it.
void SetUpAppLook(QApplication& app);

}  // namespace vexlo
