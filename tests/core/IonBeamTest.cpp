// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IonBeam.h"
#include "core/NumberText.h"

#include "tests/support/Locale.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

using test::RecordingSurface;
using test::ScopedLocale;

const QString Blue = QStringLiteral("rgb(0,0,255)");    // v0p
const QString Green = QStringLiteral("rgb(0,255,0)");   // v0a

// The line v0 (THz) on the graph frame with its start scale.
ExperimentState Line(double THz)
{
    ExperimentState s;
    SetConstants(s);
    s.GraphScale = 0.25;
    s.L0 = Real(THz) * 1e12;
    return s;
}

IonBeamChoice Experiment(std::optional<double> speed)
{
    IonBeamChoice choice;
    choice.experimentLasers = true;
    if (speed)
        choice.experimentSpeed = *speed;
    return choice;
}

TEST(IonBeam, OneSpeedWithItsBlock)
{
    ScopedLocale locale("ru_RU");
    ExperimentState s = Line(546.467);
    RecordingSurface picture;
    IonBeamFrequencies(s, picture, 0.5, {});

    // β = 0.5, G = √0.75: vp = 1.5·v0/G = 946.5086 THz, va = 0.5·v0/G = 315.5029,
    // both perceived at v0·G = 473.2544 (wavelength 633.4704 nm), v1 = 946.5088
    // (316.7352 nm). Every number truncated to three decimals.
    const QString y = RecordingSurface::n(std::sqrt(0.75) / 0.25);
    EXPECT_EQ(picture.ops.mid(0, 2), (QStringList{QStringLiteral("point 10 %1 rgb(0,0,255)").arg(y),
                                                  QStringLiteral("point 10 %1 rgb(0,255,0)").arg(y)}));
    EXPECT_EQ(picture.ops.mid(2), (QStringList{
                                      "text -18.5 8 \"одночастотная Л или V схема (требуемые значения)\"",
                                      "text -18.5 7.3 \"v0=  546,467    L0=  548,601\"",
                                      "text -18.5 6 \"vp=  946,508\"",
                                      "text -18.5 5.3 \"va = 315,502\"",
                                      "text -18.5 4 \"v0p=  473,254    L0p=  633,47    2*L0p=  1266,94    4*L0p=  "
                                      "2533,88\"",
                                      "text -18.5 3.3 \"v0a=  473,254    L0a=  633,47    2*L0a=  1266,94    4*L0a=  "
                                      "2533,88\"",
                                      "text -18.5 2 \"двухчастотная каскадная или двухфотонная схема (возможная "
                                      "частота)\"",
                                      "text -18.5 1.3 \"v1= v0a+v0p=  946,508    L01=  316,735    2*L01=  633,47\"",
                                  }));

    // The working values left in the shared state.
    const double c = 299792500, v0 = s.L0.value(), G = std::sqrt(0.75);
    EXPECT_EQ(s.PeriodNo, 10000);
    EXPECT_EQ(s.RadiusDrawn, Real(5000));
    EXPECT_EQ(s.StopFlag, 0);
    EXPECT_EQ(s.VX[1], Real(c / 2));
    EXPECT_EQ(s.VX[2], Real(0));
    EXPECT_EQ(s.V12, Real(c / 2));
    EXPECT_DOUBLE_EQ(s.G.value(), G);
    EXPECT_DOUBLE_EQ(s.v1n[1].value(), 1.5 * v0 / G);
    EXPECT_DOUBLE_EQ(s.v1k[1].value(), 0.5 * v0 / G);
    EXPECT_DOUBLE_EQ(s.Tcur.value(), v0 * G);
    EXPECT_DOUBLE_EQ(s.R.value(), v0 * G);
    EXPECT_DOUBLE_EQ(s.v1[1].value(), 2 * v0 * G);
}

TEST(IonBeam, ScanWithComputedLasersCoincides)
{
    ExperimentState s = Line(546.467);
    RecordingSurface picture;
    IonBeamFrequencies(s, picture, 0, {});
    const QStringList& ops = picture.ops;
    ASSERT_EQ(ops.size(), 2 * 19999);  // no label, no line, no block
    for (int k = 1; k <= 19999; k += 1111) {
        const QString& blue = ops[2 * (k - 1)];
        const QString& green = ops[2 * (k - 1) + 1];
        EXPECT_TRUE(blue.endsWith(Blue));
        EXPECT_TRUE(green.endsWith(Green));  // drawn last, over the blue
        EXPECT_EQ(blue.section(' ', 0, 2), green.section(' ', 0, 2));
        const double beta = k / 20000.0;
        EXPECT_NEAR(blue.section(' ', 1, 1).toDouble(), 20 * beta, 1e-5);
        EXPECT_NEAR(blue.section(' ', 2, 2).toDouble(), std::sqrt(1 - beta * beta) / 0.25, 1e-5);
    }
    EXPECT_EQ(s.PeriodNo, 19999);
}

TEST(IonBeam, CrossingOfTheExperimentsLasers)
{
    ScopedLocale locale("C");
    for (const ExperimentLasers& row : ExperimentLaserTable()) {
        // v0p = vp·(1 − β) drops below v0a = va·(1 + β) past β = (vp − va)/(vp + va).
        const int k = int(std::floor(20000 * (row.vpTHz - row.vaTHz) / (row.vpTHz + row.vaTHz))) + 1;
        EXPECT_LT(std::fabs(k / 20000.0 - row.speed), 0.0005) << row.speed;
        for (double v0 : {546.467, 300.0}) {  // the mark does not depend on v0
            ExperimentState s = Line(v0);
            RecordingSurface picture;
            IonBeamFrequencies(s, picture, 0, Experiment(row.speed));
            const QString label = QStringLiteral("text 15 16 \"V/Vsv=  %1\"").arg(QString::number(k / 20000.0));
            const int at = picture.ops.indexOf(label);
            ASSERT_EQ(at, 2 * k) << row.speed << " " << v0;  // after the points of sample k
            const QString x = RecordingSurface::n(k / 1000.0);
            EXPECT_EQ(picture.ops[at + 1], QStringLiteral("line %1 17 %1 0 rgb(1,0,0)").arg(x));
            EXPECT_EQ(picture.ops.filter(QStringLiteral("text ")).size(), 1);
            EXPECT_EQ(s.StopFlag, 1);
        }
    }
    // A speed of none of the experiments keeps the computed lasers: both
    // frequencies at v0·G, the points of each sample at one place.
    ExperimentState s = Line(546.467);
    RecordingSurface picture;
    IonBeamFrequencies(s, picture, 0, Experiment(0.3));
    const QStringList points = picture.ops.filter(QStringLiteral("point "));
    ASSERT_EQ(points.size(), 2 * 19999);
    for (qsizetype i = 0; i < points.size(); i += 2 * 997)
        EXPECT_EQ(points[i].section(' ', 0, 2), points[i + 1].section(' ', 0, 2));
}

TEST(IonBeam, SpeedsNearZeroRoundHalfToEven)
{
    struct Case {
        double X;
        int k;
    };
    const Case cases[] = {{0.00001, 0}, {0.000025, 0}, {0.000125, 2}, {-0.5, -10000}, {0.49997, 9999}};
    for (const Case& c : cases) {
        ExperimentState s = Line(546.467);
        RecordingSurface picture;
        IonBeamFrequencies(s, picture, c.X, {});
        EXPECT_EQ(s.PeriodNo, c.k) << c.X;
        EXPECT_EQ(picture.ops.filter(QStringLiteral("point ")).size(), 2) << c.X;
        EXPECT_EQ(picture.ops.filter(QStringLiteral("text ")).size(), 8) << c.X;  // the block, also for a negative X
    }
    // At β = 0 all four frequencies are v0.
    ExperimentState s = Line(546.467);
    RecordingSurface picture;
    IonBeamFrequencies(s, picture, 0.00001, {});
    EXPECT_EQ(s.Tcur, s.L0);
    EXPECT_EQ(s.R, s.L0);
    EXPECT_EQ(picture.ops[0], "point 0 4 rgb(0,0,255)");
}

TEST(IonBeam, Failures)
{
    struct Case {
        const char* what;
        double X, graphScale, THz;
        IonBeamChoice choice;
        int drawn;
    };
    const Case cases[] = {
        // At β = 1 both points lie at ratio 0 on the right edge; then v0p/v0a is 0/0.
        {"speed of light", 1, 0.25, 546.467, {}, 2},
        {"above the speed of light", 1.5, 0.25, 546.467, {}, 0},
        {"no frame", 0, 0, 546.467, {}, 0},
        {"no line", 0, 0.25, 0, {}, 0},
        {"the experiment's speed not a number", 0, 0.25, 546.467, Experiment(std::nullopt), 0},
    };
    for (const Case& c : cases) {
        ExperimentState s = Line(c.THz);
        s.GraphScale = c.graphScale;
        RecordingSurface picture;
        EXPECT_ANY_THROW(IonBeamFrequencies(s, picture, c.X, c.choice)) << c.what;
        EXPECT_EQ(picture.ops.size(), c.drawn) << c.what;
        if (c.drawn) {
            EXPECT_EQ(picture.ops, (QStringList{"point 20 0 rgb(0,0,255)", "point 20 0 rgb(0,255,0)"}));
        }
    }
    ExperimentState s = Line(546.467);
    RecordingSurface picture;
    EXPECT_THROW(IonBeamFrequencies(s, picture, 0, Experiment(std::nullopt)), InputError);
    EXPECT_THROW(IonBeamFrequencies(s, picture, 1e10, {}), CalcError);  // no such sample
}

}  // namespace
}  // namespace vexlo
