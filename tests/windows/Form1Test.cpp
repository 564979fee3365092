// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form1.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "core/NumberText.h"
#include "surfaces/PictureBox.h"
#include "tests/support/MainWindowFixture.h"

#include <QStyle>

#include <gtest/gtest.h>

namespace vexlo {
namespace {


using test::Str;
using MainWindow = test::MainWindowFixture<test::Russian>;
using MainWindowInC = test::MainWindowFixture<test::PlainC>;

TEST_F(MainWindow, StartsWithTheDesignTextsAndStates)
{
    EXPECT_EQ(Str(f.windowTitle()), "Vexlo4");
    // The layout's client area, 11880 × 8310 twips, with the status bar below
    // it and the menu bar above.
    const int menuHeight = f.MenuBar->height();
    EXPECT_GT(menuHeight, 10);
    EXPECT_EQ(f.MenuBar->geometry(), QRect(0, 0, 792, menuHeight));
    EXPECT_EQ(f.ClientArea->geometry(), QRect(0, menuHeight, 792, 554 + 24));
    EXPECT_EQ(f.size(), QSize(792, menuHeight + 554 + 24));
    EXPECT_EQ(f.StatusBar->parentWidget(), f.ClientArea);
    EXPECT_EQ(f.StatusBar->geometry(), QRect(0, 554, 792, 24));
    const std::pair<QLineEdit*, const char*> texts[] = {
        {f.Text1, "86,60254"}, {f.Text5, "50"},      {f.Text3, "6"},        {f.Text7, "0"},
        {f.Text2, "50"},       {f.Text6, "0"},       {f.Text4, "10"},       {f.Text8, "0"},
        {f.Text12, "20"},      {f.Text18, "5"},      {f.Text19, "5"},       {f.Text9, "1E-3"},
        {f.Text10, "20"},      {f.Text11, "Text11"}, {f.Text17, "Text17"},  {f.Text24, "Text24"},
        {f.Text20, "0"},       {f.Text23, "Text23"}, {f.Text29, "656,28"},  {f.Text30, "0,338"},
        {f.Text27, "0,5"},     {f.Text25, "0"},      {f.Text26, "1"},       {f.Text21, "1"},
    };
    for (const auto& [box, text] : texts)
        EXPECT_EQ(Str(box->text()), text) << Str(box->objectName());
    for (QAbstractButton* on : std::vector<QAbstractButton*>{f.Check1, f.Check4, f.Check9, f.Option3, f.Option4,
                                f.Option6, f.Option10})
        EXPECT_TRUE(on->isChecked()) << Str(on->objectName());
    for (QAbstractButton* off : std::vector<QAbstractButton*>{f.Check5, f.Check2, f.Check3, f.Check6, f.Check7,
                                 f.Check8, f.Check10, f.Check11, f.Check12, f.Option5})
        EXPECT_FALSE(off->isChecked()) << Str(off->objectName());

    // Twips to pixels at 15 a pixel, in the client area; controls in a frame
    // sit relative to it.
    EXPECT_EQ(f.Text1->parentWidget(), f.ClientArea);
    EXPECT_EQ(f.Text1->geometry(), QRect(32, 344, 57, 19));
    EXPECT_EQ(f.Command17->geometry(), QRect(344, 443, 193, 17));
    EXPECT_EQ(f.Check10->geometry(), QRect(384, 398, 113, 17));
    EXPECT_EQ(f.Command10->parentWidget(), f.Frame5);
    EXPECT_EQ(f.Command10->geometry(), QRect(8, 16, 41, 17));
    EXPECT_EQ(f.Picture1->geometry(), QRect(3, 0, 787, 342));
    EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("Command13")), f.Command13);
    EXPECT_EQ(Str(f.Command13->text()), "Задать T00, с");
}

TEST_F(MainWindow, LoadSetsTheConstants)
{
    EXPECT_DOUBLE_EQ(s.DegPerRad.value(), 180 / 3.14159265359);
    EXPECT_EQ(s.Pi, Real(3.14159265359));
    EXPECT_EQ(s.LightSpeed, Real(299792500));
    EXPECT_EQ(s.Million, Real(1000000));
    EXPECT_EQ(s.v0, Real(0.2));
    EXPECT_DOUBLE_EQ(s.ElementaryCharge.value(), 1.60218e-19);
    EXPECT_EQ(s.T00, Real(0));
}

TEST_F(MainWindow, ConventionalPeriodFromTheDesignInputs)
{
    f.Command13->click();
    EXPECT_TRUE(messages().empty());
    const double propagation = ParseNumber(f.Text17->text()).value();
    EXPECT_LT(propagation, 5.0);
    EXPECT_GT(propagation, 5.0 - 1e-7);
    EXPECT_EQ(Str(f.Text24->text()), "1");
    EXPECT_EQ(s.T00, Real(5));
    EXPECT_EQ(s.Xn2[1], Real(0));
    EXPECT_EQ(s.Yn2[1], Real(0));
    EXPECT_DOUBLE_EQ(s.Xn1[0].value(), 86.60254 - 30);
    EXPECT_EQ(s.Yn1[0], Real(50));
    EXPECT_EQ(s.Tn1[1], Real(5));

    // Pressing again starts from the typed texts: the same values.
    const ExperimentState first = s;
    f.Command13->click();
    EXPECT_EQ(s.X[1], first.X[1]);
    EXPECT_EQ(s.X[2], first.X[2]);
    EXPECT_EQ(s.R0, first.R0);
    EXPECT_EQ(s.Xn1[0], first.Xn1[0]);
    EXPECT_TRUE(messages().empty());
}

TEST_F(MainWindow, ConventionalPeriodFailures)
{
    // A letter: the reading stage fails and T00 stays as it was.
    s.T00 = 3;
    f.Text18->setText(QStringLiteral("5a"));
    f.Command13->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo3: Введите правильно данные"});
    EXPECT_EQ(s.T00, Real(3));
    EXPECT_EQ(Str(f.Text17->text()), "Text17");

    // T00 = 0 is read, then fails at the transmitter count: the propagation
    // time and the first array elements are already written, Nv0 is not.
    dialogs.clearEntries();
    s.Nv0 = 42;
    f.Text18->setText(QStringLiteral("0"));
    f.Command13->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo3: Ошибка рассчета"});
    EXPECT_EQ(s.T00, Real(0));
    EXPECT_NE(Str(f.Text17->text()), "Text17");
    EXPECT_DOUBLE_EQ(s.Xn1[1].value(), 86.60254);
    EXPECT_EQ(s.Nv0, Real(42));
    EXPECT_EQ(Str(f.Text24->text()), "Text24");

    // A signal speed of 0 fails at the propagation time.
    dialogs.clearEntries();
    f.Text18->setText(QStringLiteral("5"));
    f.Text12->setText(QStringLiteral("0"));
    f.Text17->setText(QStringLiteral("Text17"));
    f.Command13->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo3: Ошибка рассчета"});
    EXPECT_EQ(Str(f.Text17->text()), "Text17");
}

TEST_F(MainWindow, AfterTheReadingMessageTheFirstUnreadableBoxHasTheFocus)
{
    program.start();
    // Text5 is read before Text6 and Text18: the first that fails is shown.
    f.Text5->setText(QStringLiteral("5O"));
    f.Text6->setText(QStringLiteral("x"));
    f.Text18->setText(QString());
    f.Command13->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo3: Введите правильно данные"});
    EXPECT_EQ(f.focusWidget(), f.Text5);
    EXPECT_EQ(Str(f.Text5->selectedText()), "5O");

    // The step's whole number too; the texts stay as typed.
    f.Text5->setText(QStringLiteral("50"));
    f.Text6->setText(QStringLiteral("0"));
    f.Text10->setText(QStringLiteral("2,5e10"));
    f.Command1->click();
    EXPECT_EQ(f.focusWidget(), f.Text10);
    EXPECT_EQ(Str(f.Text10->text()), "2,5e10");
}

TEST_F(MainWindow, WarnsWhenTheSignalCannotArriveWithinThePeriod)
{
    f.Text18->setText(QStringLiteral("4"));
    f.Command13->click();
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "message Vexlo3: Расчетный период не должен быть меньше времени распространения сигнала"});
    // The values and the drawing stay.
    EXPECT_EQ(s.T00, Real(4));
    EXPECT_EQ(Str(f.Text24->text()), "0,8");
}

TEST_F(MainWindow, SoundPresetFillsTheInputs)
{
    // With metres already chosen, choosing them again still relabels the scale.
    f.Command10->click();
    EXPECT_EQ(Str(f.Label14->text()), "Масштаб для рисунка,м/см");

    f.Text6->setText(QStringLiteral("7"));
    f.Option5->setChecked(true);
    f.Command10->click();
    const std::pair<QLineEdit*, const char*> texts[] = {
        {f.Text12, "331"}, {f.Text19, "50"},  {f.Text18, "5"},         {f.Text9, "0,001"}, {f.Text10, "20"},
        {f.Text1, "866,60254"}, {f.Text2, "500"}, {f.Text3, "60"}, {f.Text4, "100"},   {f.Text5, "500"},
        {f.Text6, "7"},   {f.Text7, "0"},    {f.Text8, "0"},
    };
    for (const auto& [box, text] : texts)
        EXPECT_EQ(Str(box->text()), text) << Str(box->objectName());
    EXPECT_TRUE(f.Option4->isChecked());
    EXPECT_EQ(Str(f.Label14->text()), "Масштаб для рисунка,м/см");
    EXPECT_EQ(s.v0, Real(10000));
    EXPECT_EQ(s.T00, Real(0));  // until "Задать T00, с"
}

TEST_F(MainWindow, LightPresetIsReadInKilometres)
{
    f.Command11->click();
    EXPECT_TRUE(f.Option5->isChecked());
    EXPECT_EQ(Str(f.Label14->text()), "Масштаб для рисунка,км/см");
    EXPECT_EQ(Str(f.Text12->text()), "299792,5");
    EXPECT_EQ(Str(f.Text18->text()), "0,005");
    EXPECT_EQ(Str(f.Text9->text()), "1E-05");
    EXPECT_EQ(Str(f.Text10->text()), "2");
    EXPECT_EQ(Str(f.Text3->text()), "60000");
    EXPECT_EQ(Str(f.Text4->text()), "100000");
    EXPECT_EQ(s.v0, Real(5e14));
    EXPECT_EQ(s.T00, Real(0));

    f.Command13->click();
    EXPECT_EQ(s.UnitFactor, Real(1000));
    EXPECT_EQ(s.VX[1], Real(6e7));
    EXPECT_EQ(s.VX[2], Real(1e8));
    EXPECT_EQ(s.Vs, Real(299792500));
    EXPECT_EQ(s.Scale, Real(50000));
    EXPECT_EQ(s.T00, Real(0.005));
    EXPECT_DOUBLE_EQ(s.Nv0.value(), 5e14 * 0.005);

    // Back to metres: only the caption changes until the next reading.
    f.Option4->click();
    EXPECT_EQ(Str(f.Label14->text()), "Масштаб для рисунка,м/см");
    EXPECT_EQ(s.UnitFactor, Real(1000));
}

// Each caption shows whole: its text ends before the control beside it, and
// the frame "dv1, dv2" ends above the status bar.
TEST_F(MainWindow, CaptionsAreNotCoveredByTheirNeighbours)
{
    const int optionText = f.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, f.Option2) +
                           f.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, f.Option2);
    const struct {
        QWidget* control;
        const char* caption;
        int textLeft;  // where the text begins, inside the control
        QWidget* neighbour;
    } cases[] = {
        {f.Label14, "Масштаб рисунка, м/см", 0, f.Text19},
        {f.Label14, "Масштаб для рисунка,м/см", 0, f.Text19},
        {f.Label14, "Масштаб для рисунка,км/см", 0, f.Text19},
        {f.Option2, "Сорвел (3)", optionText, f.Option1},
        {f.Option3, "Лоренц (2)", optionText, f.Option2},
    };
    for (const auto& c : cases) {
        const int textRight = c.control->x() + c.textLeft +
                              QFontMetrics(c.control->font()).horizontalAdvance(QString::fromUtf8(c.caption));
        EXPECT_LT(textRight, c.neighbour->x()) << c.caption;
        EXPECT_LE(textRight, c.control->geometry().right() + 1) << c.caption;
    }
    f.Command11->click();  // "свет": the longest form
    EXPECT_EQ(Str(f.Label14->text()), "Масштаб для рисунка,км/см");
    EXPECT_LT(f.Frame4->geometry().bottom(), f.StatusBar->y());
}

TEST_F(MainWindow, ExitClosesEveryWindow)
{
    program.start();
    ASSERT_TRUE(program.anyWindowOpen());
    f.Command16->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(program.anyWindowOpen());
}

TEST_F(MainWindowInC, DesignTextsInTheLocalesForm)
{
    EXPECT_EQ(Str(f.Text1->text()), "86.60254");
    EXPECT_EQ(Str(f.Text29->text()), "656.28");
    EXPECT_EQ(Str(f.Text30->text()), "0.338");
    EXPECT_EQ(Str(f.Text27->text()), "0.5");
    EXPECT_EQ(Str(f.Text9->text()), "1E-3");

    // The defaults work out of the box.
    f.Command13->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Str(f.Text24->text()), "1");
    EXPECT_TRUE(f.Text17->text().startsWith(QLatin1String("4.99999")));

    // A decimal comma is a group separator here, and refused.
    f.Text1->setText(QStringLiteral("86,60254"));
    f.Command13->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo3: Введите правильно данные"});
}

}  // namespace
}  // namespace vexlo
