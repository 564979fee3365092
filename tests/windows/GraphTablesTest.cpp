// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the sweeps since the frame, the last "Li+" run and the
// centrifuge window, read back as a spreadsheet of the locale reads them and
// checked against what the program holds.

#include "windows/forms/Form5.h"

#include "core/Centrifuge.h"
#include "core/CsvTable.h"
#include "core/NumberText.h"
#include "surfaces/PictureBox.h"
#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QLocale>

#include <cmath>
#include <functional>

namespace vexlo {
namespace {

// Rows of numbers (the header left out), each field read in the locale.
std::vector<std::vector<double>> Rows(const QString& csv)
{
    const QLocale locale;
    const QChar separator = CsvFormat::ForLocale(locale).separator;
    QStringList lines = csv.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    lines.removeFirst();
    std::vector<std::vector<double>> rows;
    for (const QString& line : lines) {
        std::vector<double> row;
        for (const QString& field : line.split(separator)) {
            bool ok = field.isEmpty();
            row.push_back(field.isEmpty() ? std::nan("") : locale.toDouble(field, &ok));
            EXPECT_TRUE(ok) << field.toStdString();
        }
        rows.push_back(row);
    }
    return rows;
}

template <const char* Locale>
struct Tables : test::MainWindowFixture<Locale> {
    void SetUp() override { this->f.Command14->click(); }  // the graph frame with its start scale
};

using TablesRu = Tables<test::Russian>;
using TablesC = Tables<test::PlainC>;

template <class T>
void SweepTableHoldsEveryComputedSample(T& t)
{
    EXPECT_TRUE(t.f.sweepTable().isEmpty());  // no sweep yet
    t.f.Command12->click();                   // "VX1" with the start values
    const auto rows = Rows(t.f.sweepTable());
    // Receiver speeds at or below VX(2) − Vs = −10 are skipped: samples 1251 to 4999.
    ASSERT_EQ(rows.size(), 3749u);
    EXPECT_EQ(rows.front()[0], 1251);
    EXPECT_DOUBLE_EQ(rows.front()[1], (1251 * 20.0 / 2500 - 20) / 20);
    EXPECT_EQ(rows.back()[0], 4999);
    EXPECT_EQ(rows.back()[1], (t.s.VX[1] / t.s.Vs).value());  // the last sample the state holds
    EXPECT_EQ(rows.back()[2], (t.s.v1calc / t.s.v0).value());
    ASSERT_EQ(rows.back().size(), 3u);  // i, the speed, the one curve
    // The table's rows of the report are among them: every 100th computed sample.
    const std::vector<ReportPrint> prints = t.program.report().prints();
    ASSERT_FALSE(prints.empty());
    EXPECT_EQ(prints.back().text.count(QStringLiteral("  i= ")), 38);
}

TEST_F(TablesRu, SweepTableHoldsEveryComputedSample) { SweepTableHoldsEveryComputedSample(*this); }
TEST_F(TablesC, SweepTableHoldsEveryComputedSample) { SweepTableHoldsEveryComputedSample(*this); }

// The header's fields, unquoted.
QStringList Header(const QString& csv)
{
    const QString line = csv.section(QStringLiteral("\r\n"), 0, 0);
    const QChar separator = CsvFormat::ForLocale(QLocale()).separator;
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype n = 0; n < line.size(); ++n) {
        const QChar c = line[n];
        if (c == QLatin1Char('"') && quoted && n + 1 < line.size() && line[n + 1] == QLatin1Char('"'))
            fields.last() += line[++n];
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == separator && !quoted)
            fields << QString();
        else
            fields.last() += c;
    }
    return fields;
}

QAction* Action(Form1& f, const char* text)
{
    for (QAction* a : f.Picture1->actions())
        if (a->text() == QString::fromUtf8(text))
            return a;
    ADD_FAILURE() << text;
    return nullptr;
}

// One column for every curve drawn since the frame, named by what was swept,
// the formula, its options and what was held fixed; a new frame or a cleared
// picture starts afresh.
TEST_F(TablesC, SweepTableHoldsEveryCurveSinceTheFrame)
{
    QAction* save = Action(f, "Сохранить таблицу графика…");
    EXPECT_FALSE(save->isEnabled());
    f.Command12->click();  // "VX1", formula (2)
    f.Option1->click();    // (4-4) with "+cos"
    f.Check11->click();
    f.Command12->click();
    f.Option2->click();  // (3) across angles
    f.Option8->click();
    f.Command12->click();
    ASSERT_TRUE(messages().empty());
    EXPECT_TRUE(save->isEnabled());

    const QString table = f.sweepTable();
    EXPECT_EQ(Header(table), (QStringList{"i", "V/Vs", "Q, град", "v1/v0: VX1; Лоренц (2); Vs=20; VX2=10",
                                          "v1/v0: VX1; СТО (4-4); +cos; Vs=20; VX2=10",
                                          "v1/v0: углов Q; Сорвел (3); +cos; Vs=20; VX1=6; VX2=10; Y1=50; Y2=0",
                                          "угол излучения, град: углов Q; Сорвел (3); +cos; Vs=20; VX1=6; VX2=10; Y1=50; Y2=0"}));
    const auto rows = Rows(table);
    ASSERT_EQ(rows.size(), 5000u);  // the angle sweep draws every sample
    // Sample 1251 of all three: VX1 = −0,4996·Vs, VX2 = 10, and α = 45,036°.
    const std::vector<double>& row = rows[1251];
    EXPECT_EQ(row[0], 1251);
    EXPECT_DOUBLE_EQ(row[1], -0.4996);
    EXPECT_DOUBLE_EQ(row[2], 1251 * 90.0 / 2500);
    EXPECT_DOUBLE_EQ(row[3], (1 + 0.4996) / (1 - 0.5));
    EXPECT_DOUBLE_EQ(row[4], 1 - (-9.992 - 10) / 20);
    EXPECT_GT(row[5], 0);
    EXPECT_LT(row[6], row[2]);  // the source emitted from farther back along X: a smaller angle
    // The last row holds the angle sweep's last sample, as the state does.
    EXPECT_EQ(rows.back()[5], (s.v1calc / s.v0).value());
    EXPECT_EQ(rows.back()[6], s.Qn1[1].value());
    // Sample 0 of the speed sweeps is never drawn.
    EXPECT_TRUE(std::isnan(rows[0][1]) && std::isnan(rows[0][3]) && std::isnan(rows[0][4]));

    for (QPushButton* fresh : {f.Command14, f.Command5}) {
        f.Command12->click();
        EXPECT_EQ(Header(f.sweepTable()).size(), fresh == f.Command14 ? 9 : 4);  // another (3) curve
        fresh->click();
        EXPECT_TRUE(f.sweepTable().isEmpty()) << test::Str(fresh->text());
        EXPECT_FALSE(save->isEnabled()) << test::Str(fresh->text());
    }
}

// A press that is refused or fails before anything is drawn leaves the last
// tables and their menu actions as they were.
TEST_F(TablesRu, RefusedAndFailedPressesKeepTheTables)
{
    f.Command12->click();
    f.Text29->setText(StartText("546,467"));
    f.Command20->click();
    ASSERT_TRUE(messages().empty());
    const QString sweep = f.sweepTable(), ions = f.ionBeamTable();
    ASSERT_FALSE(sweep.isEmpty());
    ASSERT_FALSE(ions.isEmpty());

    const std::function<void()> presses[] = {
        [&] { f.Text4->setText(QStringLiteral("30")); },  // faster than the signal: refused
        [&] { f.Text4->setText(QStringLiteral("x")); },   // no number
        [&] { s.v0 = 0; },                                 // fails at the first sample
    };
    for (const auto& prepare : presses) {
        prepare();
        f.Command12->click();
        f.Text4->setText(QStringLiteral("10"));
        s.v0 = 0.2;
    }
    for (const char* X : {"1,5", "x"}) {  // fails before drawing; no number
        f.Text25->setText(QString::fromLatin1(X));
        f.Command20->click();
    }
    EXPECT_EQ(messages().size(), 5u);
    EXPECT_EQ(f.sweepTable(), sweep);
    EXPECT_EQ(f.ionBeamTable(), ions);
    EXPECT_TRUE(Action(f, "Сохранить таблицу графика…")->isEnabled());
    EXPECT_TRUE(Action(f, "Сохранить таблицу Li+…")->isEnabled());

    // X = 1 draws its two points before it fails: that run is the table now.
    f.Text25->setText(QStringLiteral("1"));
    f.Command20->click();
    EXPECT_EQ(Rows(f.ionBeamTable()).size(), 1u);
}

template <class T>
void IonBeamTableHoldsTheScan(T& t)
{
    t.f.Text29->setText(StartText("546,467"));
    t.f.Command20->click();  // X = 0: the scan over the beam's speed
    ASSERT_TRUE(t.messages().empty());
    const auto rows = Rows(t.f.ionBeamTable());
    ASSERT_EQ(rows.size(), 19999u);
    const std::vector<double>& last = rows.back();
    EXPECT_EQ(last[0], 19999);
    EXPECT_EQ(last[1], 19999.0 / 20000);
    EXPECT_EQ(last[2], t.s.v1n[1].value());  // vp
    EXPECT_EQ(last[3], t.s.v1k[1].value());  // va
    EXPECT_EQ(last[4], t.s.Tcur.value());    // v0p
    EXPECT_EQ(last[5], t.s.R.value());       // v0a
    EXPECT_EQ(last[6], (t.s.Tcur / t.s.L0).value());
    // With computed lasers both perceived frequencies are v0·G.
    const double beta = rows[9999][1], G = std::sqrt(1 - beta * beta);
    EXPECT_NEAR(rows[9999][6], G, 1e-12);
    EXPECT_NEAR(rows[9999][7], G, 1e-12);
}

TEST_F(TablesRu, IonBeamTableHoldsTheScan) { IonBeamTableHoldsTheScan(*this); }
TEST_F(TablesC, IonBeamTableHoldsTheScan) { IonBeamTableHoldsTheScan(*this); }

template <class T>
void CentrifugeTableHoldsTheCurvesAndPoints(T& t)
{
    auto& w = t.program.template open<Form5>();
    w.Command3->click();  // the point at its start texts: 150 m/s, 1E-13
    const auto rows = Rows(w.centrifugeTable());
    ASSERT_EQ(rows.size(), std::size_t(CentrifugeSamples));
    const CentrifugeValues& v = w.values();
    const std::vector<double>& last = rows.back();
    EXPECT_EQ(last[0], 5000);
    EXPECT_EQ(last[1], 300);  // Vmax of the frame
    EXPECT_EQ(last[2], (Real(300) / v.c).value());
    const double K = 0.5;     // the start text of the coefficient
    const Real b = Real(300) / v.c;
    EXPECT_EQ(last[3], (Real(K) * b * b).value());
    EXPECT_EQ(last[4], FrequencyShift(CentrifugeTheory::RelativityExact, CentrifugeMotion::Absorber, 300, v.c, K).value());
    EXPECT_EQ(last[8], FrequencyShift(CentrifugeTheory::Classical, CentrifugeMotion::Emitter, 300, v.c, K).value());
    EXPECT_LT(last[8], 0);
    ASSERT_EQ(rows[0].size(), 11u);  // the point beside the first row
    EXPECT_EQ(rows[0][9], 150);
    EXPECT_EQ(rows[0][10], 1e-13);
    EXPECT_EQ(rows[1].size(), 9u);

    // A new frame forgets the points.
    w.Command16->click();
    EXPECT_EQ(Rows(w.centrifugeTable())[0].size(), 9u);
}

TEST_F(TablesRu, CentrifugeTableHoldsTheCurvesAndPoints) { CentrifugeTableHoldsTheCurvesAndPoints(*this); }
TEST_F(TablesC, CentrifugeTableHoldsTheCurvesAndPoints) { CentrifugeTableHoldsTheCurvesAndPoints(*this); }

}  // namespace
}  // namespace vexlo
