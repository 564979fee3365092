// SPDX-License-Identifier: GPL-3.0-or-later
// The main picture saved as SVG and PDF, drawn from its operations, and
// rasterized again by other programs at the picture's size (rsvg-convert,
// pdftoppm): the same lines, circles, points and labels in the same places
// and colours as the kept image, allowing for anti-aliasing.

#include "windows/program/EventYield.h"
#include "windows/run/RunStatusBar.h"
#include "windows/program/Setups.h"
#include "surfaces/PictureBox.h"
#include "surfaces/PictureFile.h"

#include "tests/support/MainWindowFixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace vexlo {
namespace {

using test::MainWindowFixture;

QImage Rasterized(const QString& file, QSize size, const QDir& dir)
{
    const QString out = dir.filePath(QStringLiteral("raster"));
    QProcess tool;
    if (file.endsWith(QLatin1String(".svg"))) {
        tool.start(QStringLiteral(VEXLO_RSVG_CONVERT),
                   {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                    QString::number(size.height()), QStringLiteral("-b"), QStringLiteral("white"), file,
                    QStringLiteral("-o"), out + QStringLiteral(".png")});
    } else {
        tool.start(QStringLiteral(VEXLO_PDFTOPPM),
                   {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    file, out});
    }
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QImage();
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// How much of a colour c is in v, over white: 1 for c itself, 0 for white;
// negative when v is no blend of c and white.
double Share(QRgb v, QRgb c)
{
    const double d[3] = {255.0 - qRed(c), 255.0 - qGreen(c), 255.0 - qBlue(c)};
    const double e[3] = {255.0 - qRed(v), 255.0 - qGreen(v), 255.0 - qBlue(v)};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (dd == 0)
        return -1;
    const double a = (d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) / dd;
    double off = 0;
    for (int i = 0; i < 3; ++i)
        off += (e[i] - a * d[i]) * (e[i] - a * d[i]);
    return off > 70.0 * 70.0 ? -1 : a;
}

bool Ink(QRgb p) { return 255 - std::min({qRed(p), qGreen(p), qBlue(p)}) > 40; }

// A pixel of colour c has, within `reach` pixels in `other`, a pixel made
// at least `share` of c.
bool Near(const QImage& other, int x, int y, QRgb c, int reach, double share)
{
    for (int j = std::max(0, y - reach); j <= std::min(other.height() - 1, y + reach); ++j)
        for (int i = std::max(0, x - reach); i <= std::min(other.width() - 1, x + reach); ++i)
            if (Share(other.pixel(i, j), c) >= share)
                return true;
    return false;
}

struct Agreement {
    // For each colour of the kept image, the share of its pixels that the
    // vector raster has nearby; and the share of the raster's strong pixels
    // that the kept image has nearby in the same colour.
    std::map<QRgb, double> kept;
    double drawn = 0;
    int drawnPixels = 0;
};

Agreement Compare(const QImage& pixels, const QImage& raster)
{
    Agreement result;
    std::map<QRgb, std::pair<int, int>> counts;  // found, all
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb c = pixels.pixel(x, y);
            if (!Ink(c))
                continue;
            auto& [found, all] = counts[c];
            ++all;
            found += Near(raster, x, y, c, 2, 0.3) ? 1 : 0;
        }
    for (const auto& [c, n] : counts)
        if (n.second >= 30)
            result.kept[c] = double(n.first) / n.second;
    int strong = 0, matched = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            const QRgb v = raster.pixel(x, y);
            if (255 - std::min({qRed(v), qGreen(v), qBlue(v)}) < 120)
                continue;
            ++strong;
            bool found = false;
            for (int j = std::max(0, y - 2); j <= std::min(pixels.height() - 1, y + 2) && !found; ++j)
                for (int i = std::max(0, x - 2); i <= std::min(pixels.width() - 1, x + 2) && !found; ++i) {
                    const QRgb c = pixels.pixel(i, j);
                    found = Ink(c) && Share(v, c) >= 0.3;
                }
            matched += found ? 1 : 0;
        }
    result.drawn = strong ? double(matched) / strong : 0;
    result.drawnPixels = strong;
    return result;
}

QString Name(QRgb c) { return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

struct VectorExport : MainWindowFixture<test::Russian> {
    QTemporaryDir dir;

    // Saves the main picture as SVG and PDF, rasterizes both and checks them
    // against the kept image.
    void expectAgreement(double keptShare, double drawnShare)
    {
        ImageSurface& surface = f.Picture1->surface();
        const QImage pixels = surface.image().convertToFormat(QImage::Format_RGB32);
        for (const char* name : {"рисунок.svg", "рисунок.pdf"}) {
            SCOPED_TRACE(name);
            const QString file = dir.filePath(QString::fromUtf8(name));
            ASSERT_TRUE(WritePictureFile(surface, file, LinkRule::Refuse));
            const QImage raster = Rasterized(file, pixels.size(), QDir(dir.path()));
            ASSERT_EQ(raster.size(), pixels.size());
            const Agreement a = Compare(pixels, raster);
            EXPECT_GE(a.kept.size(), 3u);
            for (const auto& [c, share] : a.kept)
                EXPECT_GE(share, keptShare) << qPrintable(Name(c));
            EXPECT_GT(a.drawnPixels, 1000);
            EXPECT_GE(a.drawn, drawnShare);

            // The same drawing moved by a few pixels does not pass.
            const QImage moved = raster.copy(QRect(QPoint(-4, 3), raster.size()));
            const Agreement off = Compare(pixels, moved);
            double worst = 1;
            for (const auto& [c, share] : off.kept)
                worst = std::min(worst, share);
            EXPECT_LT(std::min(worst, off.drawn), std::min(keptShare, drawnShare));
        }
    }
};

TEST_F(VectorExport, AGraphWithCurvesLabelsAndPoints)
{
    f.Option8->click();  // against the angle
    f.Command14->click();
    f.Command12->click();  // formula (2)
    f.Option2->click();
    f.Command12->click();  // formula (3)
    f.Text25->setText(QStringLiteral("60"));
    f.Text26->setText(QStringLiteral("1,5"));
    f.Command15->click();
    f.Picture1->pressAt(5, 12);
    ASSERT_TRUE(messages().empty());
    expectAgreement(0.97, 0.97);
}

TEST_F(VectorExport, ARunWithItsFrontsSineMarkersAndTexts)
{
    dialogs.queueAnswers(Dialogs::Yes, 10);
    program.start();
    f.StatusBar->choosePace(0);
    f.Command13->click();
    runToPeriod(6);
    ASSERT_EQ(s.PeriodNo, 6);
    // The kept image keeps specks of earlier fronts that the paint-over
    // circles, a pixel apart, missed; the drawing paints them over whole.
    expectAgreement(0.97, 0.97);
}

// Emission fronts: every front in flight from its own centre, in the SVG
// and the PDF as in the pixels; the receiver 300 m further on, so that
// several are in flight at once.
TEST_F(VectorExport, ARunWithItsFrontsInFlight)
{
    program.start();
    f.StatusBar->choosePace(0);
    f.Text1->setText(QStringLiteral("386,60254"));
    f.Text19->setText(QStringLiteral("12"));
    f.EmissionFronts->click();
    f.Command13->click();
    runToPeriod(4);
    ASSERT_EQ(s.PeriodNo, 4);
    ASSERT_GE(s.Fronts.fronts().size(), 3u);
    expectAgreement(0.97, 0.97);
}

// The default run with emission fronts to period 99: each front a band of
// its paint-overs and its last outline, far within the record's bound.
TEST_F(VectorExport, TheDefaultRunWithEmissionFrontsKeepsFewOperations)
{
    program.start();
    f.StatusBar->choosePace(0);
    f.EmissionFronts->click();
    f.Command13->click();
    f.Command1->click();
    ASSERT_EQ(s.PeriodNo, 100);
    const PictureRecord& record = f.Picture1->surface().record();
    EXPECT_LT(record.bytes(), 256u * 1024);
    for (const RecordItem& item : record.items())
        EXPECT_NE(item.kind, RecordItem::Kind::Pixels);
}

// An echo run: the fronts going out and coming back, each in its colour.
TEST_F(VectorExport, AnEchoRunWithItsOutgoingAndReflectedFronts)
{
    program.start();
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("7-radar-speed-gun"))));
    f.StatusBar->choosePace(0);
    f.Command13->click();
    runToPeriod(6);
    ASSERT_EQ(s.Echo, 1);
    ASSERT_FALSE(s.Echoes.empty());
    expectAgreement(0.97, 0.97);
}

// The whole default run, to period 99 where the arrays end: its drawing stays
// a small part of the record's bound, and no pixels stand in for any of it.
TEST_F(VectorExport, TheDefaultRunToPeriod99KeepsFewOperations)
{
    dialogs.queueAnswers(Dialogs::Yes, 10);
    program.start();
    f.StatusBar->choosePace(0);
    f.Command13->click();
    f.Command1->click();
    ASSERT_EQ(s.PeriodNo, 100);
    const PictureRecord& record = f.Picture1->surface().record();
    EXPECT_LT(record.bytes(), 256u * 1024);
    EXPECT_LT(record.liveItems(), 100u);
    for (const RecordItem& item : record.items())
        EXPECT_NE(item.kind, RecordItem::Kind::Pixels);
    // The fronts still in view, each the band of its paint-overs and its last outline.
    int bands = 0;
    for (const RecordItem& item : record.items())
        bands += item.kind == RecordItem::Kind::Band;
    EXPECT_GE(bands, 1);
}

}  // namespace
}  // namespace vexlo
