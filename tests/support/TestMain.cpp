// SPDX-License-Identifier: GPL-3.0-or-later
// Tests run with Qt's offscreen platform: no display is needed and no window
// appears on a screen. Each test sets the locale it checks.

#include "windows/kit/AppLook.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vexlo::QuietOffscreenNotes();
    QApplication app(argc, argv);
    vexlo::SetUpAppLook(app);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
