// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LineBound.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

TEST(FitToLineBound, EachLineKeepsWhatFits)
{
    struct Case {
        const char* text;
        int before, after;
        const char* fitted;
    };
    // Lines of at most 5 characters.
    const Case cases[] = {
        {"abc", 0, 0, "abc"},
        {"abcdefgh", 0, 0, "abcde"},
        {"abcdefgh", 2, 1, "ab"},                       // one line between what stays of the line
        {"abc", 5, 0, ""},                              // a full line takes nothing more
        {"abc", 7, 3, ""},
        {"abcdefgh\nijklmnop\nqrstuvw", 3, 2, "ab\nijklm\nqrs"},  // the first and last join the line
        {"\n\n", 9, 9, "\n\n"},                         // line breaks only split a line
        {"abcdefg\r\nxyz\xE2\x80\xA9" "1234567", 0, 0, "abcde\r\nxyz\xE2\x80\xA9" "12345"},
        {"", 4, 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitToLineBound(QString::fromUtf8(c.text), c.before, c.after, 5).toStdString(), c.fitted) << c.text;

    // A character outside the basic plane is kept whole or not at all.
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    EXPECT_EQ(FitToLineBound(QStringLiteral("abcd") + emoji, 0, 0, 5), QStringLiteral("abcd"));
    EXPECT_EQ(FitToLineBound(QStringLiteral("abc") + emoji + emoji, 0, 0, 5), QStringLiteral("abc") + emoji);

    // Three million characters of one word: the bound's worth is kept.
    EXPECT_EQ(FitToLineBound(QString(3'000'000, QLatin1Char('w')), 10, 0, 10'000).size(), 9'990);
}

}  // namespace
}  // namespace vexlo
