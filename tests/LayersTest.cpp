// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries stand on one another: core/, then surfaces/, windows/ and
// app/. A file includes headers of its own library and of those below it,
// never of one above: a picture surface knows no window.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

const char* const Libraries[] = {"core", "surfaces", "windows", "app"};

int RankOf(const QString& folder)
{
    for (int rank = 0; rank < int(std::size(Libraries)); ++rank)
        if (folder == QLatin1String(Libraries[rank]))
            return rank;
    return -1;
}

// The headers `text` includes from a library above `rank`, as written.
QStringList UpwardIncludes(const QString& text, int rank)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"((?:\.\./)*)([^/"]+)/[^"]*")"),
                                            QRegularExpression::MultilineOption);
    QStringList upward;
    for (auto it = include.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (RankOf(m.captured(2)) > rank)
            upward << m.captured(0).trimmed();
    }
    return upward;
}

TEST(Layers, UpwardIncludesAreFoundInTheFormsTheyTake)
{
    const struct {
        const char* line;
        int rank;  // of the including file's library
        bool upward;
    } cases[] = {
        {"#include \"windows/Form1.h\"", 1, true},
        {"  #  include \"app/ScriptRunner.h\"", 2, true},
        {"#include \"../windows/Program.h\"", 0, true},
        {"#include \"surfaces/ImageSurface.h\"", 0, true},
        {"#include \"surfaces/ImageSurface.h\"", 1, false},
        {"#include \"core/Real.h\"", 1, false},
        {"#include \"ImageLayer.h\"", 1, false},
        {"#include <QWidget>", 0, false},
        {"#include \"tests/support/DesignRun.h\"", 0, false},
        {"// #include \"windows/Form1.h\"", 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!UpwardIncludes(QString::fromLatin1(c.line), c.rank).isEmpty(), c.upward) << c.line;
}

TEST(Layers, NoFileIncludesALibraryAboveItsOwn)
{
    int files = 0;
    for (const char* library : Libraries) {
        QDirIterator it(QStringLiteral(VEXLO_SOURCE_DIR "/") + QLatin1String(library),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            ++files;
            const QStringList upward = UpwardIncludes(QString::fromUtf8(file.readAll()), RankOf(QLatin1String(library)));
            EXPECT_TRUE(upward.isEmpty()) << file.fileName().toStdString() << ": "
                                          << upward.join(QStringLiteral(", ")).toStdString();
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace vexlo
