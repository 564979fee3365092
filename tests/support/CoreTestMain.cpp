// SPDX-License-Identifier: GPL-3.0-or-later
// The core's tests run without any window system: no application object, no
// platform plugin, only the core library. Each test sets the locale it checks.

#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
