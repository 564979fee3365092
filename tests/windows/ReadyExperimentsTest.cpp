// SPDX-License-Identifier: GPL-3.0-or-later
// The ready experiments: each bundled set-up, opened and worked through as
// its note says, in either language and with either decimal separator,
// shows every number its note quotes, to the digits the note gives it.

#include "windows/program/Setups.h"

#include "windows/forms/Form1.h"
#include "windows/forms/Form4.h"
#include "windows/forms/Form5.h"
#include "windows/forms/Form6.h"
#include "windows/forms/SeriesDialog.h"
#include "windows/kit/TextBox.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/program/SetupWindows.h"
#include "windows/run/RunStatusBar.h"

#include "core/CsvTable.h"
#include "core/NumberText.h"
#include "core/SetupFile.h"
#include "core/SoundSignal.h"
#include "surfaces/ImageSurface.h"
#include "surfaces/PictureBox.h"
#include "tests/support/Language.h"
#include "tests/support/MainWindowFixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <ostream>
#include <tuple>

namespace vexlo {
namespace {

using test::Str;
using ReadyExperiments = test::MainWindowFixture<test::Russian>;

constexpr double None = std::numeric_limits<double>::quiet_NaN();
// A note groups the thousands with a no-break space, which keeps a number on
// one line, and writes a minus as a minus.
constexpr QChar NoBreakSpace(0x00A0), Minus(0x2212);

// The words of a note around numbers it quotes, '#' where each number
// stands: in the Russian note and in the English one.
struct Words {
    const char* ru;
    const char* en;
};

// A number as a note writes it. Quoted to some digits, it stands for what the
// program shows rounded to them: within half a unit of its last digit.
struct Quoted {
    QString text;
    double value = None;
    double halfUnit = None;
    qsizetype end = 0;  // where it ends in the note
};

// The numbers of a note: found by the words around them, each read once at
// least by the steps that check it.
class NoteNumbers {
public:
    NoteNumbers(QString note, bool english) : note_(std::move(note)), english_(english) {}

    bool english() const { return english_; }
    const QString& text() const { return note_; }
    QString words(const Words& w) const { return QString::fromUtf8(english_ ? w.en : w.ru); }

    // The numbers at the '#'s of the words, which the note holds once.
    std::vector<Quoted> at(const Words& w)
    {
        const QStringList parts = words(w).split(QLatin1Char('#'));
        QString pattern = QRegularExpression::escape(parts.front());
        for (qsizetype i = 1; i < parts.size(); ++i)
            pattern += QLatin1Char('(') + numberPattern() + QLatin1Char(')') + QRegularExpression::escape(parts[i]);
        QRegularExpressionMatchIterator found = QRegularExpression(pattern).globalMatch(note_);
        std::vector<Quoted> numbers(parts.size() - 1);
        if (!found.hasNext()) {
            ADD_FAILURE() << "the note does not say «" << Str(words(w)) << "»";
            return numbers;
        }
        const QRegularExpressionMatch m = found.next();
        if (found.hasNext())
            ADD_FAILURE() << "the note says «" << Str(words(w)) << "» more than once";
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            read_.insert(m.capturedStart(i));
            numbers[i - 1] = parse(m.captured(i), m.capturedEnd(i));
        }
        return numbers;
    }
    Quoted at(const Words& w, std::size_t i) { return at(w).at(i); }

    // The numbers with a fraction, an exponent or thousands outside the
    // published results (the papers' own figures) that no step has read.
    QStringList unread() const
    {
        static const QStringList published{QStringLiteral("Опубликован"), QStringLiteral("The published"),
                                           QStringLiteral("— ")};
        const QRegularExpression number(QStringLiteral("(?<![\\p{L}\\d.,])") + numberPattern());
        QStringList out;
        qsizetype start = 0;
        for (const QString& line : note_.split(QLatin1Char('\n'))) {
            const bool skipped = std::any_of(published.begin(), published.end(),
                                             [&](const QString& p) { return line.startsWith(p); });
            for (auto it = number.globalMatch(line); !skipped && it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString t = m.captured();
                const bool measured = t.contains(decimal()) || t.contains(QLatin1Char('E')) ||
                                      t.contains(QLatin1Char(' ')) || t.contains(NoBreakSpace);
                if (measured && !read_.contains(start + m.capturedStart()))
                    out << t;
            }
            start += line.size() + 1;
        }
        return out;
    }

    // The number as typed in the user's locale.
    QString typed(const Quoted& q) const
    {
        QString free = q.text;
        free.remove(QLatin1Char(' ')).remove(NoBreakSpace).replace(Minus, QLatin1Char('-')).replace(decimal(), QLatin1Char('.'));
        return LocaleNumber(free).value_or(QString());
    }
    bool hasFraction(const Quoted& q) const { return q.text.contains(decimal()); }
    // The first number with a fraction that the note asks to type is followed
    // by how it is typed with the other separator.
    void saysHowToType(const Quoted& q) const
    {
        const QChar other = english_ ? QLatin1Char(',') : QLatin1Char('.');
        const QString otherForm = QString(q.text).replace(decimal(), other);
        const qsizetype close = note_.indexOf(QLatin1Char(')'), q.end);
        const QString remark = note_.mid(q.end, close - q.end);
        EXPECT_TRUE(remark.startsWith(QStringLiteral(" (")) && remark.contains(otherForm) &&
                    remark.contains(english_ ? QStringLiteral("comma") : QStringLiteral("запят")))
            << Str(q.text) << " is to be typed: the note says after it, in brackets, that it is " << Str(otherForm)
            << " with the other decimal separator";
    }

private:
    QChar decimal() const { return english_ ? QLatin1Char('.') : QLatin1Char(','); }
    QString numberPattern() const
    {
        return QStringLiteral("[−+]?\\d+(?:[ \\x{00A0}]\\d{3})*(?:%1\\d+)?(?:E[-+]?\\d+)?")
            .arg(english_ ? QStringLiteral("\\.") : QStringLiteral(","));
    }
    Quoted parse(const QString& text, qsizetype end) const
    {
        QString c = text;
        c.remove(QLatin1Char(' ')).remove(NoBreakSpace).replace(Minus, QLatin1Char('-')).replace(decimal(), QLatin1Char('.'));
        const qsizetype e = c.indexOf(QLatin1Char('E'));
        const QString mantissa = e < 0 ? c : c.left(e);
        const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
        const int exponent = e < 0 ? 0 : c.mid(e + 1).toInt();
        return {text, c.toDouble(), 0.5 * std::pow(10.0, exponent - decimals), end};
    }

    QString note_;
    bool english_;
    QSet<qsizetype> read_;
};

QString Shown(double v) { return QString::number(v, 'g', 17); }

// What the program shows is the quoted number, rounded to its digits.
void Rounds(const Quoted& q, double shown, const QString& words)
{
    EXPECT_LE(std::fabs(shown - q.value), q.halfUnit * (1 + 1e-9))
        << "«" << Str(words) << "» quotes " << Str(q.text) << ", the program shows " << Str(Shown(shown));
}
// What the program shows is the quoted number itself, as a closed form gives it.
void Exactly(const Quoted& q, double shown, const QString& words)
{
    EXPECT_LE(std::fabs(shown - q.value), 1e-9 * std::max(1.0, std::fabs(q.value)))
        << "«" << Str(words) << "» quotes " << Str(q.text) << " exactly, the program shows " << Str(Shown(shown));
}
// What the program shows lies within the quoted bound.
void AtMost(const Quoted& q, double shown, const QString& words)
{
    EXPECT_LE(shown, q.value) << "«" << Str(words) << "» quotes a bound of " << Str(q.text)
                              << ", the program shows " << Str(Shown(shown));
}

// A line of the report's table of periods.
struct PeriodRow {
    double angle = None, observed = None, computed = None;
};

// A line of the report's table of an echo run: the frequencies of a period,
// Hz, observed at the reflector and at the receiver, the echo's formulas and
// the beat.
struct EchoRow {
    double reflector = None, echo = None, classical = None, lineOfSight = None, relativistic = None, beat = None;
};

// A table the windows offer, its rows of numbers below its header, in the
// user's locale.
std::vector<std::vector<double>> TableRows(const QString& csv)
{
    const CsvFormat format = CsvFormat::ForLocale(QLocale());
    std::vector<std::vector<double>> rows;
    for (const QString& line : csv.split(QStringLiteral("\r\n")).mid(1)) {
        if (line.isEmpty())
            continue;
        std::vector<double> row;
        for (QString field : line.split(format.separator))
            row.push_back(field.isEmpty() ? None : field.replace(format.decimal, QLatin1Char('.')).toDouble());
        rows.push_back(std::move(row));
    }
    return rows;
}

// One ready experiment worked through as its note says: the program in
// one language and one locale, the note's numbers and the windows' controls
// by the names they carry ("Form1.Command13").
class NoteFollower {
public:
    NoteFollower(Program& program, NoteNumbers& note) : program_(program), note_(note) {}

    NoteNumbers& note() { return note_; }
    ExperimentState& state() { return program_.state(); }

    // --- the note's numbers against what the program shows ----------------
    std::vector<Quoted> at(const Words& w) { return note_.at(w); }
    Quoted at(const Words& w, std::size_t i) { return note_.at(w, i); }
    int whole(const Words& w, std::size_t i = 0) { return int(std::lround(note_.at(w, i).value)); }
    void rounds(const Words& w, const std::vector<double>& shown) { check(w, shown, Rounds); }
    void exactly(const Words& w, const std::vector<double>& shown) { check(w, shown, Exactly); }
    void atMost(const Words& w, double shown) { check(w, {shown}, AtMost); }
    // Numbers of the experiment's paper, which no window shows.
    void fact(const Words& w) { note_.at(w); }

    // --- the windows -------------------------------------------------------
    QWidget* control(const char* name)
    {
        const QStringList parts = QString::fromLatin1(name).split(QLatin1Char('.'));
        ProgramWindow* window = program_.window(parts[0]);
        QWidget* w = window ? window->findChild<QWidget*>(parts[1]) : nullptr;
        if (!w)
            ADD_FAILURE() << "no control " << name;
        return w;
    }
    void press(const char* button)
    {
        auto* b = qobject_cast<QAbstractButton*>(control(button));
        ASSERT_TRUE(b && b->isEnabled()) << button << " cannot be pressed";
        b->click();
    }
    // Types the first number at the words' '#'s into the box, as the user's
    // locale writes it.
    void type(const Words& w, const char* box)
    {
        const Quoted q = note_.at(w, 0);
        if (!remarked_ && note_.hasFraction(q)) {
            note_.saysHowToType(q);
            remarked_ = true;
        }
        if (auto* line = qobject_cast<QLineEdit*>(control(box)))
            line->setText(note_.typed(q));
    }
    // The number a box shows, in the user's locale.
    double shown(const char* box)
    {
        QString text;
        if (auto* t = qobject_cast<TextBox*>(control(box)))
            text = t->shownText();
        else if (auto* line = qobject_cast<QLineEdit*>(control(box)))
            text = line->text();
        return number(box, text);
    }
    // The number a box holds, its whole text: where the box is too narrow to
    // show it («…»), its tooltip begins with it.
    double held(const char* box)
    {
        auto* line = qobject_cast<QLineEdit*>(control(box));
        return number(box, line ? line->text() : QString());
    }

    // «Начать эксперимент», unpaced (what it shows is the same at every pace),
    // and «Остановить» as soon as the period counter reaches `period`; the
    // counter and the time the boxes show then.
    struct Reached {
        double counter = None, time = None;
    };
    Reached runTo(int period)
    {
        program_.form1().StatusBar->choosePace(0);
        Reached reached;
        SetYieldHook([&] {
            if (!std::isnan(reached.counter) || program_.state().PeriodNo < period)
                return;
            program_.flushDisplay();
            reached = {shown("Form1.Text20"), shown("Form1.Text17")};
            press("Form1.Command2");
        });
        press("Form1.Command1");
        SetYieldHook({});
        return reached;
    }

    // The report's table of periods: period → its angle, observed and
    // computed frequency.
    std::map<int, PeriodRow> periodTable()
    {
        std::map<int, PeriodRow> rows;
        for (const auto& [p, v] : reportLines(4))
            rows[p] = {v[1], v[2], v[3]};
        return rows;
    }
    // The report's table of an echo run: period → its frequencies.
    std::map<int, EchoRow> echoTable()
    {
        std::map<int, EchoRow> rows;
        for (const auto& [p, v] : reportLines(10))
            rows[p] = {v[3], v[5], v[6], v[7], v[8], v[9]};
        return rows;
    }
    std::vector<std::vector<double>> table(const char* name) { return TableRows(program_.table(QString::fromLatin1(name))); }

    // The tone the transmitter is heard at, as the status bar's list chooses it.
    double transmitterTone() { return program_.form1().StatusBar->transmitterTone(state()); }
    bool checked(const char* box)
    {
        auto* b = qobject_cast<QAbstractButton*>(control(box));
        return b && b->isChecked();
    }

    // The last label the picture holds that starts with `words`, as a number.
    double pictureLabel(const QString& words)
    {
        QString label;
        for (const RecordItem& item : program_.form1().Picture1->surface().record().items())
            if (item.kind == RecordItem::Kind::Text && item.data->text.startsWith(words))
                label = item.data->text.mid(words.size()).trimmed();
        try {
            return ParseNumber(label).value();
        } catch (const InputError&) {
            ADD_FAILURE() << "the picture has no label " << Str(words);
            return None;
        }
    }

private:
    double number(const char* box, const QString& text)
    {
        try {
            return ParseNumber(text).value();
        } catch (const InputError&) {
            ADD_FAILURE() << box << " shows no number: " << Str(text);
            return None;
        }
    }
    // The report's lines of `count` numbers that begin with a period's
    // number, by that number; "-", a value that cannot be computed, is None.
    std::map<int, std::vector<double>> reportLines(int count)
    {
        std::map<int, std::vector<double>> lines;
        Form4* report = program_.window<Form4>();
        if (!report) {
            ADD_FAILURE() << "no report";
            return lines;
        }
        for (const QString& line : report->picMain->text().split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.size() != count)
                continue;
            try {
                std::vector<double> v;
                for (const QString& field : fields)
                    v.push_back(field == QLatin1String("-") ? None : ParseNumber(field).value());
                if (v[0] == std::floor(v[0]))
                    lines[int(v[0])] = std::move(v);
            } catch (const InputError&) {
            }
        }
        return lines;
    }
    void check(const Words& w, const std::vector<double>& shown, void (*how)(const Quoted&, double, const QString&))
    {
        const std::vector<Quoted> quoted = note_.at(w);
        ASSERT_EQ(quoted.size(), shown.size()) << Str(note_.words(w));
        for (std::size_t i = 0; i < shown.size(); ++i)
            how(quoted[i], shown[i], note_.words(w));
    }

    Program& program_;
    NoteNumbers& note_;
    bool remarked_ = false;
};

// A ready experiment and its note's steps: what they press, and the numbers
// they check where the note quotes them. A new ready experiment is one more
// row.
struct NoteRow {
    const char* name;
    void (*follow)(NoteFollower&);
};

const NoteRow Notes[] = {
    {"1-siren",
     [](NoteFollower& n) {
         const double V = n.shown("Form1.Text4"), Vs = n.shown("Form1.Text12"), f = n.state().v0.value();
         n.rounds({"(источник, # кГц)", "(the source, # kHz)"}, {f / 1000});
         n.rounds({"со скоростью # м/с (# км/ч)", "at # m/s (# km/h)"}, {V, V * 3.6});
         n.rounds({"стоит в # м от дороги", "standing # m from the road"}, {n.shown("Form1.Text5")});
         n.rounds({"Скорость звука # м/с", "The speed of sound is # m/s"}, {Vs});
         n.press("Form1.Command13");
         n.rounds({"условный период # с — это # колебаний", "the conventional period of # s is # oscillations"},
                  {n.shown("Form1.Text18"), n.shown("Form1.Text24")});
         const Words stop{"дойдет до # (T ≈ # с)", "reaches # (T ≈ # s)"};
         const auto reached = n.runTo(n.whole(stop));
         n.rounds(stop, {reached.counter, reached.time});
         const std::map<int, PeriodRow> sorvel = n.periodTable();
         ASSERT_FALSE(sorvel.empty());
         auto row = [&](const std::map<int, PeriodRow>& t, int p) { return t.count(p) ? t.at(p) : PeriodRow{}; };

         const Words first{"в #-м периоде слушатель принимает # Гц (по формуле (3) тоже # Гц)",
                           "in the #st period the listener receives # Hz (by formula (3) also # Hz)"};
         const int p1 = n.whole(first);
         n.rounds(first, {double(p1), row(sorvel, p1).observed, row(sorvel, p1).computed});
         const Words last{"в #-м, после проезда, — # Гц (по формуле тоже # Гц)",
                          "in the #th, after passing, # Hz (by the formula also # Hz)"};
         const int p19 = n.whole(last);
         n.rounds(last, {double(p19), row(sorvel, p19).observed, row(sorvel, p19).computed});
         EXPECT_EQ(sorvel.rbegin()->first, p19) << "the last complete period";

         const Words far{"(периоды #–# и #–#)", "(periods #–# and #–#)"};
         double farthest = 0;
         for (std::size_t range : {0, 2})
             for (int p = n.whole(far, range); p <= n.whole(far, range + 1); ++p)
                 farthest = std::max(farthest, std::fabs(row(sorvel, p).observed - row(sorvel, p).computed));
         n.atMost({"совпадают в пределах # Гц", "agree within # Hz"}, farthest);
         // The tone falls period by period as the siren passes, by most of its whole fall.
         const Words passing{"при проезде (#–#-й периоды) тон падает", "as the siren passes (periods #–#) the tone falls"};
         const int from = n.whole(passing), to = n.whole(passing, 1);
         for (int p = from; p < to; ++p)
             EXPECT_GT(row(sorvel, p).observed, row(sorvel, p + 1).observed) << p;
         EXPECT_GT(row(sorvel, from).observed - row(sorvel, to).observed,
                   (row(sorvel, p1).observed - row(sorvel, p19).observed) / 2);
         n.rounds({"f·Vs/(Vs − V) = # Гц при приближении и f·Vs/(Vs + V) = # Гц",
                   "f·Vs/(Vs − V) = # Hz approaching and f·Vs/(Vs + V) = # Hz"},
                  {f * Vs / (Vs - V), f * Vs / (Vs + V)});

         // «Лоренц (2)», and the experiment again on a clean picture.
         n.press("Form1.Option3");
         n.press("Form1.Command5");
         n.press("Form1.Command13");
         n.runTo(n.whole(stop));
         const std::map<int, PeriodRow> lorentz = n.periodTable();
         const Words lead{"в #-м периоде по формуле (2) # Гц (столько же по формуле (3) в #-м)",
                          "in the #th period formula (2) gives # Hz (as much as formula (3) in the #th)"};
         const int p9 = n.whole(lead), p10 = n.whole(lead, 2);
         n.rounds(lead, {double(p9), row(lorentz, p9).computed, double(p10)});
         n.rounds(lead, {double(p9), row(sorvel, p10).computed, double(p10)});
         n.rounds({"а слушатель принимает # Гц", "while the listener receives # Hz"}, {row(lorentz, p9).observed});
     }},
    {"2-listener-to-source",
     [](NoteFollower& n) {
         const double V = std::fabs(n.shown("Form1.Text3")), Vs = n.shown("Form1.Text12"), f = n.state().v0.value();
         n.rounds({"Источник (# кГц)", "The source (# kHz)"}, {f / 1000});
         n.rounds({"со скоростью # м/с. Скорость звука # м/с", "at # m/s. The speed of sound is # m/s"}, {V, Vs});
         n.press("Form1.Command13");
         n.rounds({"условный период # с — это # колебаний", "the conventional period of # s is # oscillations"},
                  {n.shown("Form1.Text18"), n.shown("Form1.Text24")});
         const Words stop{"дойдет до # (T ≈ # с; в # с слушатель проезжает источник)",
                          "reaches # (T ≈ # s; at # s the listener drives through the source)"};
         const auto reached = n.runTo(n.whole(stop));
         // The pass: the reception where the listener is at the source.
         double pass = None;
         for (const std::vector<double>& r : n.table("experiment"))
             if (r.at(5) == 0)
                 pass = r.at(4);
         n.rounds(stop, {reached.counter, reached.time, pass});

         const std::map<int, PeriodRow> rows = n.periodTable();
         const Words before{"в периодах #–#, слушатель принимает # Гц", "in periods #–#, the listener receives # Hz"};
         const std::vector<Quoted> range = n.at(before);
         const Words classical{"= #·#/# = # Гц до последнего знака", "= #·#/# = # Hz to the last digit"};
         n.rounds(classical, {f, Vs + V, Vs, f * (Vs + V) / Vs});
         const Words after{"проехав источник, — # Гц = f·(Vs − V)/Vs = #·#/#", "past the source, # Hz = f·(Vs − V)/Vs = #·#/#"};
         const std::vector<Quoted> past = n.at(after);
         n.rounds(after, {f * (Vs - V) / Vs, f, Vs - V, Vs});
         ASSERT_FALSE(rows.empty());
         ASSERT_EQ(rows.begin()->first, std::lround(range[0].value));
         for (const auto& [p, row] : rows) {
             SCOPED_TRACE(p);
             const bool approaching = p <= std::lround(range[1].value);
             Rounds(approaching ? range[2] : past[0], row.observed, n.note().words(approaching ? before : after));
             // Every front's reception found exactly: the classical value to the last digit.
             EXPECT_NEAR(row.observed, f * (Vs + (approaching ? V : -V)) / Vs, 1e-9 * f);
         }
         EXPECT_GT(rows.rbegin()->first, std::lround(range[1].value)) << "no period past the source";
     }},
    {"3-transverse-doppler",
     [](NoteFollower& n) {
         const double X = n.shown("Form1.Text25");
         n.rounds({"(Alfa = #°)", "(Alfa = #°)"}, {n.shown("Form1.Text28")});
         n.rounds({"со скоростью # c (X = #)", "at # c (X = #)"}, {X, X});
         n.press("Form1.Command17");
         const double gamma = 1 / std::sqrt(1 - X * X);
         n.exactly({"Y = v/v0 = # = γ = 1/√(1 − #²)", "Y = v/v0 = # = γ = 1/√(1 − #²)"}, {gamma, X});
         n.exactly({"Y = v/v0 = # = γ", "Y = v/v0 = # = γ"}, {n.shown("Form1.Text26")});
         n.press("Form1.Option7");
         n.press("Form1.Check6");
         n.press("Form1.Command17");
         n.exactly({"Y = # = 1/γ", "Y = # = 1/γ"}, {n.shown("Form1.Text26")});
         n.exactly({"Y = # = 1/γ", "Y = # = 1/γ"}, {1 / gamma});
         n.press("Form1.Option3");
         const Words lorentz{"с «VX1» и с «VX2» Y = #.", "with \"VX1\" and with \"VX2\", Y = #."};
         n.press("Form1.Command17");
         n.exactly(lorentz, {n.shown("Form1.Text26")});
         n.press("Form1.Option6");
         n.press("Form1.Command17");
         n.exactly(lorentz, {n.shown("Form1.Text26")});
         // The fastest atoms of the paper.
         n.press("Form1.Option1");
         n.press("Form1.Option7");
         n.type({"впишите X = # (", "type X = # ("}, "Form1.Text25");
         n.press("Form1.Check7");
         n.rounds({"в L0(v0) стоит # нм", "L0(v0) holds # nm"}, {n.shown("Form1.Text29")});
         n.press("Form1.Command17");
         n.rounds({"dL(dv) = # нм = (γ − 1)·λ0", "dL(dv) = # nm = (γ − 1)·λ0"}, {n.shown("Form1.Text23")});
         const double beta = n.shown("Form1.Text25");
         EXPECT_NEAR(n.shown("Form1.Text23"), (1 / std::sqrt(1 - beta * beta) - 1) * n.shown("Form1.Text29"), 1e-9);
     }},
    {"4-ives-stilwell",
     [](NoteFollower& n) {
         const double E = n.shown("Form3.Text17"), lambda0 = n.shown("Form1.Text29");
         n.rounds({"линию Hβ (# нм)", "the Hβ line (# nm)"}, {lambda0});
         n.rounds({"напряжением # В", "accelerated by # V"}, {E * 1000});  // keV of a singly charged ion
         n.press("Form3.Command5");
         const Words speed{"E = # кэВ и m = # кг (масса иона H₂⁺) дают V/Vsv = # (β)",
                           "E = # keV and m = # kg (the mass of an H₂⁺ ion) give V/Vsv = # (β)"};
         n.rounds(speed, {E, n.shown("Form3.Text18"), n.shown("Form3.Text19")});
         n.rounds(speed, {E, n.shown("Form3.Text18"), n.shown("Form1.Text25")});  // already in «X»
         const Words forward{"(Alfa = #; движется источник", "(Alfa = #; the source moves"};
         n.rounds(forward, {n.shown("Form1.Text28")});
         n.press("Form1.Command17");
         const double toward = n.shown("Form1.Text23");
         n.rounds({"dL(dv) = # нм — свет, посланный атомами вперед", "dL(dv) = # nm: the light the atoms send forward"},
                  {toward});
         const Words backward{"Впишите Alfa = # и", "Type Alfa = # and"};
         n.type(backward, "Form1.Text28");
         n.press("Form1.Command17");
         const double away = n.shown("Form1.Text23");
         n.rounds({"dL(dv) = # нм — свет, посланный назад", "dL(dv) = # nm: the light sent backward"}, {away});
         const Words mean{"(# + #)/2 = # нм", "(# + #)/2 = # nm"};
         n.rounds(mean, {toward, away, (toward + away) / 2});
         n.type({"при Alfa = # формула (4-3) дает его сразу", "at Alfa = # formula (4-3) gives it at once"},
                "Form1.Text28");
         n.press("Form1.Command17");
         const double across = n.shown("Form1.Text23");
         n.rounds(mean, {toward, away, across});
         n.atMost({"(в пределах # нм)", "(within # nm)"}, std::fabs((toward + away) / 2 - across));
         const double beta = n.shown("Form1.Text25");
         EXPECT_NEAR(across, (1 / std::sqrt(1 - beta * beta) - 1) * lambda0, 1e-9);  // (γ − 1)·λ0
         n.press("Form1.Option3");
         n.type(forward, "Form1.Text28");
         n.press("Form1.Command17");
         const double classicalToward = n.shown("Form1.Text23");
         n.type(backward, "Form1.Text28");
         n.press("Form1.Command17");
         const double classicalAway = n.shown("Form1.Text23");
         n.rounds({"сдвиги # и # нм", "the shifts are # and # nm"}, {classicalToward, classicalAway});
         n.exactly({"а среднее #:", "and their mean #:"}, {(classicalToward + classicalAway) / 2});
     }},
    {"5-lithium-ions",
     [](NoteFollower& n) {
         const double v0 = n.shown("Form1.Text29");
         n.rounds({"(v0 = # ТГц)", "(v0 = # THz)"}, {v0});
         // Each scan: the speed typed, where the curves cross (the label), the
         // classical height there and the experiment's lasers (THz).
         struct Scan {
             double speed = None, label = None, crossing = None, height = None, vp = None, va = None;
         };
         auto scan = [&] {
             n.press("Form1.Command14");
             n.press("Form1.Command20");
             Scan s;
             s.speed = n.shown("Form1.Text30");
             s.label = n.pictureLabel(QStringLiteral("V/Vsv="));
             for (const std::vector<double>& r : n.table("ions"))
                 if (std::isnan(s.crossing) && r.at(4) < r.at(5))
                     s = {s.speed, s.label, r.at(1), r.at(6), r.at(2) / 1e12, r.at(3) / 1e12};
             EXPECT_EQ(s.label, s.crossing) << "the label marks where v0p falls below v0a";
             return s;
         };
         const Scan s1 = scan();
         n.rounds({"они пересекаются при V/Vsv = #", "they cross at V/Vsv = #"}, {s1.label});
         n.type({"Впишите # (", "Type # ("}, "Form1.Text30");
         const Scan s2 = scan();
         n.rounds({"пересечение при V/Vsv = #;", "the crossing at V/Vsv = #;"}, {s2.label});
         const Words then{"затем #: при #.", "then #: at #."};
         n.type(then, "Form1.Text30");
         const Scan s3 = scan();
         n.rounds(then, {s3.speed, s3.label});
         double farthest = 0;
         for (const Scan& s : {s1, s2, s3})
             farthest = std::max(farthest, std::fabs(s.label - s.speed));
         n.atMost({"в пределах # от скорости опыта", "within # of the experiment's speed"}, farthest);
         n.rounds({"лазеры опыта при # c, # и # ТГц, дают vp·va = # ТГц², а v0² = #² = # ТГц²",
                   "the experiment's lasers at # c, # and # THz, give vp·va = # THz², and v0² = #² = # THz²"},
                  {s1.speed, s1.vp, s1.va, s1.vp * s1.va, v0, v0 * v0});
         n.rounds({"(так же #·# и #·# для # c и # c)", "(likewise #·# and #·# for # c and # c)"},
                  {s2.vp, s2.va, s3.vp, s3.va, s2.speed, s3.speed});
         n.rounds({"на высоте #: по классике ионы при # c видели бы оба лазера на # % ниже",
                   "at a height of #: classically the ions at # c would see both lasers # % below"},
                  {s1.height, s1.speed, (1 - s1.height) * 100});
     }},
    {"6-kundig-rotor",
     [](NoteFollower& n) {
         n.fact({"⁵⁷Fe (# кэВ)", "⁵⁷Fe gamma rays (# keV)"});
         n.fact({"в # см от оси", "# cm from the axis"});
         const double K = n.shown("Form5.Text5"), V = n.shown("Form5.Text7");
         n.rounds({"(теория «СТО=» #·b²", "(the theory \"SR=\" #·b²"}, {K});
         n.press("Form5.Command16");
         n.press("Form5.Command1");
         n.press("Form5.Command3");
         // The absorber's curves at V, and the points marked, from the table.
         auto curve = [&](int column) {
             for (const std::vector<double>& r : n.table("centrifuge"))
                 if (r.at(1) == V)
                     return r.at(column);
             return None;
         };
         auto point = [&](std::size_t i) {
             const std::vector<std::vector<double>> rows = n.table("centrifuge");
             return i < rows.size() && rows[i].size() > 10 ? std::pair{rows[i][9], rows[i][10]} : std::pair{None, None};
         };
         const double sr = curve(3), c = 299792500;
         EXPECT_NEAR(sr, K * V * V / (c * c), 1e-12 * sr);
         EXPECT_NEAR(curve(4), sr, 1e-9 * sr) << "«СТО точно» cannot be told from it";
         EXPECT_NEAR(curve(5), sr, 1e-9 * sr) << "nor «Классика»";
         n.rounds({"при V = # м/с СТО дает dv/v = #·b² = V²/2c² = #", "at V = # m/s SR gives dv/v = #·b² = V²/2c² = #"},
                  {V, K, sr});
         const auto [pointV, measured] = point(0);
         EXPECT_EQ(pointV, V);
         n.rounds({"коэффициенту: #·V²/2c² = #", "coefficient: #·V²/2c² = #"}, {measured / sr, n.shown("Form5.Text8")});
         n.rounds({"на # % выше кривой", "# % above the curve"}, {(measured / sr - 1) * 100});
         n.fact({"погрешности опыта # %", "experimental error of # %"});
         const Words reanalysis{"дает k = # ± # (при # м/с dv/v = #)", "gives k = # ± # (at # m/s dv/v = #)"};
         const std::vector<Quoted> k = n.at(reanalysis);
         Rounds(k.at(2), V, n.note().words(reanalysis));
         Rounds(k.at(3), k.at(0).value * sr, n.note().words(reanalysis));
         const Words second{"впишите # (", "type # ("};
         n.type(second, "Form5.Text8");
         n.press("Form5.Command3");
         EXPECT_EQ(point(1).first, V);
         n.exactly(second, {point(1).second});
     }},
    // The echoes: the transmitter and the receiver at one place, the
    // reflector (Form8) moving in the medium. Each note's steps run the echo to
    // its period and read the report's echo table, a line per complete period.
    {"7-radar-speed-gun",
     [](NoteFollower& n) {
         // The main window's Vs box is too narrow for 299792458: it shows «…»
         // and its tooltip the number.
         const double V = -n.shown("Form8.Text2"), c = n.held("Form1.Text12"), f0 = n.state().v0.value();
         EXPECT_TRUE(n.checked("Form8.Check1")) << "the reflector is on";
         n.rounds({"со скоростью # км/ч = # м/с и в момент T00 находится в # м",
                   "at # km/h = # m/s and at time T00 is # m away"},
                  {V * 3.6, V, n.shown("Form8.Text1") - n.shown("Form1.Text2")});
         n.rounds({"Частота радара # ГГц, сигнал идет со скоростью света # м/с",
                   "The radar's frequency is # GHz, the signal travels at the speed of light, # m/s"},
                  {f0 / 1e9, c});
         EXPECT_EQ(c, 299792458.0) << "the speed of light, exact by the metre's definition";
         n.press("Form1.Command13");
         n.rounds({"T00 = # нс вмещает Nv0 = # колебаний", "T00 = # ns holds Nv0 = # oscillations"},
                  {n.shown("Form1.Text18") * 1e9, n.shown("Form1.Text24")});
         const Words stop{"дойдет до # (T ≈ # мкс)", "reaches # (T ≈ # µs)"};
         const auto reached = n.runTo(n.whole(stop));
         n.rounds(stop, {reached.counter, reached.time * 1e6});

         // The car meets the fronts of a radar at rest and sends them back as a
         // source coming at it: f0·(c + v)/c and f0·(c + v)/(c − v) exactly.
         const double v = -n.state().VX[3].value(), Vs = n.state().Vs.value();
         const std::map<int, EchoRow> echo = n.echoTable();
         ASSERT_FALSE(echo.empty());
         const Words heard{"автомобиль принимает # Гц, эхо возвращается с частотой # Гц, биения — # Гц в каждом периоде",
                           "the car receives # Hz, the echo comes back at # Hz, the beat is # Hz in every period"};
         const Quoted echoed = n.at(heard, 1);
         for (const auto& [p, row] : echo) {
             SCOPED_TRACE(p);
             n.rounds(heard, {row.reflector, row.echo, row.beat});
             // "All three formulas of the echo give the same."
             for (double formula : {row.classical, row.lineOfSight, row.relativistic})
                 Rounds(echoed, formula, n.note().words(heard));
             EXPECT_NEAR(row.reflector - f0, f0 * v / Vs, 1e-6 * f0 * v / Vs);
             EXPECT_NEAR(row.beat, f0 * 2 * v / (Vs - v), 1e-6 * row.beat);
         }
         // The textbook's 2·v·f0/c from the set-up's own values, beside the beat.
         const Words textbook{"Δf = 2 · # · #·10⁹ / # = # Гц", "Δf = 2 · # · #·10⁹ / # = # Hz"};
         n.rounds(textbook, {V, f0 / 1e9, c, 2 * V * f0 / c});
         // Its arithmetic as written, and its result beside the beat.
         const std::vector<Quoted> t = n.at(textbook);
         Rounds(t[3], 2 * t[0].value * t[1].value * 1e9 / t[2].value, n.note().words(textbook));
         EXPECT_NEAR(t[3].value, echo.rbegin()->second.beat, 1e-3 * t[3].value);
         n.rounds({"при # ГГц и # км/ч Δf", "at # GHz and # km/h Δf"}, {f0 / 1e9, V * 3.6});
         n.fact({"принятый сигнал # ГГц на доплеровский сдвиг автомобиля от # до # км/ч",
                 "shifts the # GHz signal it receives by the Doppler shift of a car at # to # km/h"});
     }},
    {"8-blood-flow-ultrasound",
     [](NoteFollower& n) {
         const double f0 = n.state().v0.value(), c = n.shown("Form1.Text12");
         const double VX = n.shown("Form8.Text2"), VY = n.shown("Form8.Text4"), v = std::hypot(VX, VY);
         // The blood's velocity to the beam, which runs along −X to the probe.
         const double theta = std::atan2(VY, -VX) * 180 / std::numbers::pi;
         n.rounds({"посылает # МГц вдоль оси X", "sends # MHz along the X axis"}, {f0 / 1e6});
         n.rounds({"течет со скоростью # м/с под углом #° к лучу", "flows at # m/s at #° to the beam"}, {v, theta});
         const Words components{"VX3 = # м/с, VY3 = # м/с (#·sin #°)", "VX3 = # m/s, VY3 = # m/s (#·sin #°)"};
         n.rounds(components, {VX, VY, v, theta});
         n.rounds({"в мягких тканях # м/с. Клетка крови в # мм от датчика",
                   "in soft tissue is # m/s. A blood cell # mm from the probe"},
                  {c, n.shown("Form8.Text1") * 1e3});
         n.exactly({"образуют ровно #°", "make exactly #°"}, {theta});
         n.rounds({"(Y3n = # мкм)", "(Y3n = # µm)"}, {n.shown("Form8.Text3") * 1e6});
         n.press("Form1.Command13");
         n.rounds({"T00 = # мкс вмещает # колебаний датчика, шаг # нс",
                   "T00 = # µs holds # oscillations of the probe, the step is # ns"},
                  {n.shown("Form1.Text18") * 1e6, n.shown("Form1.Text24"), n.shown("Form1.Text9") * 1e9});
         n.rounds({"клетка сетки на рисунке — # мм", "a square of the picture's grid is # mm"},
                  {n.shown("Form1.Text19") * 1e3});
         const Words stop{"дойдет до # (T ≈ # мкс)", "reaches # (T ≈ # µs)"};
         const auto reached = n.runTo(n.whole(stop));
         n.rounds(stop, {reached.counter, reached.time * 1e6});

         const ExperimentState& s = n.state();
         const std::vector<Quoted> along = n.at(components);
         EXPECT_NEAR(s.VY[3].value(), along[2].value * std::sin(along[3].value * std::numbers::pi / 180), 1e-12);
         // The cell crosses the beam's axis halfway between the reflections of
         // the period's start and end.
         const int p = n.whole({"пересекает ось луча в середине #-го периода",
                                "crosses the axis of the beam in the middle of the #th period"});
         const double atStart = s.Yk3[p - 1].value(), atEnd = s.Yk3[p].value();
         EXPECT_LT(atStart, 0);
         EXPECT_GT(atEnd, 0);
         EXPECT_LT(std::fabs(atStart + atEnd), 1e-3 * (atEnd - atStart)) << "not in the middle of period " << p;

         const std::map<int, EchoRow> echo = n.echoTable();
         const Words result{"в #-м периоде кровь принимает # Гц, биения — # Гц:",
                            "in the #th period the blood receives # Hz and the beat is # Hz:"};
         const int at = n.whole(result);
         ASSERT_TRUE(echo.count(at)) << at;
         const EchoRow& row = echo.at(at);
         n.rounds(result, {double(at), row.reflector, row.beat});
         // Crossing the beam at θ, the blood receives f0·(c + u)/c and the probe
         // f0·(c + u)/(c − u), u = v·cos θ its speed toward the probe.
         const double Vs = s.Vs.value(), u = -s.VX[3].value();
         const double exact = f0 * 2 * u / (Vs - u), textbookBeat = 2 * f0 * u / Vs;
         const Words same{"дает те же # Гц", "gives the same # Hz"};
         n.rounds(same, {exact});
         n.rounds(same, {row.classical - f0});
         EXPECT_NEAR(row.beat, exact, 1e-6 * exact);
         EXPECT_NEAR(row.reflector - f0, f0 * u / Vs, 1e-6 * f0 * u / Vs);
         const Words textbook{"2·f0·v·cos θ/c = 2 · #·10⁶ · # · # / # = # Гц",
                              "2·f0·v·cos θ/c = 2 · #·10⁶ · # · # / # = # Hz"};
         n.rounds(textbook, {f0 / 1e6, v, std::cos(theta * std::numbers::pi / 180), c, textbookBeat});
         const std::vector<Quoted> t = n.at(textbook);
         Rounds(t[4], 2 * t[0].value * 1e6 * t[1].value * t[2].value / t[3].value, n.note().words(textbook));
         const Words published{"при c = # м/с в мягких тканях; для # МГц, # м/с и #° — # Гц",
                               "with c = # m/s in soft tissue; for # MHz, # m/s and #°, # Hz"};
         n.rounds(published, {c, f0 / 1e6, v, theta, textbookBeat});
         // The textbook's values beside the beat.
         for (const Quoted& said : {n.at(textbook, 4), n.at(published, 4)})
             EXPECT_NEAR(said.value, row.beat, 1e-3 * said.value) << Str(said.text);

         // The beat of every complete period, and its fall from one to the next.
         const Words drift{"меняются на # Гц (#; #; #; # Гц)", "changes by # Hz (#; #; #; # Hz)"};
         const std::vector<Quoted> beats = n.at(drift);
         ASSERT_EQ(beats.size(), echo.size() + 1) << "a beat for each complete period";
         ASSERT_EQ(echo.begin()->first, 1);
         for (const auto& [i, r] : echo) {
             SCOPED_TRACE(i);
             Rounds(beats[i], r.beat, n.note().words(drift));
             if (echo.count(i + 1))
                 Rounds(beats[0], r.beat - echo.at(i + 1).beat, n.note().words(drift));
         }
     }},
    {"9-bat-and-moth",
     [](NoteFollower& n) {
         // The bat is the source and the receiver: one place, one velocity.
         for (const auto& [receiver, source] :
              {std::pair{"Form1.Text1", "Form1.Text2"}, std::pair{"Form1.Text5", "Form1.Text6"},
               std::pair{"Form1.Text3", "Form1.Text4"}, std::pair{"Form1.Text7", "Form1.Text8"}})
             EXPECT_EQ(n.shown(receiver), n.shown(source)) << receiver;
         const double f0 = n.state().v0.value();
         n.rounds({"летит вдоль оси X со скоростью # м/с и кричит на # кГц",
                   "flies along the X axis at # m/s and calls at # kHz"},
                  {n.shown("Form1.Text4"), f0 / 1000});
         n.rounds({"в # м впереди летит ей навстречу со скоростью # м/с. Звук в воздухе # м/с",
                   "# m ahead flies toward it at # m/s. Sound travels at # m/s in air"},
                  {n.shown("Form8.Text1") - n.shown("Form1.Text2"), -n.shown("Form8.Text2"), n.shown("Form1.Text12")});
         n.press("Form1.Command13");
         const Words stop{"дойдет до # (T ≈ # мс)", "reaches # (T ≈ # ms)"};
         const auto reached = n.runTo(n.whole(stop));
         n.rounds(stop, {reached.counter, reached.time * 1e3});

         // In the air's frame the bat flies at V toward the moth, the moth at u
         // toward the bat: the moth receives f0·(Vs + u)/(Vs − V) and sends it
         // back to the bat as a source, times (Vs + V)/(Vs − u).
         const ExperimentState& s = n.state();
         const double Vs = s.Vs.value(), V = s.VX[2].value(), u = -s.VX[3].value();
         const double atMoth = f0 * (Vs + u) / (Vs - V), echoed = atMoth * (Vs + V) / (Vs - u);
         const std::map<int, EchoRow> echo = n.echoTable();
         ASSERT_FALSE(echo.empty());
         const Words moth{"мотылек принимает # Гц = #·#/#", "the moth receives # Hz = #·#/#"};
         const Words bat{"мышь слышит эхо # Гц = #·(#/#)·(#/#)", "the bat hears the echo at # Hz = #·(#/#)·(#/#)"};
         const Words beat{"биения # Гц, одни и те же в каждом периоде", "a beat of # Hz, the same in every period"};
         const Words sight{"с относительной скоростью # м/с, #·(# + #)/(# − #), дает # Гц",
                           "with the relative speed of # m/s, #·(# + #)/(# − #), gives # Hz"};
         for (const auto& [p, row] : echo) {
             SCOPED_TRACE(p);
             n.rounds(moth, {row.reflector, f0, Vs + u, Vs - V});
             n.rounds(bat, {row.echo, f0, Vs + u, Vs - V, Vs + V, Vs - u});
             n.rounds(beat, {row.beat});
             n.rounds(sight, {V + u, f0, Vs, V + u, Vs, V + u, row.lineOfSight});
             EXPECT_NEAR(row.reflector, atMoth, 1e-9 * f0);
             EXPECT_NEAR(row.echo, echoed, 1e-9 * f0);
             EXPECT_NEAR(row.classical, echoed, 1e-9 * f0);
             EXPECT_NEAR(row.lineOfSight, f0 * (Vs + V + u) / (Vs - V - u), 1e-9 * f0);
         }
         // «вместе»: the transmitter at its tone, the echo at the tone times
         // the echo's ratio, as the sound maps each received period.
         const int last = echo.rbegin()->first;
         const double tone = n.transmitterTone();
         const double heard = HeardFrequency(tone, s.T00.value(), s.dT[last].value()) - tone;
         const Words mixed{"при тоне передатчика # Гц слышны биения около # Гц (#·#)",
                           "with the transmitter's tone at # Hz a beat of about # Hz is heard (#·#)"};
         n.rounds(mixed, {tone, heard, tone, echo.at(last).beat / f0});
         const std::vector<Quoted> m = n.at(mixed);
         Rounds(m[1], m[2].value * m[3].value, n.note().words(mixed));
     }},
};

// The language of the texts and the locale of the numbers a note is followed in.
struct Setting {
    const char* language;
    const char* locale;
};
void PrintTo(const Setting& s, std::ostream* out) { *out << s.language << " in " << s.locale; }

class ReadyExperimentNotes : public ::testing::TestWithParam<std::tuple<std::size_t, Setting>> {
protected:
    const NoteRow& row = Notes[std::get<0>(GetParam())];
    const Setting setting = std::get<1>(GetParam());
    test::ScopedLocale locale{setting.locale};
    test::ScopedLanguage language{QString::fromLatin1(setting.language)};
    RecordedDialogs dialogs;
    Program program{dialogs};
};

// Opened from «Опыты» and worked through as its note says, the experiment
// shows each number its note quotes, the number its note says to type is
// typed as the locale writes numbers, and every measured number of the
// note is checked.
TEST_P(ReadyExperimentNotes, ShowWhatTheyQuote)
{
    program.start();
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QString::fromLatin1(row.name))));
    NoteNumbers note(program.window<Form6>()->note(), QLatin1String(setting.language) == QLatin1String("en"));
    NoteFollower follower(program, note);
    row.follow(follower);
    EXPECT_TRUE(note.unread().isEmpty()) << "no step checks " << Str(note.unread().join(QStringLiteral(", ")));
    for (const auto& e : dialogs.entries())
        ADD_FAILURE() << Str(RecordedDialogs::describe(e));
}

INSTANTIATE_TEST_SUITE_P(
    EveryNoteInEachLanguageAndLocale, ReadyExperimentNotes,
    ::testing::Combine(::testing::Range(std::size_t(0), std::size(Notes)),
                       ::testing::Values(Setting{"ru", "ru_RU"}, Setting{"ru", "C"}, Setting{"en", "ru_RU"},
                                         Setting{"en", "C"})),
    [](const ::testing::TestParamInfo<ReadyExperimentNotes::ParamType>& info) {
        const Setting s = std::get<1>(info.param);
        std::string name = std::string(Notes[std::get<0>(info.param)].name) + "_" + s.language + "_" + s.locale;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Every ready experiment has its row of steps above, in the order of «Опыты».
TEST_F(ReadyExperiments, EachHasItsNotesSteps)
{
    std::vector<std::string> ready, rows;
    for (const ReadyExperiment& e : vexlo::ReadyExperiments())
        ready.push_back(Str(QFileInfo(e.path).completeBaseName()));
    for (const NoteRow& r : Notes)
        rows.push_back(r.name);
    EXPECT_EQ(ready, rows);
}

// The reader of the notes' numbers, on the forms the notes write them in.
TEST(NoteNumbersTest, ReadsNumbersAsTheNoteWritesThem)
{
    const struct {
        bool english;
        const char* note;
        const char* words;
        double value, halfUnit;
    } cases[] = {
        {false, "принимает 10 992,5 Гц.", "принимает # Гц", 10992.5, 0.05},
        {true, "receives 10 992.5 Hz.", "receives # Hz", 10992.5, 0.05},
        {false, "dL(dv) = −2,145 нм", "dL(dv) = # нм", -2.145, 5e-4},
        {true, "dL(dv) = +2.154 nm", "dL(dv) = # nm", 2.154, 5e-4},
        {false, "V²/2c² = 5,0069E-13 (конец", "V²/2c² = # (", 5.0069e-13, 5e-18},
        {true, "reaches 21 (T", "reaches # (T", 21, 0.5},
        {false, "это 20 000 колебаний", "это # колебаний", 20000, 0.5},
        {true, "is 20\u00a0000 oscillations", "is # oscillations", 20000, 0.5},
        {false, "принимает 9\u00a0172,6 Гц", "принимает # Гц", 9172.6, 0.05},
    };
    for (const auto& c : cases) {
        NoteNumbers note(QString::fromUtf8(c.note), c.english);
        const Quoted q = note.at({c.words, c.words}, 0);
        EXPECT_EQ(q.value, c.value) << c.note;
        EXPECT_DOUBLE_EQ(q.halfUnit, c.halfUnit) << c.note;
        EXPECT_TRUE(note.unread().isEmpty()) << c.note;
    }
    // A measured number no step reads is reported; an integer, a formula's
    // name or a published figure is not.
    NoteNumbers note(QStringLiteral("(4-3): 12 Гц, 0,941 и 10 374.\nОпубликованный: 8,4·10⁻⁸"), false);
    EXPECT_EQ(note.unread(), (QStringList{QStringLiteral("0,941"), QStringLiteral("10 374")}));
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
