// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as a screen reader reads them, through Qt's accessibility
// interfaces: the report as text, line by line; the controls by their
// captions in every language; the main picture's description, which follows
// the run's completed periods.

#include "windows/forms/Form1.h"
#include "windows/forms/Form4.h"
#include "windows/kit/Language.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "core/NumberText.h"
#include "surfaces/PictureBox.h"
#include "tests/support/Language.h"
#include "tests/support/MainWindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <set>

namespace vexlo {
namespace {

using test::Str;

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(a, nullptr) << Str(object->objectName());
    return a;
}

QString NameOf(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

struct Accessibility : test::MainWindowFixture<test::Russian> {
    // A run of the design-time inputs to `period`, the report requested.
    void runTo(int period, bool report)
    {
        program.start();
        f.Command13->click();
        if (report)
            f.Check5->setChecked(true);
        SetYieldHook([this, period] {
            if (atYield)
                atYield();
            if (s.PeriodNo >= period)
                s.StopFlag = 1;
        });
        f.Command1->click();
        SetYieldHook({});
    }
    std::function<void()> atYield;
};

// The report's text interface holds what «Копировать» copies, its lines in
// order from the top, each character where the page draws it; the summary
// table has a row for every completed period with its observed frequency.
TEST_F(Accessibility, TheReportReadsAsTheTextItCopies)
{
    runTo(6, true);
    Form4* report = program.window<Form4>();
    ASSERT_NE(report, nullptr);
    QAccessibleInterface* page = Accessible(report->picMain);
    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(page->state().readOnly);

    report->cmdCopy->click();
    const QString copied = QApplication::clipboard()->text();
    ASSERT_FALSE(copied.isEmpty());
    EXPECT_EQ(text->characterCount(), copied.size());
    EXPECT_EQ(Str(text->text(0, text->characterCount())), Str(copied));

    // Line by line, as a reader steps through it.
    const QStringList lines = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList read;
    for (int offset = 0; offset < text->characterCount();) {
        int start = 0, end = 0;
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        ASSERT_EQ(start, offset);
        ASSERT_GT(end, start);
        if (!line.trimmed().isEmpty())
            read << line.chopped(line.endsWith(QLatin1Char('\n')) ? 1 : 0);
        offset = end;
    }
    QStringList nonBlank;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            nonBlank << line;
    EXPECT_EQ(read, nonBlank);

    // The summary: its header, then a row for each completed period (at
    // period 6, the starts of 1 .. 5 and the ends of 1 .. 4 were received),
    // with the frequency it was observed at, Nv0 / dT.
    ASSERT_EQ(s.PeriodNo, 6);
    const qsizetype header = lines.indexOf(QRegularExpression(QStringLiteral("№ периода +угол .*")));
    ASSERT_GE(header, 0) << Str(copied);
    ASSERT_GE(lines.size(), header + s.PeriodNo - 1);
    for (int i = 1; i <= s.PeriodNo - 2; ++i) {
        const QStringList fields = lines[header + i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(fields.size(), 4) << Str(lines[header + i]);
        EXPECT_EQ(fields[0], QString::number(i));
        EXPECT_NEAR(ParseNumber(fields[2]).value(), (s.Nv0 / s.dT[i]).value(), 1e-6 * (s.Nv0 / s.dT[i]).value())
            << Str(lines[header + i]);
    }

    // Where each character is drawn: the offset at the middle of its box is
    // its own, on the header and on the row of the last completed period.
    report->show();
    const int headerAt = int(copied.indexOf(lines[header]));
    const int lastRowAt = int(copied.indexOf(lines[header + s.PeriodNo - 2]));
    for (const int offset : {headerAt, headerAt + 3, lastRowAt, lastRowAt + 4}) {
        const QRect box = text->characterRect(offset);
        ASSERT_FALSE(box.isEmpty()) << offset;
        EXPECT_EQ(text->offsetAtPoint(box.center()), offset);
    }
    // A reader asking for that row scrolls it into view.
    report->vsbScroll->setValue(report->vsbScroll->maximum());
    text->scrollToSubstring(lastRowAt, lastRowAt + int(lines[header + s.PeriodNo - 2].size()));
    const QRect shown(report->picBox->mapToGlobal(report->visibleArea().topLeft()), report->visibleArea().size());
    EXPECT_TRUE(shown.contains(text->characterRect(lastRowAt))) << report->vsbScroll->value();
}

// Every control is read by its caption, or by its tip where it has none, in
// each language; the output boxes before a run, while they show only their
// names, and the lists by what they choose rather than the choice.
TEST_F(Accessibility, ControlsAreNamedByTheirCaptions)
{
    program.start();
    program.open(QStringLiteral("Form4"));
    struct Row {
        const char* window;
        const char* control;
        const char* ru;
        const char* en;
    };
    const Row rows[] = {
        {"Form1", "Text13", "X1=", "X1="},
        {"Form1", "Text17", "T, с", "T, s"},
        {"Form1", "Text24", "Nv0, шт=", "Nv0 ="},
        {"Form1", "Text23", "dL(dv)=", "dL(dv)="},
        {"Form1", "PaceBox", "Темп:", "Pace:"},
        {"Form1", "SoundChoice", "Чей сигнал слышен: приемника, передатчика или обоих",
         "Whose signal is heard: the receiver's, the transmitter's or both"},
        {"Form1", "Frame1", "теоретические расчеты по формуле", "theoretical calculation by formula"},
        {"Form1", "Frame3", "График в функции от", "Graph as a function of"},
        {"Form4", "picMain", "Отчет о последнем опыте или графике", "The report of the last run or graph"},
    };
    for (const char* code : {"ru", "en"}) {
        const test::ScopedLanguage language(QString::fromLatin1(code));
        for (const Row& r : rows) {
            QWidget* control = program.window(QString::fromLatin1(r.window))->findChild<QWidget*>(r.control);
            ASSERT_NE(control, nullptr) << r.control;
            EXPECT_EQ(Str(NameOf(control)), code == std::string("ru") ? r.ru : r.en) << code << " " << r.control;
        }
        // Every list and every frame of every window has a name; a list's is
        // not the choice it shows, which is its value.
        for (const QString& name : Program::WindowNames()) {
            QWidget* w = program.open(name);
            for (QComboBox* list : w->findChildren<QComboBox*>()) {
                QAccessibleInterface* a = Accessible(list);
                EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << Str(list->objectName());
                EXPECT_NE(a->text(QAccessible::Name), list->currentText()) << Str(list->objectName());
                EXPECT_EQ(a->text(QAccessible::Value), list->currentText()) << Str(list->objectName());
                EXPECT_EQ(a->role(), QAccessible::ComboBox);
            }
            for (QGroupBox* frame : w->findChildren<QGroupBox*>())
                EXPECT_FALSE(NameOf(frame).trimmed().isEmpty()) << code << " " << Str(frame->objectName());
        }
    }
    // The label beside a box or list is its buddy: "Темп:" tells whose caption it is.
    int labelled = 0;
    for (const QString& name : Program::WindowNames())
        for (QLabel* label : program.window(name)->findChildren<QLabel*>()) {
            const QString named = label->objectName().mid(5);
            QWidget* control = label->objectName().startsWith(QLatin1String("Label"))
                                   ? label->window()->findChild<QWidget*>(named)
                                   : nullptr;
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) {
                EXPECT_EQ(label->buddy(), control) << Str(label->objectName());
                ++labelled;
            }
        }
    EXPECT_GE(labelled, 20);
}

// The picture's description names the run's period, model time and the
// last completed period's frequencies, observed and by the formula, and
// changes only as a period completes; it is worded in the language shown.
TEST_F(Accessibility, ThePicturesDescriptionFollowsTheCompletedPeriods)
{
    std::set<std::pair<int, QString>> seen;  // the period and the description at each yield
    atYield = [this, &seen] { seen.insert({s.PeriodNo, Accessible(f.Picture1)->text(QAccessible::Description)}); };
    runTo(5, false);

    const QString described = Accessible(f.Picture1)->text(QAccessible::Description);
    EXPECT_TRUE(described.startsWith(QStringLiteral("Период: 5    T = "))) << Str(described);
    EXPECT_TRUE(described.contains(QStringLiteral("принято в периоде 3: "))) << Str(described);
    EXPECT_TRUE(described.contains(QStringLiteral("Лоренц (2): "))) << Str(described);
    EXPECT_TRUE(described.endsWith(
        QStringLiteral("Рисунок опыта и графиков; щелчок по графику ставит точку в окошки X и Y")))
        << Str(described);
    EXPECT_EQ(f.Picture1->toolTip(), described);
    EXPECT_EQ(Accessible(f.Picture1)->role(), QAccessible::Graphic);

    // Thousands of yields, one description for each period reached.
    std::set<QString> descriptions;
    for (const auto& [period, text] : seen)
        descriptions.insert(text);
    EXPECT_GE(seen.size(), 4u);
    EXPECT_LE(descriptions.size(), 5u);
    for (const auto& [period, text] : seen)
        EXPECT_TRUE(text.startsWith(QStringLiteral("Период: %1 ").arg(period))) << Str(text);

    const test::ScopedLanguage english(QStringLiteral("en"));
    const QString inEnglish = Accessible(f.Picture1)->text(QAccessible::Description);
    EXPECT_TRUE(inEnglish.startsWith(QStringLiteral("Period: 5    T = "))) << Str(inEnglish);
    EXPECT_TRUE(inEnglish.contains(QStringLiteral("received in period 3: "))) << Str(inEnglish);
    EXPECT_TRUE(inEnglish.contains(QStringLiteral("Lorentz (2): "))) << Str(inEnglish);
}

}  // namespace
}  // namespace vexlo
