// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureFileName.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

TEST(NumberedPictureName, TheTextGoesInAsTyped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Vexlo1.bmp"}, {"", "Vexlo.bmp"}, {"12", "Vexlo12.bmp"}, {" 3", "Vexlo 3.bmp"}, {"a.b", "Vexloa.b.bmp"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(NumberedPictureName(QString::fromUtf8(text)), QString::fromUtf8(name)) << text;
}

TEST(NumberedPictureName, NothingOutsideTheCurrentDirectory)
{
    for (const char* text : {"../x", "a/b", "/tmp/x", "a\\b", "..", "x..", "1\n2", "\t"})
        EXPECT_FALSE(NumberedPictureName(QString::fromUtf8(text))) << text;
}

}  // namespace
}  // namespace vexlo
