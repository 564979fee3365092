// SPDX-License-Identifier: GPL-3.0-or-later
// What a text box shows of what it holds: readably (the program's default),
// or shortened as it was.

#include "windows/forms/Form1.h"
#include "windows/forms/Form3.h"
#include "windows/forms/Form5.h"
#include "windows/kit/Controls.h"
#include "windows/kit/TextBox.h"
#include "windows/program/Program.h"

#include "core/NumberText.h"
#include "tests/support/MainWindowFixture.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

using test::Str;
using Boxes = test::MainWindowFixture<test::Russian>;

// The digits of a number's text that carry its value.
int SignificantDigits(const QString& number)
{
    QString digits = number.section(QLatin1Char('E'), 0, 0);
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return int(digits.size());
}

// The width a box leaves its text, as the line edit lays it out.
int Room(const TextBox& box)
{
    QStyleOptionFrame panel;
    panel.initFrom(&box);
    panel.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box);
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &box).width() - 4 - 1;
}

// Numbers the windows write, in boxes of the layout's widths: each shows
// whole and fitting, without the noise of its last digits, true to at least
// four significant digits and with no «…», in the box's font or a smaller one; the box
// keeps its text.
TEST_F(Boxes, ReadableNumbersFitWithoutTheirNoise)
{
    const struct {
        int widthTwips;
        const char* text;
        const char* roundedTo12;  // the number the box shows, where it fits at 12 digits
        bool smaller;             // in a smaller font than the box's own
    } cases[] = {
        {1935, "304,999999999868", "305", false},
        {1935, "1259,39999999993", "1259,4", false},
        {735, "1,25000000000008", "1,25", false},
        {735, "0,799999999999951", "0,8", false},
        {735, "4,99999999999926", "5", false},
        {615, "299792,5", "299792,5", true},
        {735, "5,0395E-13", "5,0395E-13", true},
        {855, "0,00442175722610466", nullptr, true},
        {1215, "3,34467070206933E-27", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* box = static_cast<TextBox*>(Box(&f, "Probe", {.width = c.widthTwips}, "0"));
        box->setText(QString::fromUtf8(c.text));
        const QString shown = box->shownText();
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(shown.contains(QChar(0x2026))) << Str(shown);
        // The value to four significant digits at least.
        const double value = ParseNumber(box->text()).value(), near = ParseNumber(shown).value();
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))));
        EXPECT_LE(std::fabs(near - value), 0.5 * unit * 1e-3) << Str(shown);
        EXPECT_LE(QFontMetrics(box->shownFont()).horizontalAdvance(shown), Room(*box)) << Str(shown);
        EXPECT_EQ(box->shownFont().pixelSize() < box->font().pixelSize(), c.smaller) << Str(shown);
        EXPECT_GE(box->shownFont().pixelSize(), 8);
        if (c.roundedTo12) {
            EXPECT_EQ(Str(shown), c.roundedTo12);
        } else {
            // Fewer digits, the value rounded to them.
            EXPECT_LE(std::fabs(near - value), 0.5 * unit * std::pow(10.0, 1 - SignificantDigits(shown))) << Str(shown);
        }
        // Its whole text heads the tooltip where it shows otherwise.
        EXPECT_EQ(box->toolTip().startsWith(box->text()), shown != box->text()) << Str(box->toolTip());
        delete box;
    }
}

// The output boxes show their start texts, their own names, greyed until a
// handler writes them, their tooltip saying so; the painting is the line
// edit's with the placeholder's colour, and with the smaller font the line
// edit's in that font.
TEST_F(Boxes, StartTextsShowGreyedAsNotYetComputed)
{
    auto* time = static_cast<TextBox*>(f.Text17);
    EXPECT_TRUE(time->notYetComputed());
    EXPECT_TRUE(time->toolTip().startsWith(QStringLiteral("Еще не рассчитано\n"))) << Str(time->toolTip());
    EXPECT_EQ(time->accessibleDescription(), time->toolTip());  // a screen reader hears it too
    const QString description = time->toolTip().section(QLatin1Char('\n'), 1);
    EXPECT_FALSE(description.isEmpty());
    QLineEdit grey(time->text(), time->parentWidget());
    grey.setGeometry(time->geometry());
    grey.setCursorPosition(0);
    QPalette palette = grey.palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::PlaceholderText));
    grey.setPalette(palette);
    EXPECT_EQ(time->grab().toImage(), grey.grab().toImage());

    f.Command13->click();  // writes the propagation time
    EXPECT_FALSE(time->notYetComputed());
    EXPECT_EQ(time->accessibleDescription(), description);
    EXPECT_EQ(time->toolTip(),
              time->shownText() == time->text() ? description : time->text() + QLatin1Char('\n') + description);
    // An input box holding a number is never greyed.
    EXPECT_FALSE(static_cast<TextBox*>(f.Text12)->notYetComputed());

    auto* speed = static_cast<TextBox*>(f.Text12);
    speed->setText(QStringLiteral("299792,5"));
    ASSERT_LT(speed->shownFont().pixelSize(), speed->font().pixelSize());
    QLineEdit small(speed->text(), speed->parentWidget());
    small.setGeometry(speed->geometry());
    small.setFont(speed->shownFont());
    small.setCursorPosition(0);
    // The same text at the same place: the frame's height is the box's.
    EXPECT_EQ(speed->grab().toImage(), small.grab().toImage());
}

// «Читаемые числа» off: every box of every window, those opened later too,
// shows its text as it was shown before the choice, cut short with «…»
// where it does not fit, in its own font, start texts in the text's colour.
TEST_F(Boxes, TheChoiceOffShowsTheTextsAsTheyWere)
{
    f.Command9->click();
    program.setReadableNumbers(false);
    program.window<Form3>()->Command6->click();  // the centrifuges, after the choice
    f.Text12->setText(QStringLiteral("299792,5"));
    auto* speed = static_cast<TextBox*>(f.Text12);
    const QFontMetrics metrics(speed->font());
    EXPECT_EQ(speed->shownText(),
              FittedText(speed->text(), [&](const QString& t) { return metrics.horizontalAdvance(t) <= Room(*speed); }));
    EXPECT_TRUE(speed->shownText().contains(QChar(0x2026)));
    EXPECT_EQ(speed->shownFont(), speed->font());
    auto* start = static_cast<TextBox*>(f.Text13);
    EXPECT_EQ(start->toolTip(), start->accessibleDescription());
    QLineEdit plain(start->text(), start->parentWidget());
    plain.setGeometry(start->geometry());
    plain.setCursorPosition(0);
    EXPECT_EQ(start->grab().toImage(), plain.grab().toImage());
    const std::vector<QWidget*> windows{&f, program.window<Form3>(), program.window<Form5>()};
    for (QWidget* w : windows) {
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->findChildren<TextBox*>().isEmpty());
        for (TextBox* box : w->findChildren<TextBox*>())
            EXPECT_FALSE(box->readable()) << Str(box->objectName());
    }

    program.setReadableNumbers(true);
    EXPECT_FALSE(speed->shownText().contains(QChar(0x2026)));
    for (QWidget* w : windows)
        for (TextBox* box : w->findChildren<TextBox*>())
            EXPECT_TRUE(box->readable()) << Str(box->objectName());
}

}  // namespace
}  // namespace vexlo
