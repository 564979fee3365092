// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form1.h"
#include "windows/forms/Form3.h"
#include "windows/forms/Form5.h"
#include "windows/kit/TextBox.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"

#include "tests/support/MainWindowFixture.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;

void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

template <const char* Locale>
struct CalculatorFixture : test::MainWindowFixture<Locale> {
    Form3* form3() { return this->program.template window<Form3>(); }
    Form3& opened()
    {
        this->f.Command9->click();
        return *form3();
    }
};

using Calculator = CalculatorFixture<test::Russian>;
using CalculatorInC = CalculatorFixture<test::PlainC>;

// The boxes of the calculator and their start texts as a Russian user sees them.
std::vector<std::pair<QLineEdit*, const char*>> StartTexts(Form3& w)
{
    return {{w.Text1, "50"},      {w.Text2, "0"},       {w.Text3, "86,60254"},      {w.Text4, "50"},
            {w.Text5, "61,966"},  {w.Text6, "53,794"},  {w.Text7, "20"},            {w.Text8, "10"},
            {w.Text9, "0"},       {w.Text10, "6"},      {w.Text11, "0"},            {w.Text12, "0,2"},
            {w.Text13, "Text13"}, {w.Text14, "Text14"}, {w.Text15, "Text15"},       {w.Text16, "Text16"},
            {w.Text17, "150"},    {w.Text18, "3,344556E-27"}, {w.Text19, "0,012645"}};
}

TEST_F(Calculator, LayoutInTwipsWithoutOverlaps)
{
    Form3& w = opened();
    EXPECT_EQ(Str(w.windowTitle()), "Калькулятор Vexlo4");
    EXPECT_EQ(w.geometry(), QRect(441, 63, 323, 386));
    EXPECT_EQ(w.Text8->geometry(), QRect(216, 44, 105, 19));
    EXPECT_EQ(w.Text16->geometry(), QRect(256, 296, 65, 19));
    EXPECT_EQ(w.Option4->parentWidget(), w.Frame2);
    EXPECT_EQ(w.Option4->geometry(), QRect(72, 16, 55, 13));
    EXPECT_EQ(w.Command6->geometry(), QRect(8, 368, 313, 17));
    EXPECT_EQ(w.Label14->geometry(), QRect(8, 216, 321, 57));
    EXPECT_TRUE(w.Label14->wordWrap());
    EXPECT_EQ(Str(w.findChild<QLabel*>(QStringLiteral("LabelText16"))->text()),
              " при времени движения сигнала до приемника,  с");

    // Boxes, buttons and frames neither cover one another nor leave the window.
    std::vector<QWidget*> controls;
    for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLineEdit*>(c) || qobject_cast<QPushButton*>(c) || qobject_cast<QGroupBox*>(c))
            controls.push_back(c);
    EXPECT_EQ(controls.size(), 19u + 6u + 2u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(w.rect().contains(controls[i]->geometry())) << Str(controls[i]->objectName());
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << Str(controls[i]->objectName()) << " " << Str(controls[j]->objectName());
    }
}

TEST_F(Calculator, OpensBesideTheMainWindowOnceAndAfreshAfterClosing)
{
    program.start();
    Form3& w = opened();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowModality(), Qt::NonModal);
    EXPECT_TRUE(f.isVisible() && f.isEnabled());
    for (const auto& [box, text] : StartTexts(w))
        EXPECT_EQ(Str(box->text()), text) << Str(box->objectName());
    EXPECT_TRUE(w.Option1->isChecked() && w.Option4->isChecked());
    EXPECT_FALSE(w.Option2->isChecked() || w.Option3->isChecked());

    // "Калькулятор" again: the same window, with what it holds.
    w.Text5->setText(QStringLiteral("7"));
    EXPECT_EQ(&opened(), &w);
    EXPECT_EQ(Str(w.Text5->text()), "7");

    // Closed, it is forgotten; the next one starts with the start texts.
    QPointer<Form3> closed(&w);
    w.close();
    EXPECT_EQ(form3(), nullptr);
    DeleteClosedWindows();
    EXPECT_TRUE(closed.isNull());
    Form3& again = opened();
    EXPECT_EQ(Str(again.Text5->text()), "61,966");

    f.Command16->click();
    EXPECT_EQ(form3(), nullptr);
    EXPECT_FALSE(program.anyWindowOpen());
}

TEST_F(CalculatorInC, StartTextsInTheLocalesForm)
{
    Form3& w = opened();
    EXPECT_EQ(Str(w.Text3->text()), "86.60254");
    EXPECT_EQ(Str(w.Text18->text()), "3.344556E-27");
    EXPECT_EQ(Str(w.Text19->text()), "0.012645");
    // And they are read as they show.
    w.Command5->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Str(w.Text19->text()).substr(0, 8), "0.012645");
}

TEST_F(Calculator, TheFirstBoxThatCannotBeReadHasTheFocus)
{
    program.start();
    Form3& w = opened();
    w.Text2->setText(QStringLiteral("0,0,"));
    w.Text6->setText(QString());
    w.Command1->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo1: Введите правильно данные"});
    EXPECT_EQ(w.focusWidget(), w.Text2);
    EXPECT_EQ(Str(w.Text2->selectedText()), "0,0,");

    // The ion buttons report a bad box the same way.
    dialogs.clearEntries();
    w.Text19->setText(QStringLiteral("быстро"));
    w.Command4->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo1: Введите правильно данные"});
    EXPECT_EQ(w.focusWidget(), w.Text19);
    EXPECT_EQ(Str(w.Text18->text()), "3,344556E-27");
}

// The mass the ion buttons write has 15 digits and an exponent, more than its
// box holds: without «Читаемые числа» the box shows the digits that fit and
// the exponent, the whole text as its tooltip, and keeps the whole text.
TEST_F(Calculator, ANumberTooLongForItsBoxKeepsItsExponentInView)
{
    program.setReadableNumbers(false);
    program.start();
    Form3& w = opened();
    w.Command4->click();
    auto* mass = static_cast<TextBox*>(w.Text18);
    const QString text = mass->text();
    EXPECT_EQ(Str(text), "3,34467070206933E-27");
    const QFontMetrics metrics = mass->fontMetrics();
    ASSERT_GT(metrics.horizontalAdvance(text), mass->width()) << "the mass fits its box";
    const std::string shown = Str(mass->shownText());
    EXPECT_EQ(shown.substr(0, 5), "3,344");
    EXPECT_EQ(shown.substr(shown.size() - 7), "\u2026E-27");
    EXPECT_LT(metrics.horizontalAdvance(mass->shownText()), mass->width());
    EXPECT_EQ(mass->toolTip(), text + QLatin1Char('\n') + mass->accessibleDescription());

    // Painted as a box holding the shortened text would be.
    QLineEdit plain(mass->shownText(), mass->parentWidget());
    plain.setGeometry(mass->geometry());
    plain.setCursorPosition(0);
    EXPECT_EQ(mass->grab().toImage(), plain.grab().toImage());

    // A text that fits shows as it is, its tooltip only what the box holds.
    mass->setText(QStringLiteral("3,3E-27"));
    EXPECT_EQ(mass->shownText(), mass->text());
    EXPECT_FALSE(mass->accessibleDescription().isEmpty());
    EXPECT_EQ(mass->toolTip(), mass->accessibleDescription());
}

// While an experiment runs it owns the shared values: the calculator's
// buttons that write them wait, also in a calculator opened during the run.
TEST_F(Calculator, ButtonsThatWriteSharedValuesWaitWhileARunOwnsThem)
{
    program.start();
    f.Command13->click();
    Form3& w = opened();
    const auto writers = [](Form3& c) {
        return std::vector<QPushButton*>{c.Command1, c.Command2, c.Command3, c.Command4, c.Command5};
    };
    std::vector<bool> enabledDuringRun, enabledInNewWindow;
    bool centrifugesEnabled = false;
    SetYieldHook([&] {
        if (!enabledDuringRun.empty())
            return;
        for (QPushButton* b : writers(w))
            enabledDuringRun.push_back(b->isEnabled());
        centrifugesEnabled = w.Command6->isEnabled();
        w.close();
        Form3& fresh = opened();
        for (QPushButton* b : writers(fresh))
            enabledInNewWindow.push_back(b->isEnabled());
        f.Command2->click();
    });
    f.Command1->click();
    SetYieldHook({});
    EXPECT_EQ(enabledDuringRun, std::vector<bool>(5, false));
    EXPECT_EQ(enabledInNewWindow, std::vector<bool>(5, false));
    EXPECT_TRUE(centrifugesEnabled);
    for (QPushButton* b : writers(*form3()))
        EXPECT_TRUE(b->isEnabled()) << Str(b->objectName());
}

TEST_F(Calculator, CentrifugeButtonShowsThatWindow)
{
    Form3& w = opened();
    w.Command6->click();
    const Form5* shown = program.window<Form5>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace vexlo
