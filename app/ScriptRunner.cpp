#include "ScriptRunner.h"

#include "surfaces/PictureBox.h"
#include "windows/Dialogs.h"
#include "windows/EventYield.h"
#include "windows/Program.h"
#include "windows/ProgramWindow.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>

namespace vexlo::script {

ScriptError::ScriptError(int line, const QString& message)
    : std::runtime_error(message.toStdString()), line_(line), message_(message)
{
}

QString Command::target() const { return control.isEmpty() ? window : window + QLatin1Char('.') + control; }

QString OneLine(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\\n"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\n"));
}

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

}  // namespace

Command ParseCommand(const QString& line, int lineNo)
{
    LineReader r(line, lineNo);
    Command c;
    c.line = lineNo;
    const QString verb = r.word();
    if (verb == QLatin1String("set")) {
        c.verb = Verb::Set;
        r.target(c);
        c.text = r.restAfterOneBlank();
    } else if (verb == QLatin1String("click")) {
        c.verb = Verb::Click;
        r.target(c);
        r.expectEnd();
    } else if (verb == QLatin1String("answer")) {
        c.verb = Verb::Answer;
        const QString a = r.requiredWord(QStringLiteral("yes or no"));
        if (a != QLatin1String("yes") && a != QLatin1String("no"))
            r.fail(QStringLiteral("answer yes or no, not %1").arg(a));
        c.answer = a == QLatin1String("yes") ? Dialogs::Yes : Dialogs::No;
        if (!r.atEnd()) {
            c.count = r.whole(QStringLiteral("COUNT"));
            if (c.count < 1)
                r.fail(QStringLiteral("COUNT must be 1 or more, not %1").arg(c.count));
        }
        r.expectEnd();
    } else if (verb == QLatin1String("at-period") || verb == QLatin1String("at-step")) {
        c.verb = verb == QLatin1String("at-period") ? Verb::AtPeriod : Verb::AtStep;
        c.n = r.whole(QStringLiteral("N"));
        if (c.verb == Verb::AtStep && c.n < 1)
            r.fail(QStringLiteral("at-step counts steps from 1, not %1").arg(c.n));
        const QString inner = r.rest();
        if (inner.isEmpty())
            r.fail(QStringLiteral("%1 %2: missing the command to perform").arg(verb).arg(c.n));
        auto timed = std::make_shared<Command>(ParseCommand(inner, lineNo));
        if (timed->verb == Verb::AtPeriod || timed->verb == Verb::AtStep)
            r.fail(QStringLiteral("%1 cannot hold another timed command").arg(verb));
        c.timed = std::move(timed);
    } else if (verb == QLatin1String("mouse")) {
        c.verb = Verb::Mouse;
        r.target(c);
        c.x = r.real(QStringLiteral("X"));
        c.y = r.real(QStringLiteral("Y"));
        r.expectEnd();
    } else if (verb == QLatin1String("print")) {
        ParsePrint(r, c);
    } else if (verb == QLatin1String("save")) {
        c.verb = Verb::Save;
        r.target(c);
        c.text = r.restAfterOneBlank();
        if (c.text.isEmpty())
            r.fail(QStringLiteral("save %1: missing FILE").arg(c.target()));
        if (!c.text.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) &&
            !c.text.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            r.fail(QStringLiteral("save %1: FILE must end in .bmp or .png").arg(c.target()));
    } else {
        r.fail(QStringLiteral("unknown command %1").arg(verb));
    }
    return c;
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

// --- performing -----------------------------------------------------------

namespace {

template <class T>
T* As(QWidget* w)
{
    return qobject_cast<T*>(w);
}

}  // namespace

Runner::Runner(Program& program, RecordedDialogs& dialogs, Output out)
    : program_(program), dialogs_(dialogs), out_(std::move(out))
{
    dialogs_.setListener([this](const RecordedDialogs::Entry& e) { out_(RecordedDialogs::describe(e)); });
    SetYieldHook([this] { onYield(); });
}

Runner::~Runner()
{
    SetYieldHook({});
    dialogs_.setListener({});
}

void Runner::run(const std::vector<Command>& commands)
{
    for (const Command& c : commands)
        performTopLevel(c);
    if (pendingError_)
        throw *std::exchange(pendingError_, std::nullopt);
}

void Runner::performTopLevel(const Command& c)
{
    if (pendingError_)
        throw *std::exchange(pendingError_, std::nullopt);
    if (c.verb == Verb::Click)
        yieldsSinceClick_ = 0;
    perform(c);
    if (pendingError_)
        throw *std::exchange(pendingError_, std::nullopt);
    // As between two actions of a user: what a handler posted is handled.
    QCoreApplication::processEvents();
}

std::vector<const Command*> Runner::waiting() const
{
    std::vector<const Command*> out;
    for (const Timed& t : timed_)
        if (!t.fired)
            out.push_back(t.at.get());
    return out;
}

bool Runner::due(const Command& at) const
{
    if (at.verb == Verb::AtPeriod)
        return program_.state().PeriodNo >= at.n;
    return yieldsSinceClick_ >= at.n;
}

// Runs inside the stepping loop's yield, where a user's click lands during a
// run. A timed click may start a nested run whose yields come back here, so
// each command is marked done before it is performed and the list is looked
// through again after every one.
void Runner::onYield()
{
    ++yieldsSinceClick_;
    if (pendingError_) {
        program_.state().StopFlag = 1;
        return;
    }
    for (std::size_t i = 0; i < timed_.size(); ++i) {
        if (timed_[i].fired || !due(*timed_[i].at))
            continue;
        timed_[i].fired = true;
        const std::shared_ptr<const Command> at = timed_[i].at;
        program_.flushDisplay();
        try {
            perform(*at->timed);
        } catch (const ScriptError& e) {
            // Stop the run as "Остановить" does; the fault is raised when the
            // click that started the run returns.
            pendingError_ = e;
            program_.state().StopFlag = 1;
            return;
        }
        i = std::size_t(-1);
    }
}

namespace {

QWidget* Find(Program& program, const Command& c)
{
    ProgramWindow* w = program.window(c.window);
    if (!w)
        throw ScriptError(c.line, QStringLiteral("%1 is not open").arg(c.window));
    if (c.control.isEmpty())
        return w;
    auto* control = w->findChild<QWidget*>(c.control);
    if (!control)
        throw ScriptError(c.line, QStringLiteral("no control %1 in %2").arg(c.control, c.window));
    return control;
}

QString Geometry(const QRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

void Runner::perform(const Command& c)
{
    switch (c.verb) {
    case Verb::Set: set(c); break;
    case Verb::Click: click(c); break;
    case Verb::Answer: dialogs_.queueAnswers(c.answer, c.count); break;
    case Verb::AtPeriod:
    case Verb::AtStep: timed_.push_back({std::make_shared<Command>(c), false}); break;
    case Verb::Mouse: mouse(c); break;
    case Verb::Print: print(c); break;
    case Verb::PrintState: printState(c); break;
    case Verb::PrintReport: printReport(); break;
    case Verb::PrintWindows: printWindows(); break;
    case Verb::PrintGeometry: printGeometry(c); break;
    case Verb::Save: save(c); break;
    }
}

// Typing into a box: no handler runs. A box that a user could not type into
// (disabled or read-only) keeps its text. A scroll bar moves, running its
// change handler as a user's move does.
void Runner::set(const Command& c)
{
    QWidget* w = Find(program_, c);
    if (auto* slider = As<QAbstractSlider>(w)) {
        bool ok = false;
        const int value = c.text.trimmed().toInt(&ok);
        if (!ok)
            throw ScriptError(c.line, QStringLiteral("%1 takes a whole number, not %2").arg(c.target(), c.text));
        if (slider->isEnabled())
            slider->setValue(value);
        return;
    }
    auto* box = As<QLineEdit>(w);
    auto* plain = As<QPlainTextEdit>(w);
    auto* rich = As<QTextEdit>(w);
    if (!box && !plain && !rich)
        throw ScriptError(c.line, QStringLiteral("%1 is not a text box").arg(c.target()));
    if (!w->isEnabled())
        return;
    if (box && !box->isReadOnly())
        box->setText(c.text);
    else if (plain && !plain->isReadOnly())
        plain->setPlainText(c.text);
    else if (rich && !rich->isReadOnly())
        rich->setPlainText(c.text);
}

// QAbstractButton::click() does nothing on a disabled control, as for a user.
void Runner::click(const Command& c)
{
    auto* button = As<QAbstractButton>(Find(program_, c));
    if (!button)
        throw ScriptError(c.line, QStringLiteral("%1 is not a button, check box or option button").arg(c.target()));
    button->click();
}

void Runner::mouse(const Command& c)
{
    auto* picture = As<PictureBox>(Find(program_, c));
    if (!picture)
        throw ScriptError(c.line, QStringLiteral("%1 is not a picture").arg(c.target()));
    if (picture->isEnabled())
        picture->pressAt(float(c.x), float(c.y));
}

void Runner::print(const Command& c)
{
    program_.flushDisplay();
    QWidget* w = Find(program_, c);
    QString text;
    if (auto* box = As<QLineEdit>(w))
        text = box->text();
    else if (auto* check = As<QCheckBox>(w))
        text = QString::number(check->checkState() == Qt::Checked            ? 1
                               : check->checkState() == Qt::PartiallyChecked ? 2
                                                                             : 0);
    else if (auto* option = As<QRadioButton>(w))
        text = QString::number(option->isChecked() ? 1 : 0);
    else if (auto* button = As<QAbstractButton>(w))
        text = button->text();
    else if (auto* label = As<QLabel>(w))
        text = label->text();
    else if (auto* frame = As<QGroupBox>(w))
        text = frame->title();
    else if (auto* plain = As<QPlainTextEdit>(w))
        text = plain->toPlainText();
    else if (auto* rich = As<QTextEdit>(w))
        text = rich->toPlainText();
    else if (auto* slider = As<QAbstractSlider>(w))
        text = QString::number(slider->value());
    else
        throw ScriptError(c.line, QStringLiteral("%1 has no text to print").arg(c.target()));
    out_(QStringLiteral("%1 = %2").arg(c.target(), OneLine(text)));
}

void Runner::printState(const Command& c)
{
    program_.flushDisplay();
    out_(QStringLiteral("%1 = %2").arg(c.quantity.text(), OneLine(QuantityValueText(program_.state(), c.quantity))));
}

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

void Runner::printReport()
{
    program_.flushDisplay();
    for (const QString& line : ReportLines(program_.reportPrints()))
        out_(line);
}

void Runner::printWindows()
{
    program_.flushDisplay();
    for (const QString& name : Program::WindowNames())
        if (ProgramWindow* w = program_.window(name))
            out_(w->isVisible() ? name : name + QStringLiteral(" (hidden)"));
}

void Runner::printGeometry(const Command& c)
{
    program_.flushDisplay();
    QWidget* w = Find(program_, c);
    out_(QStringLiteral("%1 geometry = %2").arg(c.target(), Geometry(w->geometry())));
}

void Runner::save(const Command& c)
{
    program_.flushDisplay();
    auto* picture = As<PictureBox>(Find(program_, c));
    if (!picture)
        throw ScriptError(c.line, QStringLiteral("%1 is not a picture").arg(c.target()));
    if (!picture->surface().save(c.text))
        throw ScriptError(c.line, QStringLiteral("cannot write %1").arg(c.text));
}

}  // namespace vexlo::script
