// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupWindows.h"

#include "Program.h"

#include "windows/forms/Form1.h"
#include "windows/kit/Controls.h"
#include "windows/run/RunStatusBar.h"

#include "core/ExperimentState.h"
#include "core/NumberText.h"

#include <algorithm>

namespace vexlo {

namespace {

QStringList Names(const std::vector<const char*>& names)
{
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

template <class T>
T* Control(QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

// The window of a row when it is there for a set-up: the main window always,
// the others while they are open.
ProgramWindow* Shown(Program& program, const SetupWindowRow& row)
{
    ProgramWindow* w = program.window(QString::fromLatin1(row.window));
    const bool isMain = w == static_cast<ProgramWindow*>(&program.form1());
    return w && (isMain || w->isVisible()) ? w : nullptr;
}

const SetupValue* Held(const SetupWindow& held, const char* name)
{
    for (const SetupControl& c : held.controls)
        if (c.name == QLatin1String(name))
            return &c.value;
    return nullptr;
}

bool FlagOf(const SetupWindow& held, QAbstractButton* button, const char* name)
{
    const SetupValue* v = Held(held, name);
    return v ? v->on : StartStateOf(button);
}

void LayOutWindow(ProgramWindow& window, const SetupWindowRow& row, const SetupWindow& held)
{
    for (const char* name : row.boxes) {
        auto* box = Control<QLineEdit>(window, name);
        const SetupValue* v = Held(held, name);
        if (!v)
            box->setText(StartTextOf(box));
        else if (v->kind == SetupValue::Kind::Number)
            box->setText(LocaleNumber(v->text).value_or(v->text));  // the reading has checked it
        else
            box->setText(v->text);
    }
    // The boxes to clear first, so that one ticked afterwards clears the
    // others of an exclusive group by its own rule, as a click does.
    for (bool ticked : {false, true})
        for (const char* name : row.checks) {
            auto* check = Control<QCheckBox>(window, name);
            if (FlagOf(held, check, name) == ticked)
                check->setChecked(ticked);
        }
    for (const auto& group : row.optionGroups) {
        QRadioButton* chosen = nullptr;
        for (const char* name : group)
            if (Held(held, name) && Held(held, name)->on)
                chosen = Control<QRadioButton>(window, name);
        for (const char* name : group)
            if (!chosen && StartStateOf(Control<QRadioButton>(window, name)))
                chosen = Control<QRadioButton>(window, name);
        Select(chosen);
    }
}

}  // namespace

std::span<const SetupWindowRow> SetupWindowRows() { return Program::HeldWindows(); }

SetupSchema SetupWindowsSchema()
{
    SetupSchema schema;
    for (const SetupWindowRow& row : SetupWindowRows()) {
        SetupSchema::Window w{QString::fromLatin1(row.window), Names(row.boxes), Names(row.checks), {}};
        for (const auto& group : row.optionGroups) {
            w.flags << Names(group);
            w.oneAtMost.push_back(Names(group));
        }
        for (const auto& group : row.oneAtMost)
            w.oneAtMost.push_back(Names(group));
        schema.windows.push_back(w);
    }
    schema.paces = OfferedPaces();
    return schema;
}

SetupContents GatherSetup(Program& program)
{
    SetupContents setup;
    setup.pace = program.form1().StatusBar->pace();
    setup.v0 = ShortestRoundTripText(program.state().v0.value());
    for (const SetupWindowRow& row : SetupWindowRows()) {
        ProgramWindow* window = Shown(program, row);
        if (!window)
            continue;
        SetupWindow held{QString::fromLatin1(row.window), {}};
        for (const char* name : row.boxes) {
            const QString text = Control<QLineEdit>(*window, name)->text();
            const std::optional<QString> number = LocaleFreeNumber(text);
            held.controls.push_back({QString::fromLatin1(name), number ? SetupValue::Number(*number)
                                                                       : SetupValue::Text(text)});
        }
        for (const char* name : row.checks)
            held.controls.push_back({QString::fromLatin1(name),
                                     SetupValue::Flag(Control<QCheckBox>(*window, name)->isChecked())});
        for (const auto& group : row.optionGroups)
            for (const char* name : group)
                held.controls.push_back({QString::fromLatin1(name),
                                         SetupValue::Flag(Control<QRadioButton>(*window, name)->isChecked())});
        setup.windows.push_back(held);
    }
    return setup;
}

void LayOutSetup(Program& program, const SetupContents& setup)
{
    for (const SetupWindow& held : setup.windows)
        for (const SetupWindowRow& row : SetupWindowRows()) {
            if (held.name != QLatin1String(row.window))
                continue;
            ProgramWindow* window = &program.form1() == program.window(held.name)
                                        ? program.window(held.name)
                                        : program.open(held.name);
            LayOutWindow(*window, row, held);
        }
    // The reflector belongs to the experiment of the main window: a set-up
    // of the main window without it has none, and its window closes.
    const auto holds = [&](const char* name) {
        return std::any_of(setup.windows.begin(), setup.windows.end(),
                           [&](const SetupWindow& w) { return w.name == QLatin1String(name); });
    };
    if (holds("Form1") && !holds("Form8"))
        if (ProgramWindow* reflector = program.window(QStringLiteral("Form8")))
            reflector->close();
    if (setup.pace)
        program.form1().StatusBar->choosePace(*setup.pace);
    // The transmitter frequency goes with the main window: the set-up's, or
    // the one the program starts with.
    if (setup.v0 || holds("Form1")) {
        ExperimentState start;
        SetConstants(start);
        program.state().v0 = setup.v0 ? Real(LocaleFreeValue(*setup.v0).value_or(start.v0.value())) : start.v0;
    }
}

}  // namespace vexlo
