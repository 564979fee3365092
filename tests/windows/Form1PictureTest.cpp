// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form1.h"
#include "windows/program/Program.h"

#include "core/GraphFrame.h"
#include "surfaces/PictureBox.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/SpecialFiles.h"

#include <QDir>
#include <QHelpEvent>
#include <QToolTip>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;

// The process's current directory, for the life of a test.
struct InFolder {
    explicit InFolder(const QString& path) : saved(QDir::currentPath()) { QDir::setCurrent(path); }
    ~InFolder() { QDir::setCurrent(saved); }
    QString saved;
};

struct MainPicture : test::MainWindowFixture<test::PlainC> {
    ImageSurface& picture = f.Picture1->surface();
    QImage kept() { return picture.image().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(MainPicture, ClearingRestoresTheEmptySceneAndItsScale)
{
    const QImage start = kept();
    const QPointF origin = picture.toPixel(0, 0);
    f.Command13->click();
    // The graph frame, its labels and legend, and a curve drawn in it.
    f.Command14->click();
    f.Command12->click();
    ASSERT_TRUE(messages().empty());
    ASSERT_NE(kept(), start);
    ASSERT_NE(picture.toPixel(0, 0), origin);

    f.Command5->click();
    EXPECT_EQ(kept(), start);
    EXPECT_EQ(picture.toPixel(0, 0), origin);
    // A press now lands in scene units: the far corner of the grid is (40, -4).
    const QPointF corner = picture.toUser(QPointF(picture.size().width(), picture.size().height()));
    EXPECT_NEAR(corner.x(), 40, 1e-4);
    EXPECT_NEAR(corner.y(), -4, 1e-4);
    EXPECT_TRUE(messages().empty());
}

TEST_F(MainPicture, NumberedBitmapInTheCurrentFolderOnly)
{
    QTemporaryDir dir;
    // Folders that a name with a separator would reach, so that only the
    // refusal keeps the file out of them.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("work/Vexloa")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("work/Vexlo")));
    InFolder in(dir.filePath(QStringLiteral("work")));
    f.Command13->click();

    const std::pair<const char*, const char*> saved[] = {{"", "Vexlo.bmp"}, {"12", "Vexlo12.bmp"}, {" 3", "Vexlo 3.bmp"}};
    for (const auto& [number, name] : saved) {
        f.Text21->setText(QString::fromUtf8(number));
        f.Command6->click();
        const QImage read(QString::fromUtf8(name));
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), kept()) << name;
    }
    EXPECT_TRUE(messages().empty());

    // Out of the folder, or a name longer than the file system takes: the
    // message, and below it why.
    const std::string outside = "message Vexlo4: Ошибка сохранения изображения\\nНомер не годится для имени файла: "
                                "в нем «/», «\\», «..» или управляющий знак";
    const std::pair<QString, std::string> refused[] = {
        {QStringLiteral("../x"), outside},
        {QStringLiteral("a/b"), outside},
        {QStringLiteral("/../../y"), outside},
        {QStringLiteral("a\\b"), outside},
        {QString(300, QLatin1Char('9')), "message Vexlo4: Ошибка сохранения изображения\\nСлишком длинное имя файла"},
    };
    for (const auto& [number, message] : refused) {
        dialogs.clearEntries();
        f.Text21->setText(number);
        f.Command6->click();
        EXPECT_EQ(messages(), std::vector<std::string>{message}) << Str(number);
    }
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("work/Vexloa"))).isEmpty());
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("work/Vexlo"))).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("work")});
    EXPECT_EQ(QDir().entryList(QDir::Files).size(), 3);
}

// "Vexlo12.bmp" a link to another file, "Vexlo13.bmp" a device node (a FIFO
// where no node can be made): the save is refused with the window's
// message, and neither the other file nor the node changes.
TEST_F(MainPicture, NumberedBitmapNeverWrittenThroughALinkNorInPlaceOfADevice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("work")));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    ASSERT_TRUE(test::MakeFile(other, "keep me"));
    InFolder in(dir.filePath(QStringLiteral("work")));
    ASSERT_TRUE(test::MakeLink(other, QStringLiteral("Vexlo12.bmp")));
    const std::string node = test::MakeDeviceOrFifo(QStringLiteral("Vexlo13.bmp"));
    ASSERT_NE(node, "none");
    for (const char* number : {"12", "13"}) {
        f.Text21->setText(QString::fromLatin1(number));
        f.Command6->click();
    }
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "message Vexlo4: Ошибка сохранения изображения\\nНа месте файла стоит символическая ссылка",
                  "message Vexlo4: Ошибка сохранения изображения\\nНа месте файла стоит не обычный файл"}));
    EXPECT_EQ(test::ContentOf(other), "keep me");
    EXPECT_EQ(test::KindAt(QStringLiteral("Vexlo12.bmp")), "link");
    EXPECT_EQ(test::KindAt(QStringLiteral("Vexlo13.bmp")), node);
}

TEST_F(MainPicture, SaveAsAsksThroughTheDialogsAndTellsAFailure)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("сцена.pdf"));
    const QString bad = dir.filePath(QStringLiteral("нет/сцена.png"));
    dialogs.queueFile(good);
    dialogs.queueFile(bad);
    f.Picture1->saveAsAction()->trigger();
    f.Picture1->saveAsAction()->trigger();
    f.Picture1->saveAsAction()->trigger();  // nothing queued: cancelled
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "save-file Сохранить рисунок: Vexlo.png -> " + Str(good),
                              "save-file Сохранить рисунок: Vexlo.png -> " + Str(bad),
                              "message Vexlo4: Ошибка сохранения изображения\\nТакой папки нет",
                              "save-file Сохранить рисунок: Vexlo.png -> cancelled",
                          }));
    EXPECT_TRUE(QFileInfo(good).size() > 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("сцена.pdf")});
}

// Over the graph frame's legend, a code's tip names its formula; elsewhere,
// and over the scene, the picture's own tip.
TEST_F(MainPicture, PointingAtALegendCodeNamesItsFormula)
{
    program.start();
    f.Command14->click();
    const auto tipAt = [&](float x, float y) {
        const QPointF at = QPointF(2, 2) + picture.toPixel(x, y);
        QHelpEvent tip(QEvent::ToolTip, at.toPoint(), f.Picture1->mapToGlobal(at.toPoint()));
        QCoreApplication::sendEvent(f.Picture1, &tip);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return shown;
    };
    EXPECT_EQ(tipAt(-1, 13.6), QString::fromUtf8(LegendRowOf(u"4-4").name));
    EXPECT_EQ(tipAt(3, 12.5), QString::fromUtf8(LegendRowOf(u"2 как 3-2").name));
    EXPECT_EQ(tipAt(1, 16.3), QString::fromUtf8(LegendRowOf(u"2").name));
    EXPECT_NE(tipAt(10, 5), QString::fromUtf8(LegendRowOf(u"2").name));
    f.Command5->click();  // the scene: no legend there
    for (const LegendRow& row : FormulaLegend())
        EXPECT_NE(tipAt(float(row.segmentLeft + 1), float(row.segmentY)), QString::fromUtf8(row.name));
}

// A point's mark shows at least 6 pixels across and whole, at the edge of
// the picture too, at its own size (over the kept image, which keeps it as
// drawn) and larger; the kept image is as the graph draws it.
TEST_F(MainPicture, MarksOfPointsShowWholeAndLargeEnough)
{
    program.start();
    f.Command14->click();
    f.Text25->setText(QStringLiteral("1"));  // at the right edge, x = 20
    f.Text26->setText(QStringLiteral("2"));
    f.Command15->click();
    const QImage image = kept();
    const QPointF centre = picture.toPixel(20, 8);
    // Kept as the graph draws it: half of it beyond the edge.
    EXPECT_GT(centre.x(), image.width() - 2);
    const auto darkColumns = [](const QImage& shown, QRect within) {
        int dark = 0;
        for (int x = within.left(); x <= within.right(); ++x)
            for (int y = within.top(); y <= within.bottom(); ++y)
                if (qGray(shown.pixel(x, y)) < 60) {
                    ++dark;
                    break;
                }
        return dark;
    };
    const QRect near(image.width() - 12, int(centre.y()) - 6, 12, 13);
    EXPECT_LE(darkColumns(image, near), 4);  // half of it
    const QImage shown = f.Picture1->grab(f.Picture1->contentsRect()).toImage();
    EXPECT_GE(darkColumns(shown, near), 7);  // a whole circle, at least 6 across, inside the picture

    f.resize(f.size() * 2);
    const QImage large = f.Picture1->grab(f.Picture1->contentsRect()).toImage();
    const QRect nearLarge(large.width() - 24, int(centre.y() * 2) - 12, 24, 25);
    EXPECT_GE(darkColumns(large, nearLarge), 12);
    EXPECT_EQ(kept(), image);
}

}  // namespace
}  // namespace vexlo
