// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the scene picture across the top, the inputs, results,
// buttons and option groups of the experiment, the formulas and the graphs.

#include "windows/kit/Controls.h"
#include "windows/program/ProgramWindow.h"
#include "windows/run/SoundFile.h"

#include "core/ExperimentSeries.h"
#include "core/FormulaChoice.h"
#include "core/GraphFrame.h"
#include "core/GraphSweep.h"
#include "core/GraphTables.h"
#include "core/IonBeam.h"
#include "surfaces/ImageSurface.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <span>

class QHelpEvent;

namespace vexlo {

class ExperimentHost;
class Program;
class PictureBox;
class RunStatusBar;
class SeriesDialog;
struct ExperimentState;
class Dialogs;
struct Preset;

class Form1 : public ProgramWindow {
    Q_OBJECT
public:
    explicit Form1(Program& program);
    ~Form1() override;

    // The menu bar across the top, and below it the layout's client area,
    // which holds every control and the status bar.
    QMenuBar* MenuBar;
    QWidget* ClientArea;

    // Controls, by the names they carry.
    PictureBox* Picture1;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
    QLineEdit *Text11, *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20;
    QLineEdit *Text21, *Text22, *Text23, *Text24, *Text25, *Text26, *Text27, *Text28, *Text29, *Text30;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7;
    QPushButton *Command8, *Command9, *Command10, *Command11, *Command12, *Command13, *Command14;
    QPushButton *Command15, *Command16, *Command17, *Command18, *Command19, *Command20;
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6;
    QCheckBox *Check7, *Check8, *Check9, *Check10, *Check11, *Check12;
    QCheckBox* EmissionFronts;  // "Фронты от излучения": every front from its own emission
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    QRadioButton *Option7, *Option8, *Option10, *Option11, *Option12;
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
    QLabel* Label14;
    RunStatusBar* StatusBar;  // below the controls: the pace and how far a run has come

    // --- start-up, units, presets, conventional period (Form1Setup.cpp) ---
    void Form_Load();
    void Option4_Click();    // "м"
    void Option5_Click();    // "км"
    void Command10_Click();  // "звук"
    void Command11_Click();  // "свет"
    void Command13_Click();  // "Задать T00, с"

    // --- the experiment (Form1Experiment.cpp) ---
    void Command1_Click();  // "Начать эксперимент"
    void Command2_Click();  // "Остановить"
    void Command3_Click();  // "Продолжить"
    void Command4_Click();  // "Сделать NC0 шагов"
    // The end of every run: the period analysis, when a report is requested.
    void reportStep();

    // --- formulas and single values (Form1Formulas.cpp) ---
    void Command18_Click();  // "Расчет и по VX1 и по VX2 с VXsys="
    void Command17_Click();  // "Расчет по VX1 или VX2 при Alfa="
    void Command19_Click();  // "X="
    // Evaluates the chosen formula in the shared state and shows the ratio in
    // Text26 and the shift in Text23; false, after the speed message, when a
    // speed is not below the signal speed. Numerical failures reach the caller.
    bool evaluateFormula();

    // --- graphs (Form1Graphs.cpp) ---
    void Command14_Click();  // "Очистить график"
    void Command12_Click();  // "Построить график в функции от"
    void Command7_Click();   // "На график экспериментальные точки"
    void Command15_Click();  // "Поставить точку"
    void Command20_Click();  // "Li+"
    void Picture1_MouseDown(float x, float y);
    // Every sample of the last sweep and of the last "Li+" run as CSV text in
    // the user's locale; empty before the first. The picture's context menu
    // saves them ("Сохранить таблицу графика…", "Сохранить таблицу Li+…").
    QString sweepTable() const;
    QString ionBeamTable() const;

    // --- a series of experiments (Form1Series.cpp) ---
    // «Серия опытов», made hidden at its first use.
    SeriesDialog& seriesDialog();
    // «Серия опытов…» in the menu: the dialog shown, brought to the front.
    void openSeriesDialog();
    // Measures `plan` in the set-up of the boxes, point by point, on the graph
    // frame with the chosen formula's curve; pressed again with only the
    // formula changed, the same points with that formula's curve added.
    void runSeries(const SeriesPlan& plan);
    // «Остановить» during a series: it ends after its current point; pressed
    // again, at once, without the point in progress.
    void stopSeries();
    bool seriesRunning() const { return seriesRunning_; }
    // The last series' table as CSV text in the user's locale; empty before
    // the first. The picture's context menu saves it ("Сохранить таблицу серии…").
    QString seriesTable() const;

    // --- clearing and saving the picture (Form1Picture.cpp) ---
    void Command5_Click();  // "Очистить рисунок"
    // Drawn on since it was last cleared to the scene grid (at start, by
    // «Очистить рисунок», or by opening a set-up).
    bool pictureInUse() const;
    // The picture shows the graph frame's coordinates now.
    bool pictureIsAGraph() const;
    // The formulas whose curves are on the graph frame (their legend rows, in
    // the order first drawn), and whether «Li+» drew its lasers' curves there.
    const std::vector<const LegendRow*>& curvesOnPicture() const { return curves_; }
    bool ionBeamOnPicture() const { return ionBeamOnPicture_; }
    void Command6_Click();  // "Сохранить рисунок с №"
    // «Вписать»: "Масштаб рисунка" such that both bodies' paths up to the
    // end of the period in FitPeriod fit the scene; only the box is written.
    void FitButton_Click();

    // --- shell (Form1.cpp) ---
    void Command8_Click();   // "About"
    void Command9_Click();   // "Калькулятор"
    void Command16_Click();  // "Выход"

    // --- report window (Form1Report.cpp) ---
    void Check5_Click();  // "+Создать отчет"

    // The formula the formula controls choose at this moment.
    FormulaChoice formulaChoice() const;

    // The experiment's per-period table as CSV text in the user's locale,
    // with the formula chosen now (Form1Report.cpp).
    QString experimentTable() const;
    // The sound of the periods recorded so far, the transmitter at the tone
    // the status bar chooses (Form1Report.cpp).
    SoundFile soundFile(double secondsPerPeriod) const;

    // The tables above, as scenarios export them: "experiment", "sweep", "ions", "series".
    static std::span<const TableRow<Form1>> Tables();
    // The tables of rows the window is built of, which set-ups hold.
    static std::span<const RowTable<Form1>> Layout();

    // Shows on the screen what a running experiment has drawn and written
    // since the screen last showed it.
    void flushDisplay();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildStatusBar();
    void buildMenuBar();
    void orderTabs();
    void wireHandlers();
    void wireExperimentHandlers();
    void readAlfaWithBodiesAtRest();
    // What "Начать эксперимент" reads: the unit, the bodies, Vs, the scale,
    // the step and NC0.
    void readRunBoxes();
    // Runs the stepping loop with the buttons that start one disabled.
    void runExperiment();

    // --- graphs (Form1Graphs.cpp) ---
    void wireGraphHandlers();
    // What a sweep reads: Vs, the places and X speeds as typed, no Y speeds.
    void readSweepBoxes();
    // A sweep refused for a typed speed above Vs says so.
    void showSweepRefused();
    // The numbers behind the graphs: every curve drawn since the last frame
    // (or the last clearing of the picture), and the last "Li+" run that
    // drew. A refused or failed press that drew nothing leaves them as they
    // are; their menu actions are enabled while there is something to save.
    std::vector<SweepCurve> sweepCurves_;
    std::vector<IonBeamSample> lastIonBeam_;
    Real lastIonBeamV0_;
    QAction *saveSweepTable_ = nullptr, *saveIonBeamTable_ = nullptr;
    void showTableActions();
    // A new frame or a cleared picture: no curves on it.
    void forgetSweepCurves();
    // A curve of formula `f` across `swept` is on the frame.
    void noteCurve(const FormulaChoice& f, SweptQuantity swept);
    std::vector<const LegendRow*> curves_;
    bool ionBeamOnPicture_ = false;
    // Pointing at a formula of the legend names it.
    bool showLegendTip(QHelpEvent* event);

    // --- clearing the picture (Form1Picture.cpp) ---
    // The picture as it is now is the scene grid alone.
    void markPictureClean();
    std::uint64_t cleanSerial_ = 0, cleanRevision_ = 0;

    // --- a series of experiments (Form1Series.cpp) ---
    void wireSeriesHandlers();
    // The frame, every formula's curve pressed for the series, and its points.
    bool drawSeries();
    GraphRanges seriesRanges() const;
    // The points of the series, measured and drawn one by one.
    void measureSeries();
    // The table in the report, and how many points failed.
    void reportSeries(bool measured);
    struct Series {
        SeriesPlan plan;
        RunInputs typed;
        Real v0;
        FormulaChoice formula;  // the formula pressed last: the table's corrections
        std::vector<SeriesPoint> points;
        std::vector<FormulaChoice> curves;
        bool complete = false;
        Real typedScale;   // "Масштаб графика" as read for the series
        FrameUnits units;  // of the frame fitted to the series, for its points
    };
    Series series_;
    bool seriesMeasured_ = false;
    bool seriesRunning_ = false, seriesStopAsked_ = false;
    SeriesDialog* seriesDialog_ = nullptr;
    QAction* saveSeriesTable_ = nullptr;

    void applyPreset(const Preset& preset);

    // Reads the unit option and the positions and speeds of both bodies, in
    // the order a run reads them, each times the unit factor; then those of
    // the reflector while it is on (zero otherwise).
    void readUnitsAndBodies();
    // «Отражатель» is open and switched on: a run started now is an echo run.
    bool reflectorOn();

    ExperimentState& s;
    Dialogs& dialogs_;
    SurfaceLayer gridLayer_;
    std::unique_ptr<ExperimentHost> run_;
};

}  // namespace vexlo
