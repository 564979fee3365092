#pragma once
// The titles of the program's message boxes and the failure messages more
// than one handler shows.

#include <QString>

namespace vexlo {

inline const QString Vexlo2 = QStringLiteral("Vexlo2");  // the manual-mode question
inline const QString Vexlo3 = QStringLiteral("Vexlo3");  // the conventional-period set-up
inline const QString Vexlo4 = QStringLiteral("Vexlo4");  // the main window's handlers

inline const QString InputMessage = QStringLiteral("Введите правильно данные");
inline const QString SolutionMessage = QStringLiteral("Ошибка решения");

}  // namespace vexlo
