// The verbs of a scenario: for each, how its line is read and how it is
// performed, and below them the table of all, one row a verb.

#include "ScriptVerbs.h"

#include "LineReader.h"
#include "ScriptControls.h"
#include "ScriptRunner.h"

#include "core/Answer.h"
#include "surfaces/PictureBox.h"
#include "windows/Dialogs.h"
#include "windows/Program.h"
#include "windows/ProgramWindow.h"
#include "windows/TextFile.h"

#include <algorithm>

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
        r.fail(QStringLiteral("answer yes, no or file, not %1").arg(a));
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

void ReadSave(LineReader& r, Command& c)
{
    ReadControlAndText(r, c);
    if (c.text.isEmpty())
        r.fail(QStringLiteral("save %1: missing FILE").arg(c.target()));
    if (!c.text.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) &&
        !c.text.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        r.fail(QStringLiteral("save %1: FILE must end in .bmp or .png").arg(c.target()));
}

void ReadExport(LineReader& r, Command& c)
{
    const QStringList& tables = r.names().tables;
    c.what = r.requiredWord(QStringLiteral("which table"));
    if (!tables.contains(c.what))
        r.fail(QStringLiteral("export %1: no such table (%2)").arg(c.what, tables.join(QStringLiteral(", "))));
    c.text = r.restAfterOneBlank();
    if (c.text.isEmpty())
        r.fail(QStringLiteral("export %1: missing FILE").arg(c.what));
}

// --- performers -------------------------------------------------------------

void Set(Runner& r, const Command& c) { SetControl(Find(r.program(), c), c); }

void Click(Runner& r, const Command& c) { ClickControl(Find(r.program(), c), c); }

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

void PrintState(Runner& r, const Command& c)
{
    r.print(QStringLiteral("%1 = %2").arg(c.quantity.text(),
                                          OneLine(QuantityValueText(r.program().state(), c.quantity))));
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

void Save(Runner& r, const Command& c)
{
    if (!Picture(Find(r.program(), c), c).surface().save(c.text))
        throw ScriptError(c.line, QStringLiteral("cannot write %1").arg(c.text));
}

void Export(Runner& r, const Command& c)
{
    const QString text = r.program().table(c.what);
    if (text.isEmpty())
        throw ScriptError(c.line, QStringLiteral("export %1: no such table yet").arg(c.what));
    if (!WriteTableFile(c.text, text))
        throw ScriptError(c.line, QStringLiteral("cannot write %1").arg(c.text));
}

// --- the verbs ----------------------------------------------------------------

constexpr VerbRow Verbs[] = {
    {"set", ReadControlAndText, Set, Before::Nothing},
    {"click", ReadControl, Click, Before::CountingSteps},
    {"answer", ReadAnswer, Answer, Before::Nothing},
    {"answer file", ReadAnswerFile, AnswerFile, Before::Nothing},
    {"at-period", ReadAtPeriod, Timed, Before::Nothing},
    {"at-step", ReadAtStep, Timed, Before::Nothing},
    {"mouse", ReadMouse, Mouse, Before::Nothing},
    {"print", ReadPrint, Print, Before::ShowingTheScreen},
    {"print state", ReadPrintState, PrintState, Before::ShowingTheScreen},
    {"print report", ReadNothingMore, PrintReport, Before::ShowingTheScreen},
    {"print windows", ReadNothingMore, PrintWindows, Before::ShowingTheScreen},
    {"print geometry", ReadPrintGeometry, PrintGeometry, Before::ShowingTheScreen},
    {"save", ReadSave, Save, Before::ShowingTheScreen},
    {"export", ReadExport, Export, Before::ShowingTheScreen},
};

}  // namespace

const VerbRow& ReadVerb(LineReader& r)
{
    const VerbRow* found = nullptr;
    qsizetype foundWords = 0;
    LineReader after = r;
    for (const VerbRow& row : Verbs) {
        const QStringList words = QString::fromLatin1(row.words).split(QLatin1Char(' '));
        LineReader probe = r;
        const bool starts = std::all_of(words.begin(), words.end(), [&](const QString& w) { return probe.word() == w; });
        if (starts && words.size() > foundWords) {
            found = &row;
            foundWords = words.size();
            after = probe;
        }
    }
    if (!found) {
        LineReader probe = r;
        r.fail(QStringLiteral("unknown command %1").arg(probe.word()));
    }
    r = after;
    return *found;
}

}  // namespace vexlo::script
