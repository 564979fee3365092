// SPDX-License-Identifier: GPL-3.0-or-later
// The windows with the keyboard and a screen reader: every control says what
// it is, Tab goes through each window in its reading order, Enter presses the
// focused button, and the run has keys of its own.

#include "windows/forms/Form1.h"
#include "windows/forms/Form2.h"
#include "windows/forms/Form3.h"
#include "windows/forms/Form4.h"
#include "windows/forms/Form5.h"
#include "windows/forms/Form6.h"
#include "windows/forms/SeriesDialog.h"
#include "windows/kit/Controls.h"
#include "windows/kit/Language.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "surfaces/PictureBox.h"
#include "surfaces/ReportView.h"
#include "tests/support/Language.h"
#include "tests/support/MainWindowFixture.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;

struct Keyboard : test::MainWindowFixture<test::Russian> {
    ProgramWindow& openActive(const QString& name)
    {
        program.start();
        ProgramWindow* w = program.open(name);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << Str(name);
        return *w;
    }

    // «Серия опытов», the main window's dialog, shown as its menu entry shows it.
    SeriesDialog& openSeriesDialog()
    {
        program.start();
        f.openSeriesDialog();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f.seriesDialog()));
        return f.seriesDialog();
    }

    // Every window the program has, each open.
    std::vector<QWidget*> openEveryWindow()
    {
        std::vector<QWidget*> windows;
        program.start();
        for (const QString& name : Program::WindowNames())
            windows.push_back(program.open(name));
        f.openSeriesDialog();
        windows.push_back(&f.seriesDialog());
        return windows;
    }

    // Waits, handling events, until `done` or five seconds have passed.
    template <class Done>
    bool waitFor(Done&& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000)
            QTest::qWait(5);
        return done();
    }
};

// The controls a user works: every button, box, list, scroll bar, text and
// picture that carries a name of the program's.
std::vector<QWidget*> Controls(const QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w) || qobject_cast<PictureBox*>(w) ||
                             qobject_cast<ReportView*>(w);
        if (control && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            controls.push_back(w);
    }
    return controls;
}

// A screen reader reads each control by its caption and what it means: the
// name, and the tooltip that is also its description, in both languages; the
// run's buttons name their keys.
TEST_F(Keyboard, EveryControlHasANameAndATooltipInEveryLanguage)
{
    const std::vector<QWidget*> windows = openEveryWindow();
    for (const QString& code : Language::available()) {
        const test::ScopedLanguage language(code);
        int seen = 0;
        for (QWidget* w : windows)
            for (QWidget* c : Controls(*w)) {
                const QString name = w->objectName();
                const std::string where = Str(code) + " " + Str(name) + "." + Str(c->objectName());
                EXPECT_FALSE(c->accessibleName().trimmed().isEmpty()) << where;
                EXPECT_FALSE(c->toolTip().trimmed().isEmpty()) << where;
                EXPECT_EQ(c->accessibleDescription(), c->toolTip()) << where;
                ++seen;
            }
        EXPECT_GE(seen, 120) << Str(code);
    }
    // By its caption, not by its object name.
    EXPECT_EQ(Str(f.Command13->accessibleName()), "Задать T00, с");
    EXPECT_EQ(Str(f.Text9->accessibleName()), "шаг, с");
    EXPECT_EQ(Str(f.Text18->accessibleName()), "Условный период T00, с");
    const std::pair<QPushButton*, const char*> keys[] = {
        {f.Command1, "F5"}, {f.Command2, "Esc"}, {f.Command3, "F6"}, {f.Command4, "F10"}};
    for (const auto& [button, key] : keys)
        EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral(" (%1)").arg(QLatin1String(key))))
            << Str(button->toolTip());
}

// Tab visits every control that takes the focus from it, in the window's
// reading-order table, and from the last comes back to the first; no such
// control is left out of the table.
TEST_F(Keyboard, TabFollowsTheReadingOrderOfEveryWindow)
{
    QStringList windows = Program::WindowNames();
    windows << QStringLiteral("SeriesDialog");
    for (const QString& name : windows) {
        QWidget& w = name == QLatin1String("SeriesDialog") ? static_cast<QWidget&>(openSeriesDialog())
                                                           : static_cast<QWidget&>(openActive(name));
        // Of a group of options, Tab visits the chosen one; the arrows move within.
        const auto takesTab = [&](QWidget* c) {
            const auto* option = qobject_cast<QRadioButton*>(c);
            return (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && c->isVisibleTo(&w) && c->isEnabled() &&
                   !(option && option->autoExclusive() && !option->isChecked());
        };
        QStringList expected;
        for (const QString& control : ReadingOrder(w)) {
            QWidget* c = w.findChild<QWidget*>(control);
            ASSERT_NE(c, nullptr) << Str(name) << "." << Str(control);
            if (takesTab(c))
                expected << control;
        }
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (takesTab(c) && !c->objectName().startsWith(QLatin1String("qt_"))) {
                EXPECT_TRUE(ReadingOrder(w).contains(c->objectName())) << Str(name) << "." << Str(c->objectName());
            }
        }
        // A window of one control or none (the large picture) has no order to follow.
        if (expected.size() < 2)
            continue;
        w.findChild<QWidget*>(expected.front())->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (qsizetype i = 0; i <= expected.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr) << Str(name);
            visited << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        EXPECT_EQ(Str(visited.join(QLatin1Char(' '))),
                  Str((expected + QStringList{expected.front()}).join(QLatin1Char(' '))))
            << Str(name);
    }

    // Tab comes to the option chosen last, however it was chosen.
    f.seriesDialog().close();
    openActive(QStringLiteral("Form1"));
    f.Option5->click();
    f.Command11->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.Command11, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Option5);
    Select(f.Option4);
    f.Command11->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.Command11, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Option4);
}

// Enter and Return on a focused button run its handler, in every window; in
// a box they press nothing.
TEST_F(Keyboard, EnterPressesTheFocusedButtonInEveryWindow)
{
    ProgramWindow& main = openActive(QStringLiteral("Form1"));
    f.Text12->setFocus();
    QTest::keyClick(f.Text12, Qt::Key_Return);
    EXPECT_EQ(Str(f.Text24->text()), "Text24");
    f.Command13->setFocus();
    QTest::keyClick(f.Command13, Qt::Key_Return);  // "Задать T00, с"
    EXPECT_EQ(Str(f.Text24->text()), "1");
    EXPECT_TRUE(main.isVisible());

    auto& calculator = static_cast<Form3&>(openActive(QStringLiteral("Form3")));
    calculator.Command1->setFocus();
    QTest::keyClick(calculator.Command1, Qt::Key_Enter, Qt::KeypadModifier);  // "Задать координаты"
    EXPECT_TRUE(calculator.Text5->text().startsWith(QStringLiteral("61,96"))) << Str(calculator.Text5->text());
    EXPECT_NE(Str(calculator.Text5->text()), "61,966");

    auto& centrifuge = static_cast<Form5&>(openActive(QStringLiteral("Form5")));
    const QImage before = centrifuge.Picture4->surface().image();
    centrifuge.Command3->setFocus();
    QTest::keyClick(centrifuge.Command3, Qt::Key_Return);  // "Поставить на график точку"
    EXPECT_NE(centrifuge.Picture4->surface().image(), before);

    program.report().PrintToReport(600, QStringLiteral("отчет"));
    auto& report = static_cast<Form4&>(openActive(QStringLiteral("Form4")));
    report.cmdCopy->setFocus();
    QTest::keyClick(report.cmdCopy, Qt::Key_Return);  // "Копировать"
    EXPECT_EQ(Str(QGuiApplication::clipboard()->text()), Str(report.picMain->text()));

    auto& help = static_cast<Form2&>(openActive(QStringLiteral("Form2")));
    help.Command1->setFocus();
    QTest::keyClick(help.Command1, Qt::Key_Return);  // "Закрыть"
    EXPECT_FALSE(help.isVisible());

    auto& notes = static_cast<Form6&>(openActive(QStringLiteral("Form6")));
    notes.Command1->setFocus();
    QTest::keyClick(notes.Command1, Qt::Key_Return);  // "Закрыть"
    EXPECT_FALSE(notes.isVisible());

    // A dialog takes Enter for its default button; the focused one is pressed.
    SeriesDialog& series = openSeriesDialog();
    series.cmdClose->setFocus();
    QTest::keyClick(series.cmdClose, Qt::Key_Return);  // "Закрыть"
    EXPECT_FALSE(series.isVisible());
    EXPECT_TRUE(messages().empty());
}

// F5 starts a run, Esc stops it, F6 continues, F10 makes one step: each key
// presses its button, and like the button does nothing while disabled.
TEST_F(Keyboard, TheRunsKeysPressTheRunsButtons)
{
    openActive(QStringLiteral("Form1"));
    f.StatusBar->choosePace(5000);
    f.Command13->click();
    int period = 0;
    SetYieldHook([&] {
        if (s.PeriodNo >= 2 && !s.StopFlag && program.runActive() && period == 0) {
            period = s.PeriodNo;
            QTest::keyClick(&f, Qt::Key_F5);  // disabled during the run: nothing
            QTest::keyClick(&f, Qt::Key_Escape);
        }
    });
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_TRUE(waitFor([&] { return period > 0 && !program.runActive(); }));
    const int stoppedAt = s.PeriodNo;
    EXPECT_LE(stoppedAt, period + 1);
    EXPECT_EQ(s.StopFlag, 1);

    period = 0;
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_TRUE(waitFor([&] { return period > 0 && !program.runActive(); }));
    EXPECT_GE(s.PeriodNo, stoppedAt);
    SetYieldHook({});

    const Real before = s.Tcur;
    QTest::keyClick(&f, Qt::Key_F10);
    EXPECT_TRUE(waitFor([&] { return s.Tcur != before && !program.runActive(); }));
    EXPECT_EQ(s.Tcur, before + s.dt);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace vexlo
