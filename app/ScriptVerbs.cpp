// SPDX-License-Identifier: GPL-3.0-or-later
// The verbs of a scenario: for each, how its line is read and how it is
// performed, and below them the table of all, one row a verb.

#include "ScriptVerbs.h"

#include "LineReader.h"
#include "ScriptControls.h"
#include "ScriptRunner.h"

#include "core/Answer.h"
#include "core/EchoRecord.h"
#include "core/MachCone.h"
#include "core/NumberText.h"
#include "core/StateQuantities.h"
#include "core/TextHead.h"
#include "surfaces/PictureBox.h"
#include "surfaces/PictureFile.h"
#include "windows/kit/Dialogs.h"
#include "windows/forms/Form1.h"
#include "windows/forms/Form4.h"
#include "windows/program/Program.h"
#include "windows/program/ProgramWindow.h"
#include "windows/program/Setups.h"
#include "windows/forms/SeriesDialog.h"
#include "windows/run/SoundFile.h"
#include "windows/kit/TextFile.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace vexlo::script {

QStringList ReportLines(const std::vector<ReportPrint>& prints)
{
    QStringList lines;
    for (const ReportPrint& p : prints) {
        lines << QStringLiteral("@ ") + ShortestRoundTripText(p.y);
        for (const QString& line : p.text.split(QLatin1String("\r\n")))
            lines << QStringLiteral("| ") + OneLine(line);
    }
    return lines;
}

namespace {

// --- readers of the rest of a line ----------------------------------------

void ReadControl(LineReader& r, Command& c)
{
    r.target(c);
    r.expectEnd();
}

// WINDOW.CONTROL, then everything after the one blank that follows it.
void ReadControlAndText(LineReader& r, Command& c)
{
    r.target(c);
    c.text = r.restAfterOneBlank();
}

void ReadNothingMore(LineReader& r, Command&) { r.expectEnd(); }

void ReadAnswer(LineReader& r, Command& c)
{
    const QString a = r.requiredWord(QStringLiteral("yes, no or file"));
    if (a != QLatin1String("yes") && a != QLatin1String("no"))
        r.fail(QStringLiteral("answer yes, no or file, not %1").arg(QuotedHead(a)));
    c.answer = a == QLatin1String("yes") ? AnswerYes : AnswerNo;
    if (!r.atEnd()) {
        c.count = r.whole(QStringLiteral("COUNT"));
        if (c.count < 1)
            r.fail(QStringLiteral("COUNT must be 1 or more, not %1").arg(c.count));
    }
    r.expectEnd();
}

void ReadAnswerFile(LineReader& r, Command& c)
{
    c.text = r.restAfterOneBlank();
    if (c.text.isEmpty())
        r.fail(QStringLiteral("answer file: missing FILE"));
}

void ReadTimed(LineReader& r, Command& c, bool atPeriod)
{
    const QString verb = atPeriod ? QStringLiteral("at-period") : QStringLiteral("at-step");
    c.atPeriod = atPeriod;
    c.n = r.whole(QStringLiteral("N"));
    if (!atPeriod && c.n < 1)
        r.fail(QStringLiteral("at-step counts steps from 1, not %1").arg(c.n));
    const QString inner = r.rest();
    if (inner.isEmpty())
        r.fail(QStringLiteral("%1 %2: missing the command to perform").arg(verb).arg(c.n));
    auto timed = std::make_shared<Command>(ParseCommand(inner, r.lineNo(), r.names()));
    if (timed->timed)
        r.fail(QStringLiteral("%1 cannot hold another timed command").arg(verb));
    c.timed = std::move(timed);
}

void ReadAtPeriod(LineReader& r, Command& c) { ReadTimed(r, c, true); }

void ReadAtStep(LineReader& r, Command& c) { ReadTimed(r, c, false); }

void ReadMouse(LineReader& r, Command& c)
{
    r.target(c);
    c.x = r.real(QStringLiteral("X"));
    c.y = r.real(QStringLiteral("Y"));
    r.expectEnd();
}

void ReadPrint(LineReader& r, Command& c)
{
    if (r.atEnd())
        r.fail(QStringLiteral("missing what to print"));
    ReadControl(r, c);
}

void ReadPrintState(LineReader& r, Command& c)
{
    try {
        c.quantity = ParseQuantityRef(r.rest());
    } catch (const QuantityError& e) {
        r.fail(QString::fromStdString(e.what()));
    }
}

void ReadPrintGeometry(LineReader& r, Command& c)
{
    r.target(c, true);
    r.expectEnd();
}

// A window alone: WINDOW, no control.
void ReadWindow(LineReader& r, Command& c)
{
    r.target(c, true);
    if (!c.control.isEmpty())
        r.fail(QStringLiteral("print title takes a window, not %1").arg(c.target()));
    r.expectEnd();
}

void ReadSave(LineReader& r, Command& c)
{
    ReadControlAndText(r, c);
    if (c.text.isEmpty())
        r.fail(QStringLiteral("save %1: missing FILE").arg(c.target()));
    // The kept image, or the picture drawn from its operations.
    static const char* const endings[] = {".bmp", ".png", ".svg", ".pdf"};
    if (std::none_of(std::begin(endings), std::end(endings), [&](const char* ending) {
            return c.text.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
        }))
        r.fail(QStringLiteral("save %1: FILE must end in .bmp, .png, .svg or .pdf").arg(c.target()));
}

void ReadExport(LineReader& r, Command& c)
{
    const QStringList& tables = r.names().tables;
    c.what = r.requiredWord(QStringLiteral("which table"));
    if (!tables.contains(c.what))
        r.fail(QStringLiteral("export %1: no such table (%2)").arg(QuotedHead(c.what), tables.join(QStringLiteral(", "))));
    c.text = r.restAfterOneBlank();
    if (c.text.isEmpty())
        r.fail(QStringLiteral("export %1: missing FILE").arg(c.what));
}

// open FILE, save setup FILE: everything after the one blank that follows.
void ReadFile(LineReader& r, Command& c)
{
    c.text = r.restAfterOneBlank();
    if (c.text.isEmpty())
        r.fail(QStringLiteral("missing FILE"));
}

void ReadExperimentName(LineReader& r, Command& c)
{
    c.text = r.requiredWord(QStringLiteral("NAME"));
    r.expectEnd();
}

void ReadExportSound(LineReader& r, Command& c)
{
    c.text = r.restAfterOneBlank();
    if (c.text.isEmpty())
        r.fail(QStringLiteral("export sound: missing FILE"));
}

// VX1|VX2|VX3|Q FROM TO N [M [FRONTS]]
void ReadSeries(LineReader& r, Command& c)
{
    const QString varied = r.requiredWord(QStringLiteral("VX1, VX2, VX3 or Q"));
    if (varied == QLatin1String("VX1"))
        c.series.varied = SweptQuantity::ReceiverSpeed;
    else if (varied == QLatin1String("VX2"))
        c.series.varied = SweptQuantity::SourceSpeed;
    else if (varied == QLatin1String("VX3"))
        c.series.varied = SweptQuantity::ReflectorSpeed;
    else if (varied == QLatin1String("Q"))
        c.series.varied = SweptQuantity::Angle;
    else
        r.fail(QStringLiteral("series of VX1, VX2, VX3 or Q, not %1").arg(varied));
    c.series.from = r.real(QStringLiteral("FROM"));
    c.series.to = r.real(QStringLiteral("TO"));
    c.series.points = r.whole(QStringLiteral("N"));
    c.series.lastPeriod = r.atEnd() ? DefaultLastPeriod : r.whole(QStringLiteral("M"));
    // «Фронты от излучения» as the dialog holds it: ticked unless 0.
    c.series.emissionFronts = true;
    if (!r.atEnd()) {
        const int fronts = r.whole(QStringLiteral("FRONTS"));
        if (fronts != 0 && fronts != 1)
            r.fail(QStringLiteral("FRONTS is 1 or 0, not %1").arg(fronts));
        c.series.emissionFronts = fronts == 1;
    }
    r.expectEnd();
}

// --- performers -------------------------------------------------------------

void Set(Runner& r, const Command& c) { SetControl(Find(r.program(), c), c); }

// A button, a check box, an option, or an entry of the window's menus.
void Click(Runner& r, const Command& c)
{
    if (QAction* entry = FindMenuEntry(r.program(), c))
        ClickMenuEntry(entry);
    else
        ClickControl(Find(r.program(), c), c);
}

void Answer(Runner& r, const Command& c) { r.dialogs().queueAnswers(c.answer, c.count); }

void AnswerFile(Runner& r, const Command& c) { r.dialogs().queueFile(c.text); }

void Timed(Runner& r, const Command& c) { r.addTimed(c); }

void Mouse(Runner& r, const Command& c)
{
    PictureBox& picture = Picture(Find(r.program(), c), c);
    if (picture.isEnabled())
        picture.pressAt(float(c.x), float(c.y));
}

void Print(Runner& r, const Command& c)
{
    r.print(QStringLiteral("%1 = %2").arg(c.target(), OneLine(ControlText(Find(r.program(), c), c))));
}

void PrintShown(Runner& r, const Command& c)
{
    r.print(QStringLiteral("%1 shown = %2").arg(c.target(), OneLine(ShownText(Find(r.program(), c), c))));
}

void PrintTitle(Runner& r, const Command& c)
{
    r.print(QStringLiteral("%1 title = %2").arg(c.window, OneLine(Find(r.program(), c)->windowTitle())));
}

void PrintTooltip(Runner& r, const Command& c)
{
    r.print(QStringLiteral("%1 tooltip = %2").arg(c.target(), OneLine(Find(r.program(), c)->toolTip())));
}

void PrintState(Runner& r, const Command& c)
{
    r.print(QStringLiteral("%1 = %2").arg(c.quantity.text(),
                                          OneLine(QuantityValueText(r.program().state(), c.quantity))));
}

// The last complete period of an echo run: the reflector's own ratio, the
// echo's and the beat, as `print state` writes numbers.
void PrintEcho(Runner& r, const Command&)
{
    const std::optional<EchoPeriod> e = LastEchoPeriod(r.program().state());
    if (!e) {
        r.print(QStringLiteral("echo: no complete period of an echo run"));
        return;
    }
    r.print(QStringLiteral("echo(%1): reflector %2, echo %3, beat %4 Hz")
                .arg(e->period)
                .arg(SeventeenDigitText(e->reflector.value()), SeventeenDigitText(e->echo.value()),
                     SeventeenDigitText(e->beat.value())));
}

// Each front in flight: its period, when and where it was sent, and its
// radius now, Vs·(t − Tn2(k)); in an echo run then each reflected front,
// sent when and where it was reflected. The numbers as print state writes
// them.
void PrintFronts(Runner& r, const Command&)
{
    const ExperimentState& s = r.program().state();
    if (s.Fronts.empty() && s.Echoes.empty())
        r.print(QStringLiteral("fronts = none"));
    for (const auto& [list, kind] : {std::pair{&s.Fronts, "front"}, std::pair{&s.Echoes, "echo front"}})
        for (const Front& f : list->fronts())
            r.print(QStringLiteral("%1 %2: emitted = %3, centre = %4 %5, radius = %6")
                        .arg(QLatin1String(kind))
                        .arg(f.period)
                        .arg(SeventeenDigitText(f.emitted.value()), SeventeenDigitText(f.centre.x.value()),
                             SeventeenDigitText(f.centre.y.value()),
                             SeventeenDigitText(f.radius(s.Tcur, s.Vs).value())));
}

// The cone of a source faster than the signal: its half-angle in degrees
// and when it passes the receiver, or that there is none.
void PrintCone(Runner& r, const Command&)
{
    const ExperimentState& s = r.program().state();
    const std::optional<Real> angle = ConeHalfAngle(s);
    if (!angle) {
        r.print(QStringLiteral("cone = none"));
        return;
    }
    r.print(QStringLiteral("cone half-angle = %1").arg(SeventeenDigitText(angle->value())));
    const std::optional<Real> passes = ConePassage(s);
    r.print(QStringLiteral("cone passes the receiver = %1")
                .arg(passes ? SeventeenDigitText(passes->value()) : QStringLiteral("never")));
}

void PrintReport(Runner& r, const Command&)
{
    for (const QString& line : ReportLines(r.program().report().prints()))
        r.print(line);
}

void PrintWindows(Runner& r, const Command&)
{
    for (const QString& name : Program::WindowNames())
        if (ProgramWindow* w = r.program().window(name))
            r.print(w->isVisible() ? name : name + QStringLiteral(" (hidden)"));
}

void PrintGeometry(Runner& r, const Command& c)
{
    const QRect g = Find(r.program(), c)->geometry();
    r.print(QStringLiteral("%1 geometry = %2 %3 %4 %5")
                .arg(c.target())
                .arg(g.x())
                .arg(g.y())
                .arg(g.width())
                .arg(g.height()));
}

ScriptError CannotWrite(const Command& c, const Written& written)
{
    return ScriptError(c.line, QStringLiteral("cannot write %1: %2").arg(QuotedHead(c.text, 2 * QuotedHeadLength), written.fault));
}

// The scenario names the file: a link standing there is refused, as for the
// names the program forms itself.
void Save(Runner& r, const Command& c)
{
    ImageSurface& surface = Picture(Find(r.program(), c), c).surface();
    if (const Written written = WritePictureFile(surface, c.text, LinkRule::Refuse); !written)
        throw CannotWrite(c, written);
}

void Export(Runner& r, const Command& c)
{
    const QString text = r.program().table(c.what);
    if (text.isEmpty())
        throw ScriptError(c.line, QStringLiteral("export %1: no such table yet").arg(c.what));
    if (const Written written = WriteTableFile(c.text, text, LinkRule::Refuse); !written)
        throw CannotWrite(c, written);
}

// As «Открыть постановку…» with FILE chosen: a refusal is the program's
// message, not a fault of the scenario.
void Open(Runner& r, const Command& c) { r.program().setups().open(c.text); }

// A ready experiment by the name of its file in the program's experiments.
void OpenExperiment(Runner& r, const Command& c)
{
    const QString path = ReadyExperimentFile(c.text);
    if (path.isEmpty())
        throw ScriptError(c.line, QStringLiteral("no ready experiment %1 in %2").arg(QuotedHead(c.text), ExperimentsFolder()));
    r.program().setups().open(path);
}

// As `save` and `export`: a link standing at FILE is refused.
void SaveSetup(Runner& r, const Command& c)
{
    if (const Written written = r.program().setups().write(c.text, LinkRule::Refuse); !written)
        throw CannotWrite(c, written);
}

// The sound, each conventional period lasting what the report window's box
// says (1 s while that window does not exist).
void ExportSound(Runner& r, const Command& c)
{
    double seconds = 1;
    if (const Form4* report = r.program().window<Form4>()) {
        try {
            seconds = report->soundPeriod();
        } catch (const InputError&) {
            throw ScriptError(c.line, QStringLiteral("export sound: Form4.txtSoundPeriod holds no duration of %1 to %2 s")
                                          .arg(ShortestSoundPeriod)
                                          .arg(LongestSoundPeriod));
        }
    }
    const SoundFile file = r.program().form1().soundFile(seconds);
    if (!file.refusal.isEmpty())
        throw ScriptError(c.line, QStringLiteral("export sound: %1").arg(file.refusal));
    if (const Written written = WriteFileBytes(c.text, file.wav, LinkRule::Refuse); !written)
        throw CannotWrite(c, written);
}

// A user's series: the plan typed into «Серия опытов» and «Провести серию»
// pressed, which does nothing during a run.
void RunSeries(Runner& r, const Command& c)
{
    SeriesDialog& dialog = r.program().form1().seriesDialog();
    dialog.fill(c.series);
    dialog.cmdRun->click();
}

// --- what a command read holds, on one line ---------------------------------

QString Words(const Command& c) { return QString::fromLatin1(c.verb->words); }

QString InBrackets(const QString& text) { return QStringLiteral(" [") + text + QLatin1Char(']'); }

QString DescribeVerb(const Command& c) { return Words(c); }

QString DescribeTarget(const Command& c) { return Words(c) + QLatin1Char(' ') + c.target(); }

QString DescribeTargetAndText(const Command& c) { return DescribeTarget(c) + InBrackets(c.text); }

QString DescribeFile(const Command& c) { return Words(c) + InBrackets(c.text); }

QString DescribeName(const Command& c) { return Words(c) + QLatin1Char(' ') + c.text; }

QString DescribeAnswer(const Command& c)
{
    return Words(c) + (c.answer == AnswerYes ? QStringLiteral(" yes ") : QStringLiteral(" no ")) +
           QString::number(c.count);
}

QString DescribeTimed(const Command& c)
{
    return Words(c) + QLatin1Char(' ') + QString::number(c.n) + QStringLiteral(": ") + c.timed->verb->describe(*c.timed);
}

QString DescribeMouse(const Command& c)
{
    return DescribeTarget(c) + QLatin1Char(' ') + ShortestRoundTripText(c.x) + QLatin1Char(' ') +
           ShortestRoundTripText(c.y);
}

QString DescribeQuantity(const Command& c) { return Words(c) + QLatin1Char(' ') + c.quantity.text(); }

QString DescribeExport(const Command& c) { return Words(c) + QLatin1Char(' ') + c.what + InBrackets(c.text); }

QString DescribeSeries(const Command& c)
{
    const SeriesPlan& p = c.series;
    return Words(c) + QLatin1Char(' ') + QString::number(int(p.varied)) + QLatin1Char(' ') +
           ShortestRoundTripText(p.from) + QLatin1Char(' ') + ShortestRoundTripText(p.to) + QLatin1Char(' ') +
           QString::number(p.points) + QLatin1Char(' ') + QString::number(p.lastPeriod) + QLatin1Char(' ') +
           QString::number(int(p.emissionFronts));
}

// --- the verbs ----------------------------------------------------------------

constexpr VerbRow Verbs[] = {
    {"set", ReadControlAndText, Set, DescribeTargetAndText, Before::Nothing},
    {"click", ReadControl, Click, DescribeTarget, Before::CountingSteps},
    {"answer", ReadAnswer, Answer, DescribeAnswer, Before::Nothing},
    {"answer file", ReadAnswerFile, AnswerFile, DescribeFile, Before::Nothing},
    {"at-period", ReadAtPeriod, Timed, DescribeTimed, Before::Nothing},
    {"at-step", ReadAtStep, Timed, DescribeTimed, Before::Nothing},
    {"mouse", ReadMouse, Mouse, DescribeMouse, Before::Nothing},
    {"print", ReadPrint, Print, DescribeTarget, Before::ShowingTheScreen},
    {"print shown", ReadControl, PrintShown, DescribeTarget, Before::ShowingTheScreen},
    {"print state", ReadPrintState, PrintState, DescribeQuantity, Before::ShowingTheScreen},
    {"print report", ReadNothingMore, PrintReport, DescribeVerb, Before::ShowingTheScreen},
    {"print echo", ReadNothingMore, PrintEcho, DescribeVerb, Before::ShowingTheScreen},
    {"print fronts", ReadNothingMore, PrintFronts, DescribeVerb, Before::ShowingTheScreen},
    {"print cone", ReadNothingMore, PrintCone, DescribeVerb, Before::ShowingTheScreen},
    {"print windows", ReadNothingMore, PrintWindows, DescribeVerb, Before::ShowingTheScreen},
    {"print geometry", ReadPrintGeometry, PrintGeometry, DescribeTarget, Before::ShowingTheScreen},
    {"print title", ReadWindow, PrintTitle, DescribeTarget, Before::ShowingTheScreen},
    {"print tooltip", ReadControl, PrintTooltip, DescribeTarget, Before::ShowingTheScreen},
    {"save", ReadSave, Save, DescribeTargetAndText, Before::ShowingTheScreen},
    {"export", ReadExport, Export, DescribeExport, Before::ShowingTheScreen},
    {"open", ReadFile, Open, DescribeFile, Before::Nothing},
    {"open experiment", ReadExperimentName, OpenExperiment, DescribeName, Before::Nothing},
    {"save setup", ReadFile, SaveSetup, DescribeFile, Before::ShowingTheScreen},
    {"export sound", ReadExportSound, ExportSound, DescribeFile, Before::ShowingTheScreen},
    // Its runs are a click's: at-step counts from here, and during a series
    // the timed commands have their turn after each point.
    {"series", ReadSeries, RunSeries, DescribeSeries, Before::CountingSteps},
};

}  // namespace

std::span<const VerbRow> VerbTable() { return Verbs; }

const VerbRow& ReadVerb(LineReader& r)
{
    // Each row's words, split once: a long scenario reads a verb per line.
    static const std::vector<QStringList> rowWords = [] {
        std::vector<QStringList> words;
        for (const VerbRow& row : Verbs)
            words.push_back(QString::fromLatin1(row.words).split(QLatin1Char(' ')));
        return words;
    }();
    // The line's first words, each with the reader standing after it.
    std::vector<std::pair<QString, LineReader>> lineWords;
    LineReader probe = r;
    const qsizetype mostWords =
        std::max_element(rowWords.begin(), rowWords.end(), [](const QStringList& a, const QStringList& b) {
            return a.size() < b.size();
        })->size();
    for (qsizetype i = 0; i < mostWords; ++i) {
        QString w = probe.word();
        lineWords.emplace_back(std::move(w), probe);
    }

    const VerbRow* found = nullptr;
    qsizetype foundWords = 0;
    for (std::size_t row = 0; row < rowWords.size(); ++row) {
        const QStringList& words = rowWords[row];
        bool starts = true;
        for (qsizetype i = 0; i < words.size() && starts; ++i)
            starts = lineWords[std::size_t(i)].first == words[i];
        if (starts && words.size() > foundWords) {
            found = &Verbs[row];
            foundWords = words.size();
        }
    }
    if (!found)
        r.fail(QStringLiteral("unknown command %1").arg(QuotedHead(lineWords.front().first)));
    r = lineWords[std::size_t(foundWords - 1)].second;
    return *found;
}

}  // namespace vexlo::script
