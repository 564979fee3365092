// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the report page and the picture are to a screen reader. The report
// page is read-only text with Qt's text interface: the text «Копировать»
// copies, line by line from the top, each character where it is drawn. The
// picture is an image, whose description the window gives (PictureBox).

namespace vexlo {

// Makes Qt describe every report page and picture so; once is enough, and
// each of them calls it before anything can ask about it.
void InstallSurfaceAccessibility();

}  // namespace vexlo
