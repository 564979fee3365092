// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Крупно»: the main picture for a class. A window of any size, down to a
// small projector's screen (F11 for the whole of it, Esc back), shows the main picture drawn from its operations at the window's own
// pixels, its proportions kept, live during a run at the pace of the screen;
// below it the legend of the curves on a graph, each formula by its name
// and curves of like colours by their line patterns; and a bar in large
// type: the period, the model time, the frequency received in the last
// period and the chosen formula's value. Where the main picture holds
// nothing but the scene's grid and a set-up's results are in the boxes (a
// single value, the calculator, the centrifuges), those results show large
// in its place. The run's keys work here as in the main window.

#include "windows/program/ProgramWindow.h"
#include "windows/run/RunStatusBar.h"

#include "core/ExperimentState.h"
#include "core/FormulaChoice.h"
#include "core/PeriodAnalysis.h"
#include "surfaces/RecordImage.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>


namespace vexlo {

class Program;

// The picture, drawn again where it changed at every tick of the screen.
class LargePictureView : public QWidget {
    Q_OBJECT
public:
    explicit LargePictureView(QWidget* parent);
    void setRecord(const PictureRecord* record) { record_ = record; }
    // Draws what changed since the last frame and shows it.
    void refresh();
    const RecordImage& frames() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureRecord* record_ = nullptr;
    RecordImage image_;
};

// One line of the legend: a line sample in the curve's colour and pattern,
// and what the curve is.
struct LegendLine {
    Colour colour;
    Qt::PenStyle pattern;
    QString name;
    bool operator==(const LegendLine&) const = default;
};

// The legend below the picture, in as many columns as its width holds.
class LargeLegend : public QWidget {
    Q_OBJECT
public:
    explicit LargeLegend(QWidget* parent);
    void setLines(std::vector<LegendLine> lines);
    const std::vector<LegendLine>& lines() const { return lines_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int columns(int width) const;
    std::vector<LegendLine> lines_;
};

// The results of a set-up without a moving picture, "caption = value" a
// row, in type as large as the place allows.
class LargeResults : public QWidget {
    Q_OBJECT
public:
    explicit LargeResults(QWidget* parent);
    void setRows(std::vector<std::pair<QString, QString>> rows);
    const std::vector<std::pair<QString, QString>>& rows() const { return rows_; }
    // The type the rows are drawn in, as large as the place allows.
    QFont rowFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::pair<QString, QString>> rows_;
};

// The pen style a curve of colour `colour` is drawn in on a graph, so that
// curves of like colours differ: the second of a hue dashed, the third dotted.
Qt::PenStyle CurvePattern(Colour colour);

// The formula's name as the bar and the signal window show it: "Сорвел (3)".
QString FormulaCaption(FormulaChoice::Formula formula);

// "Период: 12    T = 57,315 с    принято в периоде 11: 0,19 Гц    Лоренц (2): 0,19 Гц"
// (in an echo run "... эхо в периоде 4: биения 4470,69 Гц    сдвиг у отражателя
// 2235,34 Гц") for the last run shown (`run`); the frequencies while the state is still
// that run's; nothing before a run.
QString LargeStatusText(const ExperimentState& s, const FormulaChoice& choice, const std::optional<RunProgress>& run);

// What that line tells, taken from a run as it stands, to be worded (again,
// in another language) by RunLineText. The main picture's description is
// the line at the run's last completed period.
struct RunLine {
    int periodNo;
    Real Tcur, dt;
    std::optional<ReceivedPeriod> last;
    FormulaChoice::Formula formula;
    // An echo run: its last complete period, the beat and the shift the
    // reflector itself receives, in Hz.
    struct Echo {
        int period;
        Real beat, atReflector;
    };
    std::optional<Echo> echo;
};
RunLine RunLineOf(const ExperimentState& s, const FormulaChoice& choice);
QString RunLineText(const RunLine& line);

class LargePicture : public ProgramWindow {
    Q_OBJECT
public:
    explicit LargePicture(Program& program);

    LargePictureView* Picture;
    LargeLegend* Legend;
    LargeResults* Results;
    QLabel* Status;

    // One tick of the screen: the picture, the legend, the results and the
    // bar brought up to date, unless the last frame has not had its share
    // of the processor yet.
    void tick();
    // The same at once, whatever the last frame cost: what a scripted run
    // reads off the screen is the state at that moment.
    void showAtOnce();
    // A running experiment brings the picture up to date itself, when it
    // shows what it holds back; a timer of this window's own would be looked
    // at in every step's yield.
    void followRun(bool running);
    void toggleFullScreen();

    // The results that show in place of an empty picture, as "caption = value"
    // rows; none where the picture is in use or no window holds a result.
    std::vector<std::pair<QString, QString>> resultRows() const;
    // The legend of the curves on the picture's graph.
    std::vector<LegendLine> legendLines() const;

protected:
    // Times the window's repaints: showing a frame is part of its cost.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Type a class can read from the back of the room, growing with the
    // window, the bar's made smaller where its text would not fit a line.
    void fitType();
    // The bar, the legend and the results in the words of the moment.
    void retext();

    QTimer screen_;
    // A frame waits until the one before it has had its share of the
    // processor: a run never gives more than a tenth of its time to drawing.
    QElapsedTimer sinceFrame_;
    qint64 frameCostNs_ = 0;
    qint64 showingNs_ = 0;  // repainting the window since the last frame was drawn
    std::optional<RunProgress> shownRun_;  // the run the bar tells of, as of the last tick
};

}  // namespace vexlo
