// SPDX-License-Identifier: GPL-3.0-or-later
// The ready experiments: each bundled set-up, opened and worked through as
// its note says, gives the numbers its note quotes, within the tolerance the
// note states.

#include "windows/Setups.h"

#include "windows/EventYield.h"
#include "windows/Form1.h"
#include "windows/Form3.h"
#include "windows/Form5.h"
#include "windows/Form6.h"
#include "windows/Program.h"
#include "windows/RunStatusBar.h"
#include "windows/SeriesDialog.h"
#include "windows/SetupWindows.h"

#include "core/EchoRecord.h"
#include "core/NumberText.h"
#include "core/SetupFile.h"
#include "tests/support/MainWindowFixture.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vexlo {
namespace {

using test::Str;
using ReadyExperiments = test::MainWindowFixture<test::Russian>;

// A field of a CSV table in the user's locale (';' between fields, ',' the
// decimal separator), as a number.
double Field(const QString& line, int column) { return ParseNumber(line.split(QLatin1Char(';')).at(column)).value(); }

// Where v0p first falls below v0a in the last "Li+" scan: the speed, or in
// `column` another of the table's values there (6: v0p over v0).
double Crossing(Form1& f, int column = 1)
{
    for (const QString& line : f.ionBeamTable().split(QStringLiteral("\r\n")).mid(1))
        if (!line.isEmpty() && Field(line, 4) < Field(line, 5))
            return Field(line, column);
    return 0;
}

// Runs the experiment unpaced (the results are the same at every pace) until
// the period `stop` is reached, as "Остановить" would.
void RunTo(Program& program, int stop)
{
    Form1& f = program.form1();
    f.StatusBar->choosePace(0);
    SetYieldHook([&] {
        if (program.state().PeriodNo >= stop)
            program.state().StopFlag = 1;
    });
    f.Command13->click();
    f.Command1->click();
    SetYieldHook({});
}

double Observed(Program& p, int period) { return (p.state().Nv0 / p.state().dT[period]).value(); }
double ByFormula(Program& p, int period) { return (p.state().v1n[period] + p.state().v1k[period]).value() / 2; }

struct Quote {
    const char* text;  // as the note writes it
    double value;
    double tolerance;
};

struct ExperimentRow {
    const char* name;
    // The note's steps; what they show, one number a quote.
    std::function<std::vector<double>(Program&)> steps;
    std::vector<Quote> quotes;
};

// In an echo run, the frequencies of period i: what the reflector itself
// receives, the echo, the beat, and the echo by the radar's formula.
double AtReflector(Program& p, int i) { return (ReflectorObservedRatio(p.state(), i) * p.state().v0).value(); }
double Beat(Program& p, int i) { return Observed(p, i) - p.state().v0.value(); }
double ByLinesOfSight(Program& p, int i)
{
    return (EchoFormulasOfPeriod(p.state(), i).lineOfSight * p.state().v0).value();
}

double Y(Form1& f) { return ParseNumber(f.Text26->text()).value(); }
double Shift(Form1& f) { return ParseNumber(f.Text23->text()).value(); }

const ExperimentRow Experiments[] = {
    {"1-siren",
     [](Program& p) {
         RunTo(p, 21);
         double farthest = 0;  // the largest difference away from the listener
         for (int i : {1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16, 17, 18, 19})
             farthest = std::max(farthest, std::fabs(Observed(p, i) - ByFormula(p, i)));
         std::vector<double> shown{Observed(p, 1), ByFormula(p, 1), Observed(p, 19), ByFormula(p, 19), farthest};
         p.form1().Option3->click();  // "Лоренц (2)", the experiment again
         RunTo(p, 21);
         shown.push_back(ByFormula(p, 9));
         shown.push_back(Observed(p, 9));
         return shown;
     },
     {{"принимает 10 992,5 Гц", 10992.5, 0.05},
      {"(по формуле (3) тоже 10 992,5 Гц)", 10992.5, 0.05},
      {"— 9 172,6 Гц", 9172.6, 0.05},
      {"(по формуле тоже 9 172,6 Гц)", 9172.6, 0.05},
      {"совпадают в пределах 3 Гц", 1.5, 1.5},
      {"в 9-м периоде по формуле (2) 10 374 Гц", 10374, 0.5},
      {"слушатель принимает 10 851 Гц", 10851, 0.5}}},
    {"2-listener-to-source",
     [](Program& p) {
         RunTo(p, 15);
         double before = 0, after = 0;  // the farthest from the classical values
         for (int i = 1; i <= 11; ++i)
             before = std::max(before, std::fabs(Observed(p, i) - 10000.0 * 361 / 331));
         for (int i = 12; i <= 13; ++i)
             after = std::max(after, std::fabs(Observed(p, i) - 10000.0 * 301 / 331));
         return std::vector<double>{Observed(p, 1), before, Observed(p, 12), after};
     },
     {{"в периодах 1–11, слушатель принимает 10 906,34 Гц", 10906.34, 0.005},
      {"10 906,34 Гц до последнего знака", 0, 1e-9},
      {"проехав источник, — 9 093,66 Гц", 9093.66, 0.005},
      {"10 000·301/331", 0, 1e-9}}},
    {"3-transverse-doppler",
     [](Program& p) {
         Form1& f = p.form1();
         f.Command17->click();
         const double receiver = Y(f);
         f.Option7->click();
         f.Check6->click();
         f.Command17->click();
         const double source = Y(f);
         f.Option3->click();
         f.Command17->click();
         const double lorentz = Y(f);
         f.Option1->click();
         f.Text25->setText(QStringLiteral("0,031"));
         f.Check7->click();
         f.Command17->click();
         return std::vector<double>{receiver, source, lorentz, Shift(f)};
     },
     {{"Y = v/v0 = 1,25 = γ", 1.25, 1e-9},
      {"Y = 0,8 = 1/γ", 0.8, 1e-9},
      {"в обоих случаях Y = 1", 1, 1e-9},
      {"dL(dv) = +0,3156 нм", 0.3156, 5e-5}}},
    {"4-ives-stilwell",
     [](Program& p) {
         Form1& f = p.form1();
         p.window<Form3>()->Command5->click();
         const double beta = ParseNumber(p.window<Form3>()->Text19->text()).value();
         f.Command17->click();
         const double toward = Shift(f);
         f.Text28->setText(QStringLiteral("180"));
         f.Command17->click();
         const double away = Shift(f);
         f.Text28->setText(QStringLiteral("90"));
         f.Command17->click();
         const double across = Shift(f);
         f.Option3->click();
         f.Text28->setText(QStringLiteral("180"));
         f.Command17->click();
         const double classicalAway = Shift(f);
         return std::vector<double>{beta, toward, away, (toward + away) / 2, across, classicalAway};
     },
     {{"V/Vsv = 0,0044218 (β)", 0.0044218, 5e-8},
      {"dL(dv) = −2,145 нм", -2.145, 5e-4},
      {"dL(dv) = +2,154 нм", 2.154, 5e-4},
      {"+0,00475 нм (в пределах 0,0001 нм)", 0.00475, 1e-4},
      {"при Alfa = 90 формула (4-3) дает его сразу", 0.00475, 1e-4},
      {"сдвиги −2,150 и +2,150 нм", 2.150, 5e-4}}},
    {"5-lithium-ions",
     [](Program& p) {
         Form1& f = p.form1();
         std::vector<double> crossings;
         for (const char* speed : {"0,338", "0,064", "0,03"}) {
             f.Text30->setText(QString::fromLatin1(speed));
             f.Command14->click();
             f.Command20->click();
             crossings.push_back(Crossing(f));
             if (crossings.size() == 1)
                 crossings.push_back(Crossing(f, 6));  // the classical crossing's height, in v0
         }
         return crossings;
     },
     {{"пересекаются при V/Vsv = 0,3384", 0.3384, 1e-12},
      {"но на высоте 0,941", 0.941, 5e-4},
      {"пересечение при V/Vsv = 0,0638", 0.0638, 1e-12},
      {"затем 0,03: при 0,0302", 0.0302, 1e-12}}},
    {"6-kundig-rotor",
     [](Program& p) {
         Form5& w = *p.window<Form5>();
         w.Command16->click();
         w.Command1->click();
         w.Command3->click();
         const QStringList rows = w.centrifugeTable().split(QStringLiteral("\r\n"));
         const double atVmax = Field(rows.at(5000), 3);  // "СТО=" for the absorber at 300 m/s
         return std::vector<double>{atVmax, Field(rows.at(1), 10) / atVmax, 1.192 * atVmax};
     },
     {{"V²/2c² = 5,0069E-13", 5.0069e-13, 5e-18},
      {"измеренному коэффициенту: 1,0065", 1.0065, 5e-5},
      {"k = 1,192 ± 0,011 (при 300 м/с dv/v = 5,9683E-13", 5.9683e-13, 5e-18}}},
    // The echoes, each run to period 6 as the note says; the last complete
    // period is the 4th. Each textbook beat within a thousandth of itself.
    {"7-radar-speed-gun",
     [](Program& p) {
         RunTo(p, 6);
         return std::vector<double>{AtReflector(p, 4), Observed(p, 4), Beat(p, 4), Beat(p, 4)};
     },
     {{"автомобиль принимает 24 125 002 235,34 Гц", 24125002235.34, 0.005},
      {"эхо возвращается с частотой 24 125 004 470,69 Гц", 24125004470.69, 0.005},
      {"биения — 4 470,69 Гц", 4470.69, 0.005},
      {"= 4 470,7 Гц", 4470.7, 4.4707}}},
    {"8-blood-flow-ultrasound",
     [](Program& p) {
         RunTo(p, 6);
         return std::vector<double>{AtReflector(p, 4), Beat(p, 4), Beat(p, 1), Beat(p, 2), Beat(p, 3), Beat(p, 4)};
     },
     {{"кровь принимает 5 000 811,69 Гц", 5000811.69, 0.005},
      {"биения — 1 623,64 Гц", 1623.64, 0.005},
      {"(1 623,88;", 1623.88, 0.005},
      {"1 623,80;", 1623.80, 0.005},
      {"1 623,72;", 1623.72, 0.005},
      {"= 1 623,38 Гц", 1623.38, 1.62338}}},
    {"9-bat-and-moth",
     [](Program& p) {
         RunTo(p, 6);
         return std::vector<double>{AtReflector(p, 4), Observed(p, 4), Beat(p, 4), ByLinesOfSight(p, 4)};
     },
     {{"мотылек принимает 40 710,06 Гц", 40710.06, 0.005},
      {"мышь слышит эхо 41 424,27 Гц", 41424.27, 0.005},
      {"биения 1 424,27 Гц", 1424.27, 0.005},
      {"дает 41 424,33 Гц", 41424.33, 0.005}}},
};

TEST_F(ReadyExperiments, EachGivesTheNumbersItsNoteQuotes)
{
    program.start();
    for (const ExperimentRow& e : Experiments) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QString::fromLatin1(e.name))));
        const QString note = program.window<Form6>()->note();
        const std::vector<double> shown = e.steps(program);
        ASSERT_EQ(shown.size(), e.quotes.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(note.contains(QString::fromUtf8(e.quotes[i].text))) << e.quotes[i].text;
            EXPECT_NEAR(shown[i], e.quotes[i].value, e.quotes[i].tolerance) << e.quotes[i].text;
        }
    }
    EXPECT_TRUE(std::none_of(messages().begin(), messages().end(),
                             [](const std::string& m) { return m.rfind("message", 0) == 0; }));
}

// «Серия опытов» with its dialog as it opens, over the quantity the graph is
// chosen for and its whole range, measures every point of every ready
// experiment: with emission fronts no signal is too slow for its period.
TEST_F(ReadyExperiments, TheSeriesMeasuresEveryPointOfItsRange)
{
    program.start();
    for (const ReadyExperiment& e : vexlo::ReadyExperiments()) {
        SCOPED_TRACE(Str(e.path));
        ASSERT_TRUE(program.setups().open(e.path));
        Form1& f = program.form1();
        SeriesPlan plan;
        plan.varied = f.Option8->isChecked()   ? SweptQuantity::Angle
                      : f.Option7->isChecked() ? SweptQuantity::SourceSpeed
                                               : SweptQuantity::ReceiverSpeed;
        if (plan.varied == SweptQuantity::Angle)
            plan.from = 0, plan.to = 180;
        plan.emissionFronts = true;
        dialogs.clearEntries();
        f.seriesDialog().fill(plan);
        f.seriesDialog().cmdRun->click();
        EXPECT_TRUE(messages().empty()) << (messages().empty() ? std::string() : messages()[0]);
        EXPECT_EQ(f.seriesTable().count(QStringLiteral("\r\n")), 12);
    }
}

// Every ready experiment is a set-up in the form the program writes, titled,
// with a note that says what to press and names the published result with
// its year; the menu lists them in the order of their files.
TEST_F(ReadyExperiments, AreSetupsInTheProgramsOwnFormWithTheirSources)
{
    const std::vector<ReadyExperiment> ready = vexlo::ReadyExperiments();
    ASSERT_EQ(ready.size(), 9u);
    static const QRegularExpression year(QStringLiteral(R"(\((18|19|20)\d\d\))"));
    for (const ReadyExperiment& e : ready) {
        SCOPED_TRACE(Str(e.path));
        QFile file(e.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const SetupContents setup = ReadSetup(text, SetupWindowsSchema());
        EXPECT_EQ(WriteSetup(setup), text);
        EXPECT_FALSE(setup.title.isEmpty());
        EXPECT_TRUE(setup.note.contains(QStringLiteral("Что нажать")));
        const qsizetype published = setup.note.indexOf(QStringLiteral("Опубликован"));
        ASSERT_GE(published, 0);
        EXPECT_TRUE(year.match(setup.note.mid(published)).hasMatch());
    }
    EXPECT_TRUE(ready.front().path.endsWith(QStringLiteral("/1-siren.vexlo")));
    EXPECT_TRUE(ready.back().path.endsWith(QStringLiteral("/9-bat-and-moth.vexlo")));
}

}  // namespace
}  // namespace vexlo
