// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program with its main window as a user finds it at start, its message
// boxes recorded, in the locale the test names.

#include "windows/forms/Form1.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"

#include "tests/support/Locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexlo::test {

inline std::string Str(const QString& s) { return s.toStdString(); }

template <const char* Locale>
struct MainWindowFixture : ::testing::Test {
    ScopedLocale locale{Locale};
    RecordedDialogs dialogs;
    Program program{dialogs};
    Form1& f = program.form1();
    ExperimentState& s = program.state();

    // "Начать эксперимент" pressed, and the run stopped as the period number
    // reaches `period`, as a user presses «Остановить» when the counter turns.
    void runToPeriod(int period)
    {
        SetYieldHook([this, period] {
            if (s.PeriodNo >= period)
                s.StopFlag = 1;
        });
        f.Command1->click();
        SetYieldHook({});
    }

    // Every message and question so far, as "message TITLE: TEXT" lines.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const auto& e : dialogs.entries())
            out.push_back(Str(RecordedDialogs::describe(e)));
        return out;
    }
};

inline constexpr char Russian[] = "ru_RU";
inline constexpr char PlainC[] = "C";

}  // namespace vexlo::test
