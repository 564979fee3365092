// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form1.h"
#include "windows/forms/Form4.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"

#include "tests/support/Locale.h"
#include "tests/support/SpecialFiles.h"

#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::ScopedLocale;

std::string Str(const QString& s) { return s.toStdString(); }

struct ReportWindow : ::testing::Test {
    ScopedLocale locale{"ru_RU"};
    RecordedDialogs dialogs;
    Program program{dialogs};
    Form1& f = program.form1();

    Form4* form4() { return program.window<Form4>(); }
    ExperimentState& s() { return program.state(); }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const auto& e : dialogs.entries())
            out.push_back(Str(RecordedDialogs::describe(e)));
        return out;
    }

    // What the visible part of the frame shows.
    QImage shown()
    {
        Form4& w = *form4();
        return w.picBox->grab(w.visibleArea()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

bool Inked(const QImage& image, const QRect& rect)
{
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST_F(ReportWindow, LayoutOfTheWindow)
{
    program.report().PrintToReport(600, QString());
    Form4& w = *form4();
    EXPECT_EQ(Str(w.windowTitle()), "Отчет Vexlo4");
    // The layout's 373 × 559, and below it the row of the sound file.
    EXPECT_EQ(w.size(), QSize(373, 584));
    EXPECT_EQ(w.picBox->geometry(), QRect(0, 0, 373, 557));
    EXPECT_EQ(w.findChild<QScrollBar*>(QStringLiteral("vsbScroll")), w.vsbScroll);
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("picMain")), w.picMain);
    EXPECT_EQ(w.vsbScroll->geometry(), QRect(358, 0, 14, 540));
    // The surface is a tenth wider than the frame and reaches under the bars.
    EXPECT_EQ(w.picMain->geometry(), QRect(0, 0, 410, 16383));
    EXPECT_EQ(w.visibleArea(), QRect(0, 0, 358, 540));
    for (QWidget* control : std::vector<QWidget*>{w.vsbScroll, w.hsbScroll, w.cmdCopy, w.cmdSave, w.cmdTable}) {
        EXPECT_EQ(control->parentWidget(), w.picBox);
        EXPECT_FALSE(w.visibleArea().intersects(control->geometry())) << Str(control->objectName());
    }
    EXPECT_EQ(Str(w.cmdCopy->text()), "Копировать");
    EXPECT_EQ(Str(w.cmdSave->text()), "Сохранить…");
    EXPECT_EQ(Str(w.cmdTable->text()), "Сохранить таблицу…");
    // The captions fit their buttons.
    for (QPushButton* b : {w.cmdCopy, w.cmdSave, w.cmdTable, w.cmdSound})
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << Str(b->text());
    // The sound's row: below the frame, inside the window, its caption whole.
    EXPECT_EQ(Str(w.cmdSound->text()), "Сохранить звук…");
    EXPECT_EQ(Str(w.txtSoundPeriod->text()), "1");
    auto* caption = w.findChild<QLabel*>(QStringLiteral("LabeltxtSoundPeriod"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(Str(caption->text()), "Условный период звучит, с");
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width());
    for (QWidget* control : std::vector<QWidget*>{caption, w.txtSoundPeriod, w.cmdSound}) {
        EXPECT_EQ(control->parentWidget(), &w);
        EXPECT_GE(control->y(), w.picBox->geometry().bottom() + 1) << Str(control->objectName());
        EXPECT_TRUE(w.rect().contains(control->geometry())) << Str(control->objectName());
    }
    EXPECT_LT(caption->geometry().right(), w.txtSoundPeriod->x());
    EXPECT_LT(w.txtSoundPeriod->geometry().right(), w.cmdSound->x());
}

TEST_F(ReportWindow, TheExperimentsTableIsSavedForASpreadsheet)
{
    f.Check5->setChecked(true);
    f.Command13->click();
    SetYieldHook([this] {
        if (s().PeriodNo >= 4)
            f.Command2->click();
    });
    f.Command1->click();
    SetYieldHook({});
    ASSERT_EQ(CompletePeriods(s()), 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("периоды.csv"));
    dialogs.queueFile(path);
    form4()->cmdTable->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);  // the header, periods 1 and 2, and the end of the last line
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("i;Tn2(i), с;")));
    const QStringList period2 = lines[2].split(QLatin1Char(';'));
    ASSERT_EQ(period2.size(), 12);
    bool ok = false;
    EXPECT_EQ(QLocale().toDouble(period2[4], &ok), s().Tk1[1].value());  // the start of period 2 received
    EXPECT_EQ(QLocale().toDouble(period2[7], &ok), s().dT[2].value());    // as the report computed it
    EXPECT_TRUE(ok);
}

TEST_F(ReportWindow, PrintingCreatesItHiddenAndTheCheckBoxShowsAllPrinted)
{
    EXPECT_EQ(form4(), nullptr);
    EXPECT_TRUE(program.report().prints().empty());

    program.report().ClearReport();
    program.report().PrintToReport(599.9, QStringLiteral("Легенда"));
    program.report().PrintToReport(599.3, QStringLiteral("Таблица\r\n1"));
    QPointer<Form4> hidden = form4();
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->isVisible());
    const std::vector<ReportPrint> prints = program.report().prints();
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].y, 599.9);
    EXPECT_EQ(Str(prints[0].text), "Легенда");
    EXPECT_EQ(Str(prints[1].text), "Таблица\r\n1");

    f.Check5->setChecked(true);
    EXPECT_EQ(form4(), hidden.data());
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_TRUE(Inked(shown(), QRect(0, 0, 358, 40)));
    EXPECT_EQ(program.report().prints().size(), 2u);

    program.report().ClearReport();
    EXPECT_TRUE(program.report().prints().empty());
    EXPECT_FALSE(Inked(shown(), QRect(0, 0, 358, 40)));
}

TEST_F(ReportWindow, ClearingTheCheckBoxDestroysItAndTheNextIsEmpty)
{
    f.Check5->setChecked(true);
    program.report().PrintToReport(591, QStringLiteral("Период 1"));
    QPointer<Form4> first = form4();
    first->vsbScroll->setValue(500);

    f.Check5->setChecked(false);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(form4(), nullptr);
    EXPECT_TRUE(program.report().prints().empty());

    f.Check5->setChecked(true);
    Form4* second = form4();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(program.report().prints().empty());
    EXPECT_EQ(second->vsbScroll->value(), 0);
    EXPECT_EQ(second->picMain->pos(), QPoint(0, 0));
}

TEST_F(ReportWindow, CloseBoxDestroysItWhileTheCheckBoxStaysTicked)
{
    f.Check5->setChecked(true);
    program.report().PrintToReport(599.9, QStringLiteral("старое"));
    QPointer<Form4> closed = form4();
    closed->close();
    EXPECT_TRUE(f.Check5->isChecked());
    EXPECT_EQ(form4(), nullptr);
    EXPECT_TRUE(program.report().prints().empty());

    // Later prints go to a new hidden window, even before the old one is gone.
    program.report().PrintToReport(599.9, QStringLiteral("новое"));
    ASSERT_NE(form4(), nullptr);
    EXPECT_NE(form4(), closed.data());
    EXPECT_FALSE(form4()->isVisible());
    ASSERT_EQ(program.report().prints().size(), 1u);
    EXPECT_EQ(Str(program.report().prints()[0].text), "новое");
    DeleteClosedWindows();
    EXPECT_TRUE(closed.isNull());
    EXPECT_NE(form4(), nullptr);
}

TEST_F(ReportWindow, ExitClosesItShownOrHidden)
{
    program.start();
    program.report().PrintToReport(599.9, QStringLiteral("скрытый"));
    QPointer<Form4> hidden = form4();
    f.Command16->click();
    EXPECT_EQ(form4(), nullptr);
    DeleteClosedWindows();
    EXPECT_TRUE(hidden.isNull());

    program.start();
    f.Check5->setChecked(true);
    ASSERT_TRUE(form4()->isVisible());
    f.Command16->click();
    EXPECT_EQ(form4(), nullptr);
    EXPECT_FALSE(program.anyWindowOpen());
}

TEST_F(ReportWindow, ProgramEndsWithoutLeavingReportWindows)
{
    QPointer<Form4> open, closed;
    {
        RecordedDialogs localDialogs;
        Program local(localDialogs);
        local.report().PrintToReport(599.9, QStringLiteral("a"));
        closed = local.window<Form4>();
        closed->close();  // deletion pending
        local.report().PrintToReport(599.9, QStringLiteral("b"));
        open = local.window<Form4>();
        ASSERT_TRUE(open && closed);
    }
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(closed.isNull());
}

TEST_F(ReportWindow, ScrollBarsReachPeriod99AndTheEndOfTheLongestLine)
{
    f.Check5->setChecked(true);
    Form4& w = *form4();
    // The page's height in view: 540 at the layout's height, less where the
    // screen (800 high, offscreen) leaves the window less room above the main
    // window's status bar.
    const int page = w.visibleArea().height();
    EXPECT_EQ(page, 540 - w.squeeze().height());
    EXPECT_EQ(w.vsbScroll->maximum(), 16383 - page);
    EXPECT_EQ(w.hsbScroll->maximum(), 410 - 358);
    EXPECT_EQ(w.vsbScroll->singleStep(), w.picMain->lineSpacing());

    // Period 99's block starts at row 27005, far below the page's bottom.
    const int spacing = w.picMain->lineSpacing();
    program.report().PrintToReport(-389, QStringLiteral("Период 99\r\nпоследняя строка"));
    EXPECT_EQ(w.vsbScroll->maximum(), 27005 + 2 * spacing - page);
    w.vsbScroll->setValue(w.vsbScroll->maximum());
    EXPECT_EQ(w.picMain->y(), -w.vsbScroll->maximum());
    const int shownRow = 27005 - w.vsbScroll->maximum();
    const QImage bottom = shown();
    EXPECT_TRUE(Inked(bottom, QRect(0, shownRow, 358, 2 * spacing)));
    EXPECT_FALSE(Inked(bottom, QRect(0, 0, 358, shownRow)));

    // Dragging the thumb moves the surface as it goes.
    w.vsbScroll->setSliderDown(true);
    w.vsbScroll->setSliderPosition(1000);
    EXPECT_EQ(w.picMain->y(), -1000);
    w.vsbScroll->setSliderDown(false);

    // A line far wider than the frame: its end can be brought into view.
    const QString longLine = QStringLiteral("Начало") + QString(100, QLatin1Char('-')) + QStringLiteral("конец");
    program.report().PrintToReport(599.9, longLine);
    const int advance = QFontMetrics(ImageSurface::textFont()).horizontalAdvance(longLine);
    EXPECT_EQ(w.hsbScroll->maximum(), advance - 358);
    w.vsbScroll->setValue(0);
    const QRect endOfLine(358 - 20, 0, 20, 3 + spacing);
    EXPECT_FALSE(Inked(shown(), QRect(0, 0, 358, 3)));
    w.hsbScroll->setValue(w.hsbScroll->maximum());
    EXPECT_EQ(w.picMain->x(), -w.hsbScroll->maximum());
    EXPECT_TRUE(Inked(shown(), endOfLine));

    // The wheel over the report scrolls it down a few lines.
    QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.picMain, &wheel);
    EXPECT_GE(w.vsbScroll->value(), spacing);
    EXPECT_EQ(w.picMain->y(), -w.vsbScroll->value());

    // Cleared, the surface is the page again and the bars follow.
    program.report().ClearReport();
    EXPECT_EQ(w.vsbScroll->maximum(), 16383 - page);
    EXPECT_EQ(w.hsbScroll->maximum(), 410 - 358);
    EXPECT_EQ(w.picMain->x(), -w.hsbScroll->value());
}

// The report text of the prints below, as it reads from top to bottom.
struct ReportText : ReportWindow {
    ReportText()
    {
        program.report().PrintToReport(591, QStringLiteral("Период 1\r\nT=5\r\n\r\nконец"));
        program.report().PrintToReport(599.9, QStringLiteral("Легенда"));
        program.report().PrintToReport(591, QStringLiteral("\r\nT=4,99"));
    }
    const std::string expected = "Легенда\nПериод 1\nT=4,99\n\nконец\n";
};

TEST_F(ReportText, CopyPutsItOnTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    form4()->cmdCopy->click();
    EXPECT_EQ(Str(QGuiApplication::clipboard()->text()), expected);
}

TEST_F(ReportText, SaveWritesUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    dialogs.queueFile(path);
    form4()->cmdSave->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"save-file Сохранить отчет: Отчет Vexlo4.txt -> " + Str(path)});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(QString::fromUtf8(bytes).remove(QLatin1Char('\r')).toStdString(), expected);
    EXPECT_TRUE(bytes.startsWith("\xD0\x9B"));  // "Л", no byte-order mark
}

TEST_F(ReportText, FailingOrCancelledSave)
{
    QTemporaryDir dir;
    // A folder that is not there; a device picked (as /dev/full would be),
    // or a FIFO where no node can be made, which must stay as it is.
    const QString missing = dir.filePath(QStringLiteral("нет/report.txt"));
    const QString device = dir.filePath(QStringLiteral("full"));
    const std::string node = test::MakeDeviceOrFifo(device);
    ASSERT_NE(node, "none");
    // The message, and below it why.
    const std::pair<QString, std::string> refused[] = {
        {missing, "Такой папки нет"},
        {device, "На месте файла стоит не обычный файл"},
    };
    for (const auto& [path, why] : refused) {
        dialogs.clearEntries();
        dialogs.queueFile(path);
        form4()->cmdSave->click();
        EXPECT_EQ(messages(), (std::vector<std::string>{"save-file Сохранить отчет: Отчет Vexlo4.txt -> " + Str(path),
                                                        "message Vexlo4: Ошибка сохранения\\n" + why}));
    }
    EXPECT_EQ(test::KindAt(device), node);

    dialogs.clearEntries();
    form4()->cmdSave->click();  // cancelled
    EXPECT_EQ(messages(), std::vector<std::string>{"save-file Сохранить отчет: Отчет Vexlo4.txt -> cancelled"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("full")});
}

}  // namespace
}  // namespace vexlo
