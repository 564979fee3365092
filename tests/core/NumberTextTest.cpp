// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberText.h"

#include "tests/support/Locale.h"

#include <gtest/gtest.h>

#include <limits>

namespace vexlo {
namespace {

using test::ScopedLocale;

struct ParseCase {
    const char* locale;
    const char* text;
    bool ok;
    double value;
};

TEST(ParseNumber, ReadsTheUsersLocaleOnly)
{
    const ParseCase cases[] = {
        {"ru_RU", "1E-3", true, 1e-3},
        {"ru_RU", "1,5E1", true, 15},
        {"ru_RU", "3,344556E-27", true, 3.344556e-27},
        {"ru_RU", "86,60254", true, 86.60254},
        {"ru_RU", "-6", true, -6},
        {"ru_RU", " 20 ", true, 20},
        {"ru_RU", "1.5", false, 0},
        {"ru_RU", "", false, 0},
        {"ru_RU", "abc", false, 0},
        {"ru_RU", "5a", false, 0},
        {"ru_RU", "inf", false, 0},
        {"ru_RU", "nan", false, 0},
        {"ru_RU", "1E400", false, 0},
        {"C", "1E-3", true, 1e-3},
        {"C", "1.5E1", true, 15},
        {"C", "3.344556E-27", true, 3.344556e-27},
        {"C", "86,60254", false, 0},
        {"C", "1,000", false, 0},
        {"C", "", false, 0},
        {"C", "x", false, 0},
    };
    for (const ParseCase& c : cases) {
        ScopedLocale locale(c.locale);
        const QString text = QString::fromUtf8(c.text);
        if (c.ok)
            EXPECT_DOUBLE_EQ(ParseNumber(text).value(), c.value) << c.locale << " '" << c.text << "'";
        else
            EXPECT_THROW(ParseNumber(text), InputError) << c.locale << " '" << c.text << "'";
    }
}

TEST(ParseNumber, WholeNumbersForNC0)
{
    ScopedLocale locale("ru_RU");
    EXPECT_EQ(ParseWholeNumber(QStringLiteral("20")), 20);
    EXPECT_EQ(ParseWholeNumber(QStringLiteral("2,5")), 2);
    EXPECT_EQ(ParseWholeNumber(QStringLiteral("3,5")), 4);
    EXPECT_EQ(ParseWholeNumber(QStringLiteral("-0,5")), 0);
    EXPECT_EQ(ParseWholeNumber(QStringLiteral("2147483647")), 2147483647);
    EXPECT_THROW(ParseWholeNumber(QStringLiteral("2147483648")), InputError);
    EXPECT_THROW(ParseWholeNumber(QStringLiteral("1E10")), InputError);
    EXPECT_THROW(ParseWholeNumber(QStringLiteral("двадцать")), InputError);
}

TEST(FormatNumber, GeneralFormOfTheLocale)
{
    struct Case {
        const char* locale;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"ru_RU", 86.60254, "86,60254"},
        {"ru_RU", 299792500, "299792500"},
        {"ru_RU", 1234567, "1234567"},  // never grouped
        {"ru_RU", 0.001, "0,001"},
        {"ru_RU", 1e-13, "1E-13"},
        {"ru_RU", 1.5e15, "1,5E+15"},
        {"ru_RU", -2.5, "-2,5"},
        {"ru_RU", 1.0 / 3.0, "0,333333333333333"},
        {"ru_RU", -0.0, "0"},
        {"ru_RU", 0.0001, "0,0001"},
        {"ru_RU", 0.00001, "1E-05"},
        {"ru_RU", 123456789012345.0, "123456789012345"},
        {"C", 86.60254, "86.60254"},
        {"C", 1e-7, "1E-07"},
        {"C", 5e14, "500000000000000"},
        {"C", 1.5e15, "1.5E+15"},
    };
    for (const Case& c : cases) {
        ScopedLocale locale(c.locale);
        EXPECT_EQ(FormatNumber(c.value).toStdString(), c.text) << c.locale << " " << c.value;
    }
}

TEST(FormatNumber, WhatIsWrittenReadsBack)
{
    for (const char* name : {"ru_RU", "C", "de_DE", "en_US"}) {
        ScopedLocale locale(name);
        for (double v : {86.60254, -1e-13, 1.5e15, 4.99999998, 0.2, 2.0 / 3.0})
            EXPECT_DOUBLE_EQ(ParseNumber(FormatNumber(v)).value(), std::stod(QString::number(v, 'g', 15).toStdString()))
                << name << " " << v;
    }
}

// At 15 digits the doubles nearest the end of the range would round to
// 1.79769313486232E+308, beyond that range: a box would show a number that it
// cannot read again. They are written toward zero instead.
TEST(FormatNumber, TheLargestNumbersReadBack)
{
    struct Case {
        double value;
        const char* text;
    };
    const double largest = std::numeric_limits<double>::max();
    const Case cases[] = {
        {largest, "1,79769313486231E+308"},
        {-largest, "-1,79769313486231E+308"},
        {1.797693134862315e308, "1,79769313486231E+308"},
        {1.79769313486231e308, "1,79769313486231E+308"},
        {1.7976931348623e308, "1,7976931348623E+308"},
    };
    for (const char* name : {"ru_RU", "C"}) {
        ScopedLocale locale(name);
        for (const Case& c : cases) {
            const QString text = FormatNumber(c.value);
            EXPECT_EQ(text.toStdString(), StartText(c.text).toStdString()) << name << " " << c.value;
            double back = 0;
            ASSERT_NO_THROW(back = ParseNumber(text).value()) << name << " " << text.toStdString();
            EXPECT_NEAR(back / c.value, 1.0, 1e-14) << name << " " << c.value;
        }
    }
}

TEST(FormatNumber, TruncationAndDrawnNumbers)
{
    ScopedLocale locale("ru_RU");
    EXPECT_EQ(FormatNumber(TruncateTo(-0.07, 10)), QStringLiteral("0"));
    EXPECT_EQ(FormatNumber(TruncateTo(2.96, 10)), QStringLiteral("2,9"));
    EXPECT_EQ(FormatNumber(TruncateTo(-2.96, 10)), QStringLiteral("-2,9"));
    EXPECT_EQ(FormatNumber(TruncateTo(0.1234567891, 1000000)), QStringLiteral("0,123456"));
    EXPECT_EQ(NumberForDrawing(3), QStringLiteral(" 3"));
    EXPECT_EQ(NumberForDrawing(0), QStringLiteral(" 0"));
    EXPECT_EQ(NumberForDrawing(-3), QStringLiteral("-3"));
}

TEST(FormatSingle, SevenDigitsOfTheSingleValue)
{
    struct Case {
        const char* locale;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {"ru_RU", 10.0f / 20.0f, "0,5"},
        {"ru_RU", 0.1f, "0,1"},  // the double nearest 0.1f has 15 digits "0,100000001490116"
        {"ru_RU", 3.3f / 20.0f, "0,165"},
        {"ru_RU", 1.0f / 3.0f, "0,3333333"},
        {"ru_RU", -0.9876543f, "-0,9876543"},
        {"ru_RU", 12345678.0f, "1,234568E+07"},
        {"ru_RU", 1e-5f, "1E-05"},
        {"ru_RU", 0.0f, "0"},
        {"C", 10.0f / 20.0f, "0.5"},
        {"C", -1.05f, "-1.05"},
    };
    for (const Case& c : cases) {
        ScopedLocale locale(c.locale);
        EXPECT_EQ(FormatSingle(c.value).toStdString(), c.text) << c.locale << " " << c.value;
    }
}

TEST(StartText, SameNumberInTheUsersForm)
{
    {
        ScopedLocale locale("ru_RU");
        EXPECT_EQ(StartText("86,60254"), QStringLiteral("86,60254"));
    }
    ScopedLocale locale("C");
    EXPECT_EQ(StartText("86,60254"), QStringLiteral("86.60254"));
    EXPECT_EQ(StartText("1E-3"), QStringLiteral("1E-3"));
    EXPECT_EQ(StartText("Text13"), QStringLiteral("Text13"));
    EXPECT_DOUBLE_EQ(ParseNumber(StartText("0,338")).value(), 0.338);
}

// A box of `width` characters: what it shows of a text too long for it
// reads as no other number than the text's.
TEST(FittedText, KeepsTheWholePartAndTheExponentInView)
{
    const struct {
        const char* locale;
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        {"ru_RU", "3,34467070206933E-27", 30, "3,34467070206933E-27"},
        {"ru_RU", "3,34467070206933E-27", 12, "3,34467\u2026E-27"},
        {"ru_RU", "-2,123456789E-13", 10, "-2,12\u2026E-13"},
        {"C", "86.6025403784439", 8, "86.6025\u2026"},
        {"ru_RU", "0,000123456789", 8, "0,00012\u2026"},
        // A whole part too long: in the exponent form.
        {"ru_RU", "123456789012345", 10, "1,234\u2026E+14"},
        {"ru_RU", "123456789,125", 8, "1,2\u2026E+08"},
        {"C", "-299792458", 9, "-2.9\u2026E+08"},
        {"C", "299792458", 8, "2.9\u2026E+08"},
        {"ru_RU", "1234567E+20", 8, "1,2\u2026E+26"},
        {"ru_RU", "0,0000000000", 5, "0,00\u2026"},
        // No digit of the number fits: nothing that could be read as one.
        {"ru_RU", "123456789,125", 6, "\u2026"},
        {"ru_RU", "500000", 5, "5E+05"},
        // Other texts are cut short.
        {"ru_RU", "Text13", 4, "Tex\u2026"},
        {"ru_RU", "Введите", 1, "\u2026"},
    };
    for (const auto& c : cases) {
        ScopedLocale locale(c.locale);
        const QString shown = FittedText(QString::fromUtf8(c.text), [&](const QString& t) { return t.size() <= c.width; });
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.text << " in " << c.width;
    }
}

// Every text of up to a thousand characters fits in a few dozen tries.
TEST(FittedText, LongTextsTakeFewTries)
{
    int tries = 0;
    const QString text(1000, QLatin1Char('7'));
    const QString shown = FittedText(text, [&](const QString& t) {
        ++tries;
        return t.size() <= 40;
    });
    EXPECT_EQ(shown.size(), 40);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\u2026E+999")));
    EXPECT_LT(tries, 30);
}

// What a box shows of its number: the arithmetic's noise in the last of 15
// digits rounded away at 12, the number and its form otherwise as written.
TEST(ReadableNumber, RoundsAwayTheNoiseOfTheLastDigits)
{
    const struct {
        const char* locale;
        const char* text;
        int digits;
        const char* shown;
    } cases[] = {
        {"ru_RU", "304,999999999868", 12, "305"},
        {"ru_RU", "1,25000000000008", 12, "1,25"},
        {"ru_RU", "0,799999999999951", 12, "0,8"},
        {"ru_RU", "1259,39999999993", 12, "1259,4"},
        {"ru_RU", "-3,90700000000005", 12, "-3,907"},
        {"C", "0.00442175722610466", 12, "0.0044217572261"},
        {"ru_RU", "3,34467070206933E-27", 12, "3,34467070207E-27"},
        {"ru_RU", "38860499999,9957", 12, "38860500000"},
        {"ru_RU", "123456789012345", 12, "1,23456789012E+14"},
        // Fewer digits, for a box too narrow for twelve.
        {"ru_RU", "0,00442175722610466", 6, "0,00442176"},
        {"C", "299792.5", 4, "2.998E+05"},
        // Twelve digits or fewer, and trailing zeros, are no noise.
        {"ru_RU", "299792,5", 12, "299792,5"},
        {"ru_RU", "5,0395E-13", 12, "5,0395E-13"},
        {"ru_RU", "86,60254", 12, "86,60254"},
        {"ru_RU", "100000000000000", 12, "100000000000000"},
        {"ru_RU", "1,50000000000000", 12, "1,50000000000000"},
        {"ru_RU", "1E-3", 12, "1E-3"},
        // Other texts, and a number in the other locale's form, as they are.
        {"ru_RU", "Text13", 12, "Text13"},
        {"ru_RU", "304.999999999868", 12, "304.999999999868"},
        {"ru_RU", "", 12, ""},
    };
    for (const auto& c : cases) {
        ScopedLocale locale(c.locale);
        EXPECT_EQ(ReadableNumber(QString::fromUtf8(c.text), c.digits), QString::fromUtf8(c.shown))
            << c.text << " to " << c.digits;
    }
}

}  // namespace
}  // namespace vexlo
