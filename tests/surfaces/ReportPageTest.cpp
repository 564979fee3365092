// SPDX-License-Identifier: GPL-3.0-or-later
#include "surfaces/ReportPage.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

TEST(ReportPage, RowsAtTheSamePixelsPerUnitAboveAndBelowThePageBottom)
{
    EXPECT_EQ(ReportRow(600), 0);
    EXPECT_EQ(ReportRow(591), 246);  // 9 units of 16383 / 600 pixels
    EXPECT_EQ(ReportRow(0), ReportPageHeight);
    EXPECT_EQ(ReportRow(-389), 27005);  // the block of period 99
    EXPECT_THROW(ReportRow(1e39), CalcError);
}

TEST(ReportPage, LinesSplitOnlyAtCarriageReturnLineFeed)
{
    EXPECT_EQ(ReportLines(QStringLiteral("a\r\n\r\nb\nc\r\n")),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b\nc"), QString()}));
}

TEST(ReportPage, TextReadsTheRowsFromTopToBottom)
{
    constexpr int Spacing = 13;
    struct Case {
        const char* what;
        std::vector<ReportPrint> prints;
        const char* text;
    };
    const Case cases[] = {
        {"one print", {{600, "a\r\nb"}}, "a\nb\n"},
        {"a later line wins its row", {{600, "a\r\nb"}, {600, "x"}}, "x\nb\n"},
        {"an empty line does not erase", {{600, "a\r\nb"}, {600, "\r\nc"}}, "a\nc\n"},
        {"an empty line on its own stays", {{600, "a\r\n\r\nb"}}, "a\n\nb\n"},
        {"rows in page order, not print order", {{591, "ниже"}, {600, "выше"}}, "выше\nниже\n"},
        // 599.9 is row 3, between the rows 0 and 13 of the first print.
        {"rows are pixel rows", {{600, "a\r\nb"}, {599.9, "c"}}, "a\nc\nb\n"},
        {"a line above the top edge is not read", {{600.5, "скрыто\r\nвидно"}}, "видно\n"},
        {"nothing printed", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportText(c.prints, Spacing).toStdString(), c.text) << c.what;
}

}  // namespace
}  // namespace vexlo
