// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The titles of the program's message boxes, by the role of the handlers
// that show them, and the failure messages more than one handler shows, in
// the language of the moment (the titles are the program's name in every
// language).

#include "Texts.h"

#include <QString>

namespace vexlo {

// The main window's handlers (the period analysis included), the stepping
// loop's propagation warning, and the centrifuge window.
inline const QString MainTitle = QStringLiteral("Vexlo4");
// The conventional-period set-up, which draws the starting geometry, and the
// mouse press that marks a point on the picture.
inline const QString PictureTitle = QStringLiteral("Vexlo3");
// The manual-mode question after each received period.
inline const QString ManualModeTitle = QStringLiteral("Vexlo2");
// The calculator window.
inline const QString CalculatorTitle = QStringLiteral("Vexlo1");

inline QString InputMessage() { return Tr("Messages", "Введите правильно данные"); }
inline QString SolutionMessage() { return Tr("Messages", "Ошибка решения"); }
// No body moves faster than light: with a light signal none is faster than
// the signal either. The run says so.
inline QString FasterThanLightMessage()
{
    return Tr("Messages", "Быстрее света не движутся ни источник, ни приемник: скорость каждого должна быть меньше "
                          "скорости света");
}
// A run with emission fronts before any period was set: its fronts have no
// times to leave at.
inline QString NoPeriodMessage()
{
    return Tr("Messages", "Сначала задайте условный период: нажмите «Задать T00, с»");
}
// A receiver faster than the signal has left behind every front still to
// come: the run ends there.
inline QString NoFrontToComeMessage()
{
    return Tr("Messages", "Приемник движется быстрее сигнала и ушел от фронтов: ни один следующий фронт его не "
                          "догонит. Опыт остановлен");
}
// An echo run follows a source and a receiver slower than the signal only:
// each front then reaches the reflector in the order of emission, and its
// reflection the receiver.
inline QString EchoBodiesSlowerThanSignalMessage()
{
    return Tr("Messages", "В опыте с отражателем источник и приемник должны двигаться медленнее сигнала: скорость "
                          "каждого меньше Vs");
}
// An echo run follows a reflector slower than the signal only.
inline QString ReflectorSlowerThanSignalMessage()
{
    return Tr("Messages", "В опыте с отражателем отражатель должен двигаться медленнее сигнала: его скорость меньше Vs");
}
// A picture that could not be written to its file, in every window.
inline QString PictureSaveMessage() { return Tr("Messages", "Ошибка сохранения изображения"); }

}  // namespace vexlo
