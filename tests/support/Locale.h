// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace vexlo::test {

// Sets the default locale for the life of a test.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : saved_(QLocale()) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~ScopedLocale() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

}  // namespace vexlo::test
