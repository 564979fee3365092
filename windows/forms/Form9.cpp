// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form9.h"

#include "Form1.h"
#include "LargePicture.h"
#include "RunKeys.h"

#include "windows/kit/Controls.h"
#include "windows/kit/HandlerStages.h"
#include "windows/kit/Language.h"
#include "windows/kit/TextFile.h"
#include "windows/program/Program.h"

#include "core/HeardPeriods.h"
#include "core/Messages.h"
#include "core/Texts.h"
#include "surfaces/PictureBox.h"

#include <QAction>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

// A frame during a run no oftener than this (12,5 a second, enough for a
// trace scrolling by a period a second or so), nor before the last one has
// had its share of the processor: drawing takes at most a twentieth of it.
constexpr qint64 ShortestFrameNs = 80'000'000;
constexpr int FrameShare = 20;
// Between runs the window looks again this often: the formula or the run's
// set-up may have changed.
constexpr int IdleMs = 500;
// Points of the formula's curve along the run.
constexpr int CurveSamples = 400;

const BoxRow<Form9> Boxes[] = {
    {.box = &Form9::Text1, .name = "Text1", .caption = QT_TRANSLATE_NOOP("Captions", "Периодов в окне"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Сколько условных периодов T00 видно в колебаниях, от 1 до 100"),
     .label = {.left = 120, .top = 975, .width = 1740}, .place = {.left = 1920, .top = 945, .width = 600},
     .startText = "4"},
};

const FrameChild<Form9> Units[] = {
    OptionRow<Form9>{.option = &Form9::Option1, .name = "Option1", .caption = QT_TRANSLATE_NOOP("Captions", "Гц"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Частоты в герцах"),
                     .place = {.left = 120, .top = 300, .width = 720}, .chosen = true, .click = &Form9::Option_Click},
    OptionRow<Form9>{.option = &Form9::Option2, .name = "Option2", .caption = "v/v0",
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Частоты в долях частоты передатчика v0"),
                     .place = {.left = 960, .top = 300, .width = 900}, .click = &Form9::Option_Click},
};

const FrameRow<Form9> Frames[] = {
    {.frame = &Form9::Frame1, .name = "Frame1", .caption = QT_TRANSLATE_NOOP("Captions", "Частота"),
     .place = {.left = 2760, .top = 720, .width = 2040}, .height = 660, .holds = Units},
};

const ButtonRow<Form9> Buttons[] = {
    {.button = &Form9::Command1, .name = "Command1", .caption = QT_TRANSLATE_NOOP("Captions", "Закрыть"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Закрыть окно сигнала приемника"),
     .place = {.left = 10680, .top = 945, .width = 1200}, .click = &Form9::Command1_Click},
};

// Every table, in the order the window is built of them.
const RowTable<Form9> RowTables[] = {Boxes, Frames, Buttons};

// The order Tab follows: the span, the unit, the button.
const char* const TabOrder[] = {"Text1", "Option1", "Option2", "Command1"};

QLabel* CounterLabel(QWidget* parent, const char* name, int left, int top, int width, int height, int pixels)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(PxRect(left, top, width, height));
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(pixels > 30);
    label->setFont(font);
    return label;
}

// "10906,34 Гц", or "1,090634" as a ratio: seven digits, as a counter shows them.
QString CounterValue(double hz, bool ratio, double v0)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (ratio)
        return locale.toString(hz / v0, 'g', 7);
    return Tr("StatusBar", "%1 Гц").arg(locale.toString(hz, 'g', 7));
}

}  // namespace

std::span<const RowTable<Form9>> Form9::Layout() { return RowTables; }

Form9::Form9(Program& program)
    : ProgramWindow(program, QT_TRANSLATE_NOOP("Windows", "Сигнал приемника Vexlo4"), QRect(60, 450, 12000, 9000))
{
    Counter = CounterLabel(this, "Counter", 120, 45, 5400, 795, 44);
    CounterFormula = CounterLabel(this, "CounterFormula", 5640, 75, 6240, 360, 20);
    CounterPeriod = CounterLabel(this, "CounterPeriod", 5640, 465, 6240, 330, 15);
    BuildLayout(*this, this, Layout());
    Picture1 = new PictureBox(this, PxRect(120, 1440, 11760, 7440));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Describe(Picture1, nullptr,
             QT_TRANSLATE_NOOP("Tooltips", "Принятое колебание над колебанием передатчика и наблюдаемая частота "
                                           "каждого периода с кривой выбранной формулы"));
    SetReadingOrder(*this, TabOrder);
    connect(Text1, &QLineEdit::editingFinished, this, &Form9::Text1_Change);

    auto* saveTable = new QAction(Picture1);
    ShowText(saveTable, "text", "Menus", QT_TRANSLATE_NOOP("Menus", "Сохранить таблицу…"));
    Picture1->addAction(saveTable);
    connect(saveTable, &QAction::triggered, this, [this] {
        const QString table = signalTable();
        if (!table.isEmpty())
            SaveTableAs(this, program_.dialogs(), Tr("Files", "Сигнал приемника Vexlo4.csv"), [&] { return table; });
    });

    // Where the window stands over the main one (a small screen has no room
    // beside it), the run is still started and stopped from the keyboard.
    AddRunKeys(*this, program_);

    idle_.setInterval(IdleMs);
    connect(&idle_, &QTimer::timeout, this, &Form9::follow);
    // The picture's words and the counter in the language of the moment.
    FollowLanguage(this, "picture", [this] {
        graph_ = SurfaceLayer();
        if (isVisible())
            draw();
    });
}

// The box loses the focus as the window goes: that is no reading of it, and
// its handler must not run on what is being destroyed.
Form9::~Form9() { Text1->disconnect(this); }

void Form9::closeEvent(QCloseEvent* event)
{
    Text1->disconnect(this);
    ProgramWindow::closeEvent(event);
}

int Form9::spanPeriods()
{
    try {
        const int n = ParseWholeNumber(Text1->text());
        if (n >= 1 && n <= 100)
            span_ = n;
    } catch (const InputError&) {
    }
    return span_;
}

void Form9::Text1_Change()
{
    ReadingStage(program_.dialogs(), MainTitle, [&] {
        const int n = BoxWholeNumber(Text1);
        if (n < 1 || n > 100)
            throw UnreadableBox(InputError("no span of 1 to 100 periods"), Text1);
    });
    follow();
}

void Form9::Option_Click() { follow(); }

void Form9::Command1_Click() { close(); }

void Form9::follow()
{
    if (!isVisible())
        return;
    if (program_.runActive() && sinceFrame_.isValid() &&
        sinceFrame_.nsecsElapsed() < std::max(ShortestFrameNs, FrameShare * frameCostNs_))
        return;
    draw();
}

void Form9::present()
{
    if (isVisible())
        draw();
}

void Form9::followRun(bool running)
{
    if (running) {
        idle_.stop();
        return;
    }
    if (!isVisible())
        return;
    idle_.start();
    draw();
}

void Form9::draw()
{
    QElapsedTimer cost;
    cost.start();
    const ExperimentState& s = program_.state();
    const FormulaChoice choice = program_.form1().formulaChoice();
    const bool retarded = choice.formula == FormulaChoice::Formula::Retarded3;
    const bool ratio = Option2->isChecked();
    const std::vector<HeardRow> rows = HeardRows(s, choice);

    // The graph runs to the end of the period in which the last period heard
    // ended, or the run now is: it changes once a period.
    const double T00 = s.T00.value() > 0 ? s.T00.value() : 1;
    double last = s.Tcur.value();
    for (const HeardRow& r : rows)
        last = std::max(last, r.to);
    const double until = T00 * std::max(1.0, std::ceil(last / T00 + 1e-9));
    // The formula along the fronts received so far.
    double emitted = 0;
    for (int k = 1; k <= s.StartsReceived && k <= PeriodArray::Last; ++k)
        if (FrontReceived(s, k))
            emitted = std::max(emitted, s.Tn2[k].value());
    const std::vector<double> curveKey{emitted,
                                       double(s.Echo),
                                       double(choice.formula),
                                       double(choice.ives45 + 2 * choice.variant41 + 4 * choice.variant42 +
                                              8 * choice.variant43),
                                       double(retarded),
                                       s.T00.value(),
                                       s.Vs.value(),
                                       s.v0.value(),
                                       s.Xn2[1].value(),
                                       s.Yn2[1].value(),
                                       s.Xn1[0].value(),
                                       s.Yn1[0].value(),
                                       s.VX[1].value(),
                                       s.VY[1].value(),
                                       s.VX[2].value(),
                                       s.VY[2].value()};
    if (curveKey != curveKey_) {
        curve_ = FormulaCurve(s, choice, retarded, emitted, CurveSamples);
        curveKey_ = curveKey;
    }

    ImageSurface& picture = Picture1->surface();
    picture.clear();
    picture.setUserScale(0, 100, 100, 0);
    graphKey_ = curveKey_;
    graphKey_.insert(graphKey_.end(), {until, double(ratio)});
    for (const HeardRow& r : rows)
        graphKey_.insert(graphKey_.end(), {double(r.period), r.from, r.to, r.observed,
                                           r.computed.value_or(0), double(r.computed.has_value())});
    // The formulas the main window offers are of the signal straight from
    // the source: an echo is shown as it is observed.
    const FrequencyView graph{until, ratio, s.Echo != 0 ? QString() : FormulaCaption(choice.formula)};
    try {
        picture.drawLayer(graph_, graphKey_, [&](DrawingSurface& layer) { DrawFrequencyGraph(layer, s, rows, curve_, graph); });
        DrawOscillations(picture, s, RecordedPeriods(s), {s.Tcur.value(), spanPeriods()});
    } catch (const CalcError&) {
        // A number too large for the picture: what was drawn stays.
    }
    showCounter(rows);
    frameCostNs_ = cost.nsecsElapsed();
    sinceFrame_.start();
    ++frames_;
}

void Form9::showCounter(const std::vector<HeardRow>& rows)
{
    const ExperimentState& s = program_.state();
    const int last = LastCompletePeriod(s);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const HeardRow& r) { return r.period == last; });
    const bool ratio = Option2->isChecked();
    const double v0 = s.v0.value();
    const FormulaChoice::Formula formula = program_.form1().formulaChoice().formula;
    QString counter = QStringLiteral("—"), computed, period = Tr("Captions", "ни один период еще не принят целиком");
    if (row != rows.end()) {
        counter = CounterValue(row->observed, ratio, v0);
        if (s.Echo == 0)
            computed = FormulaCaption(formula) + QStringLiteral(": ") +
                       (row->computed ? CounterValue(*row->computed, ratio, v0) : QStringLiteral("—"));
        period = row->reversed ? Tr("Captions", "период %1, слышен в обратном порядке").arg(row->period)
                               : Tr("Captions", "период %1").arg(row->period);
    }
    for (const auto& [label, text] : {std::pair{Counter, counter}, {CounterFormula, computed}, {CounterPeriod, period}})
        if (label->text() != text)
            label->setText(text);
}

QString Form9::signalTable()
{
    const std::vector<HeardRow> rows = HeardRows(program_.state(), program_.form1().formulaChoice());
    return rows.empty() ? QString() : SignalTable(rows, program_.state().v0).text();
}

std::span<const TableRow<Form9>> Form9::Tables()
{
    static const TableRow<Form9> tables[] = {
        {"signal", [](Form9& w) { return w.signalTable(); }},
    };
    return tables;
}

void Form9::showEvent(QShowEvent* event)
{
    ProgramWindow::showEvent(event);
    sinceFrame_.invalidate();
    followRun(program_.runActive());
    draw();
}

void Form9::hideEvent(QHideEvent* event)
{
    idle_.stop();
    ProgramWindow::hideEvent(event);
}

}  // namespace vexlo
