// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run's keys of the main window in a window that may stand over it (on a
// small screen, or projected): F5 «Начать эксперимент», F6 «Продолжить», F10
// «Сделать NC0 шагов» and Esc «Остановить», each pressing the main window's
// button where that can be pressed now.

#include <functional>

class QWidget;

namespace vexlo {

class Program;

// `escape` is what Esc does when no run goes on (nothing when empty).
void AddRunKeys(QWidget& window, Program& program, std::function<void()> escape = {});

}  // namespace vexlo
