// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Сохранить как…" on the pictures of a window: the file asked for through
// the program's dialogs, and a picture that cannot be written says so.

class QWidget;

namespace vexlo {

class Dialogs;

// Every picture of `window` asks where to save through `dialogs` (PNG or
// PDF) and shows "Ошибка сохранения изображения", titled as the main window's
// messages, with the reason below it, when the file cannot be written.
void ServePictures(QWidget& window, Dialogs& dialogs);

}  // namespace vexlo
