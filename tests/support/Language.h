// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/kit/Language.h"

#include <QString>

namespace vexlo::test {

// Shows the program's texts in a language for the life of a test, Russian
// again after it.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& code) { Language::instance().set(code); }
    ~ScopedLanguage() { Language::instance().set(Language::Source); }
};

}  // namespace vexlo::test
