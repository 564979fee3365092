// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries stand on one another: core/, then surfaces/, windows/ and
// app/; within windows/, its folders: kit/ (the controls, the dialogs, the
// language), run/ (the run's machinery), program/ (the registry, the menus,
// the set-ups, the windows' base) and forms/ (the windows). A file includes
// headers of its own folder and of those below it, never of one above: a
// picture surface knows no window, a control no window and no program. Only
// the program's sources include a window's header, for they make the windows
// and open them; a header of the program never does.
//
// A file names a header of its own folder by its file name and any other
// from the project's root ("windows/kit/Controls.h"), never through "../".

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>

namespace vexlo {
namespace {

const struct Layer {
    const char* folder;
    int rank;
} Layers[] = {
    {"core", 0},
    {"surfaces", 1},
    {"windows/kit", 2},
    {"windows/run", 3},
    {"windows/program", 4},
    {"windows/forms", 5},
    {"app", 6},
};

// The libraries whose files lie in the layers' folders.
const char* const Libraries[] = {"core", "surfaces", "windows", "app"};

// The layer whose folder holds the file at `path` (from the project's root),
// or null.
const Layer* LayerOf(const QString& path)
{
    const Layer* found = nullptr;
    for (const Layer& layer : Layers) {
        const QString folder = QLatin1String(layer.folder) + QLatin1Char('/');
        if (path.startsWith(folder) && (!found || std::strlen(found->folder) < std::strlen(layer.folder)))
            found = &layer;
    }
    return found;
}

// The highest rank a file at `path` may include: its own layer's, or the
// windows' for the program's sources.
int ReachOf(const QString& path)
{
    if (path.startsWith(QLatin1String("windows/program/")) && path.endsWith(QLatin1String(".cpp")))
        return LayerOf(QStringLiteral("windows/forms/"))->rank;
    const Layer* own = LayerOf(path);
    return own ? own->rank : -1;
}

// What is wrong with the includes of the file at `path` holding `text`, one
// entry an include: one of a layer above the file's reach, and one written in
// a form the project does not use.
struct Faults {
    QStringList upward, miswritten;
};

Faults IncludeFaults(const QString& text, const QString& path)
{
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]*)")re"),
                                            QRegularExpression::MultilineOption);
    const QString folder = path.section(QLatin1Char('/'), 0, -2);
    Faults faults;
    for (auto it = include.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString written = m.captured(1);
        const bool fromRoot = written.contains(QLatin1Char('/')) && !written.startsWith(QLatin1String("../"));
        const QString included = QDir::cleanPath(fromRoot ? written : folder + QLatin1Char('/') + written);
        const Layer* layer = LayerOf(included);
        if (layer && layer->rank > ReachOf(path))
            faults.upward << m.captured(0).trimmed();
        const bool ownFolder = included.section(QLatin1Char('/'), 0, -2) == folder;
        if (written.startsWith(QLatin1String("../")) || (fromRoot && ownFolder))
            faults.miswritten << m.captured(0).trimmed();
    }
    return faults;
}

TEST(Layers, IncludesAreJudgedInTheFormsTheyTake)
{
    enum Judgement { Fine, Upward, Miswritten, UpwardAndMiswritten };
    const struct {
        const char* line;
        const char* file;  // the including file, from the project's root
        Judgement judgement;
    } cases[] = {
        {"#include \"windows/forms/Form1.h\"", "surfaces/ReportView.cpp", Upward},
        {"  #  include \"app/ScriptRunner.h\"", "windows/forms/Form1.cpp", Upward},
        {"#include \"../windows/program/Program.h\"", "core/Scene.cpp", UpwardAndMiswritten},
        {"#include \"surfaces/ImageSurface.h\"", "core/Scene.h", Upward},
        {"#include \"surfaces/ImageSurface.h\"", "surfaces/ImageLayer.h", Miswritten},
        {"#include \"surfaces/ImageSurface.h\"", "windows/kit/Controls.cpp", Fine},
        {"#include \"core/Real.h\"", "surfaces/ImageSurface.cpp", Fine},
        {"#include \"ImageLayer.h\"", "surfaces/ImageSurface.cpp", Fine},
        {"#include <QWidget>", "core/Scene.cpp", Fine},
        {"#include \"tests/support/DesignRun.h\"", "core/Scene.cpp", Fine},
        {"// #include \"windows/forms/Form1.h\"", "surfaces/ReportView.cpp", Fine},
        // The folders of windows/.
        {"#include \"windows/forms/Form1.h\"", "windows/kit/Controls.cpp", Upward},
        {"#include \"../forms/Form1.h\"", "windows/kit/Controls.cpp", UpwardAndMiswritten},
        {"#include \"../program/Program.h\"", "windows/forms/Form1.cpp", Miswritten},
        {"#include \"windows/program/Program.h\"", "windows/run/RunSound.cpp", Upward},
        {"#include \"windows/run/RunStatusBar.h\"", "windows/kit/Controls.h", Upward},
        {"#include \"windows/forms/Form4.h\"", "windows/program/ReportPrinter.cpp", Fine},
        {"#include \"windows/forms/Form1.h\"", "windows/program/Program.h", Upward},
        {"#include \"app/ScriptRunner.h\"", "windows/program/Program.cpp", Upward},
        {"#include \"windows/program/Program.h\"", "windows/forms/Form1.cpp", Fine},
        {"#include \"windows/kit/Controls.h\"", "windows/run/RunStatusBar.cpp", Fine},
        {"#include \"windows/kit/Controls.h\"", "windows/kit/TextBox.cpp", Miswritten},
        {"#include \"windows/kit/Controls.h\"", "app/ScriptControls.cpp", Fine},
        {"#include \"Controls.h\"", "windows/kit/TextBox.cpp", Fine},
    };
    for (const auto& c : cases) {
        const Faults faults = IncludeFaults(QString::fromLatin1(c.line), QString::fromLatin1(c.file));
        EXPECT_EQ(!faults.upward.isEmpty(), c.judgement == Upward || c.judgement == UpwardAndMiswritten)
            << c.file << ": " << c.line;
        EXPECT_EQ(!faults.miswritten.isEmpty(), c.judgement == Miswritten || c.judgement == UpwardAndMiswritten)
            << c.file << ": " << c.line;
    }
}

TEST(Layers, NoFileIncludesAFolderAboveItsOwn)
{
    const QDir root(QStringLiteral(VEXLO_SOURCE_DIR));
    int files = 0;
    for (const char* library : Libraries) {
        QDirIterator it(root.filePath(QLatin1String(library)), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            const QString path = root.relativeFilePath(file.fileName());
            EXPECT_NE(LayerOf(path), nullptr) << path.toStdString() << " lies in none of the layers' folders";
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            const Faults faults = IncludeFaults(QString::fromUtf8(file.readAll()), path);
            EXPECT_TRUE(faults.upward.isEmpty())
                << path.toStdString() << ": " << faults.upward.join(QStringLiteral(", ")).toStdString();
            EXPECT_TRUE(faults.miswritten.isEmpty())
                << path.toStdString() << ", by its file name in its own folder, from the root otherwise: "
                << faults.miswritten.join(QStringLiteral(", ")).toStdString();
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace vexlo
