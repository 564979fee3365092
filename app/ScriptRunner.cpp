#include "ScriptRunner.h"

#include "surfaces/PictureBox.h"
#include "surfaces/PictureFile.h"
#include "windows/Dialogs.h"
#include "windows/EventYield.h"
#include "windows/Program.h"
#include "windows/ProgramWindow.h"
#include "windows/TextFile.h"
#include "windows/Form1.h"
#include "windows/Form5.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>


namespace vexlo::script {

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

const Runner::Performer& Runner::PerformerOf(Verb verb)
{
    static const std::pair<Verb, Performer> table[] = {
        {Verb::Set, {&Runner::set, false}},
        {Verb::Click, {&Runner::click, false}},
        {Verb::Answer, {&Runner::answer, false}},
        {Verb::AnswerFile, {&Runner::answerFile, false}},
        {Verb::AtPeriod, {&Runner::registerTimed, false}},
        {Verb::AtStep, {&Runner::registerTimed, false}},
        {Verb::Mouse, {&Runner::mouse, false}},
        {Verb::Print, {&Runner::print, true}},
        {Verb::PrintState, {&Runner::printState, true}},
        {Verb::PrintReport, {&Runner::printReport, true}},
        {Verb::PrintWindows, {&Runner::printWindows, true}},
        {Verb::PrintGeometry, {&Runner::printGeometry, true}},
        {Verb::Save, {&Runner::save, true}},
        {Verb::Export, {&Runner::exportTable, true}},
    };
    for (const auto& [v, performer] : table)
        if (v == verb)
            return performer;
    throw std::logic_error("a verb without a performer");
}

void Runner::perform(const Command& c)
{
    const Performer& performer = PerformerOf(c.verb);
    if (performer.readsScreen)
        program_.flushDisplay();
    (this->*performer.perform)(c);
}

void Runner::answer(const Command& c) { dialogs_.queueAnswers(c.answer, c.count); }

void Runner::answerFile(const Command& c) { dialogs_.queueFile(c.text); }

void Runner::registerTimed(const Command& c) { timed_.push_back({std::make_shared<Command>(c), false}); }

// Typing into a box: no handler runs. A box that a user could not type into
// (disabled or read-only) keeps its text. A scroll bar moves, running its
// change handler as a user's move does; a list chooses the item of that text,
// as a user's choice does.
void Runner::set(const Command& c)
{
    QWidget* w = Find(program_, c);
    if (auto* list = As<QComboBox>(w)) {
        const int index = list->findText(c.text, Qt::MatchExactly);
        if (index < 0) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            throw ScriptError(c.line, QStringLiteral("%1 offers %2, not %3")
                                          .arg(c.target(), items.join(QStringLiteral(", ")), c.text));
        }
        if (list->isEnabled())
            list->setCurrentIndex(index);
        return;
    }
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
    else if (auto* list = As<QComboBox>(w))
        text = list->currentText();
    else
        throw ScriptError(c.line, QStringLiteral("%1 has no text to print").arg(c.target()));
    out_(QStringLiteral("%1 = %2").arg(c.target(), OneLine(text)));
}

void Runner::printState(const Command& c)
{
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

void Runner::printReport(const Command&)
{
    for (const QString& line : ReportLines(program_.reportPrints()))
        out_(line);
}

void Runner::printWindows(const Command&)
{
    for (const QString& name : Program::WindowNames())
        if (ProgramWindow* w = program_.window(name))
            out_(w->isVisible() ? name : name + QStringLiteral(" (hidden)"));
}

void Runner::printGeometry(const Command& c)
{
    QWidget* w = Find(program_, c);
    out_(QStringLiteral("%1 geometry = %2").arg(c.target(), Geometry(w->geometry())));
}

void Runner::save(const Command& c)
{
    auto* picture = As<PictureBox>(Find(program_, c));
    if (!picture)
        throw ScriptError(c.line, QStringLiteral("%1 is not a picture").arg(c.target()));
    if (!WritePictureFile(picture->surface(), c.text))
        throw ScriptError(c.line, QStringLiteral("cannot write %1").arg(c.text));
}

namespace {

// The tables a scenario can write, and where the program holds each.
struct TableRow {
    const char* name;
    QString (*text)(Program&);
};

const TableRow Tables[] = {
    {"experiment", [](Program& p) { return p.form1().experimentTable(); }},
    {"sweep", [](Program& p) { return p.form1().sweepTable(); }},
    {"ions", [](Program& p) { return p.form1().ionBeamTable(); }},
    {"centrifuge",
     [](Program& p) {
         auto* w = static_cast<Form5*>(p.window(QStringLiteral("Form5")));
         return w ? w->centrifugeTable() : QString();
     }},
};

}  // namespace

const QStringList& ExportedTables()
{
    static const QStringList names = [] {
        QStringList out;
        for (const TableRow& t : Tables)
            out << QString::fromLatin1(t.name);
        return out;
    }();
    return names;
}

void Runner::exportTable(const Command& c)
{
    for (const TableRow& t : Tables)
        if (c.what == QLatin1String(t.name)) {
            const QString text = t.text(program_);
            if (text.isEmpty())
                throw ScriptError(c.line, QStringLiteral("export %1: no such table yet").arg(c.what));
            if (!WriteTextFile(c.text, text))
                throw ScriptError(c.line, QStringLiteral("cannot write %1").arg(c.text));
            return;
        }
}

}  // namespace vexlo::script
