// The tables of the last sweep, the last "Li+" run and the centrifuge window,
// read back as a spreadsheet of the locale reads them and checked against
// what the program holds.

#include "windows/Form5.h"

#include "core/Centrifuge.h"
#include "core/CsvTable.h"
#include "core/NumberText.h"
#include "tests/support/MainWindowFixture.h"

#include <QLocale>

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
    EXPECT_EQ(rows.back()[3], (t.s.v1calc / t.s.v0).value());
    // The table's rows of the report are among them: every 100th computed sample.
    const std::vector<ReportPrint> prints = t.program.report().prints();
    ASSERT_FALSE(prints.empty());
    EXPECT_EQ(prints.back().text.count(QStringLiteral("  i= ")), 38);
}

TEST_F(TablesRu, SweepTableHoldsEveryComputedSample) { SweepTableHoldsEveryComputedSample(*this); }
TEST_F(TablesC, SweepTableHoldsEveryComputedSample) { SweepTableHoldsEveryComputedSample(*this); }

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
