#include "ScriptCommand.h"

#include "core/Answer.h"
#include "windows/Program.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vexlo::script {

ScriptError::ScriptError(int line, const QString& message)
    : std::runtime_error(message.toStdString()), line_(line), message_(message)
{
}

QString Command::target() const { return control.isEmpty() ? window : window + QLatin1Char('.') + control; }

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Walks along one line of a scenario, word by word.
class LineReader {
public:
    LineReader(const QString& line, int lineNo) : line_(&line), lineNo_(lineNo) {}

    [[noreturn]] void fail(const QString& message) const { throw ScriptError(lineNo_, message); }

    void skipBlanks()
    {
        while (pos_ < line_->size() && IsBlank((*line_)[pos_]))
            ++pos_;
    }

    bool atEnd()
    {
        skipBlanks();
        return pos_ >= line_->size();
    }

    // The next word; empty at the end of the line.
    QString word()
    {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < line_->size() && !IsBlank((*line_)[pos_]))
            ++pos_;
        return line_->mid(start, pos_ - start);
    }

    QString requiredWord(const QString& what)
    {
        const QString w = word();
        if (w.isEmpty())
            fail(QStringLiteral("missing %1").arg(what));
        return w;
    }

    // Everything after the one blank that follows the word just read.
    QString restAfterOneBlank()
    {
        if (pos_ < line_->size() && IsBlank((*line_)[pos_]))
            ++pos_;
        return line_->mid(pos_);
    }

    // The rest of the line from its next non-blank.
    QString rest()
    {
        skipBlanks();
        return line_->mid(pos_);
    }

    void expectEnd()
    {
        if (!atEnd())
            fail(QStringLiteral("unexpected text: %1").arg(line_->mid(pos_)));
    }

    int whole(const QString& what)
    {
        const QString w = requiredWord(what);
        static const QRegularExpression digits(QStringLiteral(R"(^[+-]?\d+$)"));
        bool ok = false;
        const int v = digits.match(w).hasMatch() ? w.toInt(&ok) : 0;
        if (!ok)
            fail(QStringLiteral("bad number for %1: %2 (a whole number)").arg(what, w));
        return v;
    }

    // A number written with a decimal point, whatever the locale.
    double real(const QString& what)
    {
        const QString w = requiredWord(what);
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double v = c.toDouble(w, &ok);
        if (!ok || !std::isfinite(v))
            fail(QStringLiteral("bad number for %1: %2").arg(what, w));
        return v;
    }

    // WINDOW.CONTROL, or WINDOW alone when `windowAlone`.
    void target(Command& c, bool windowAlone = false)
    {
        const QString t =
            requiredWord(windowAlone ? QStringLiteral("WINDOW or WINDOW.CONTROL") : QStringLiteral("WINDOW.CONTROL"));
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        c.window = dot < 0 ? t : t.left(dot);
        c.control = dot < 0 ? QString() : t.mid(dot + 1);
        if (!Program::WindowNames().contains(c.window))
            fail(QStringLiteral("unknown window %1 (Form1..Form5)").arg(c.window));
        static const QRegularExpression name(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*$)"));
        if (dot < 0 && !windowAlone)
            fail(QStringLiteral("%1: which control? (WINDOW.CONTROL)").arg(t));
        if (dot >= 0 && !name.match(c.control).hasMatch())
            fail(QStringLiteral("bad control name: %1").arg(t));
    }

private:
    const QString* line_;
    int lineNo_;
    qsizetype pos_ = 0;
};

// --- one reader per verb ---------------------------------------------------

void ParseSet(LineReader& r, Command& c)
{
    r.target(c);
    c.text = r.restAfterOneBlank();
}

void ParseClick(LineReader& r, Command& c)
{
    r.target(c);
    r.expectEnd();
}

void ParseAnswer(LineReader& r, Command& c)
{
    const QString a = r.requiredWord(QStringLiteral("yes, no or file"));
    if (a == QLatin1String("file")) {
        c.verb = Verb::AnswerFile;
        c.text = r.restAfterOneBlank();
        if (c.text.isEmpty())
            r.fail(QStringLiteral("answer file: missing FILE"));
        return;
    }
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

void ParseTimed(LineReader& r, Command& c)
{
    const QString verb = c.verb == Verb::AtPeriod ? QStringLiteral("at-period") : QStringLiteral("at-step");
    c.n = r.whole(QStringLiteral("N"));
    if (c.verb == Verb::AtStep && c.n < 1)
        r.fail(QStringLiteral("at-step counts steps from 1, not %1").arg(c.n));
    const QString inner = r.rest();
    if (inner.isEmpty())
        r.fail(QStringLiteral("%1 %2: missing the command to perform").arg(verb).arg(c.n));
    auto timed = std::make_shared<Command>(ParseCommand(inner, c.line));
    if (timed->verb == Verb::AtPeriod || timed->verb == Verb::AtStep)
        r.fail(QStringLiteral("%1 cannot hold another timed command").arg(verb));
    c.timed = std::move(timed);
}

void ParseMouse(LineReader& r, Command& c)
{
    r.target(c);
    c.x = r.real(QStringLiteral("X"));
    c.y = r.real(QStringLiteral("Y"));
    r.expectEnd();
}

void ParsePrint(LineReader& r, Command& c)
{
    LineReader peek = r;
    const QString what = peek.requiredWord(QStringLiteral("what to print"));
    if (what == QLatin1String("state")) {
        r = peek;
        c.verb = Verb::PrintState;
        try {
            c.quantity = ParseQuantityRef(r.rest());
        } catch (const QuantityError& e) {
            r.fail(QString::fromStdString(e.what()));
        }
        return;
    }
    if (what == QLatin1String("report") || what == QLatin1String("windows")) {
        r = peek;
        c.verb = what == QLatin1String("report") ? Verb::PrintReport : Verb::PrintWindows;
    } else if (what == QLatin1String("geometry")) {
        r = peek;
        c.verb = Verb::PrintGeometry;
        r.target(c, true);
    } else {
        c.verb = Verb::Print;
        r.target(c);
    }
    r.expectEnd();
}

// The pictures a scenario saves: the kept image, or drawn from its operations.
const char* const PictureEndings[] = {".bmp", ".png", ".svg", ".pdf"};

void ParseSave(LineReader& r, Command& c)
{
    r.target(c);
    c.text = r.restAfterOneBlank();
    if (c.text.isEmpty())
        r.fail(QStringLiteral("save %1: missing FILE").arg(c.target()));
    const bool known = std::any_of(std::begin(PictureEndings), std::end(PictureEndings), [&](const char* ending) {
        return c.text.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
    });
    if (!known)
        r.fail(QStringLiteral("save %1: FILE must end in .bmp, .png, .svg or .pdf").arg(c.target()));
}

void ParseExport(LineReader& r, Command& c)
{
    c.what = r.requiredWord(QStringLiteral("which table"));
    if (!ExportedTables().contains(c.what))
        r.fail(QStringLiteral("export %1: no such table (%2)").arg(c.what, ExportedTables().join(QStringLiteral(", "))));
    c.text = r.restAfterOneBlank();
    if (c.text.isEmpty())
        r.fail(QStringLiteral("export %1: missing FILE").arg(c.what));
}

// The verbs of a scenario: the word that starts a line, and how the rest of
// the line is read.
struct VerbRow {
    const char* word;
    Verb verb;
    void (*parse)(LineReader&, Command&);
};

const VerbRow Verbs[] = {
    {"set", Verb::Set, ParseSet},
    {"click", Verb::Click, ParseClick},
    {"answer", Verb::Answer, ParseAnswer},
    {"at-period", Verb::AtPeriod, ParseTimed},
    {"at-step", Verb::AtStep, ParseTimed},
    {"mouse", Verb::Mouse, ParseMouse},
    {"print", Verb::Print, ParsePrint},  // print, print state, report, windows, geometry
    {"save", Verb::Save, ParseSave},
    {"export", Verb::Export, ParseExport},
};

}  // namespace

Command ParseCommand(const QString& line, int lineNo)
{
    LineReader r(line, lineNo);
    Command c;
    c.line = lineNo;
    const QString word = r.word();
    for (const VerbRow& row : Verbs) {
        if (word == QLatin1String(row.word)) {
            c.verb = row.verb;
            row.parse(r, c);
            return c;
        }
    }
    r.fail(QStringLiteral("unknown command %1").arg(word));
}

Script ParseScript(const QString& text)
{
    Script script;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines[0].startsWith(QChar(0xFEFF)))
        lines[0].remove(0, 1);
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (i == 0 && line.startsWith(QLatin1String("#!"))) {
            script.options = line.mid(2).split(QRegularExpression(QStringLiteral("[ \t]+")), Qt::SkipEmptyParts);
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        script.commands.push_back(ParseCommand(line, i + 1));
    }
    return script;
}

}  // namespace vexlo::script
