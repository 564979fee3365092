// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form2.h"
#include "windows/forms/Form3.h"
#include "windows/forms/Form4.h"
#include "windows/forms/Form5.h"
#include "windows/program/Program.h"

#include "core/HelpText.h"
#include "surfaces/PictureBox.h"
#include "tests/support/MainWindowFixture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;
using Windows = test::MainWindowFixture<test::Russian>;

void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

const QStringList& Names() { return Program::WindowNames(); }

// The windows that closing discards: all but the main one, which lives as
// long as the program, and the notes of a set-up, which stay for its next save.
QStringList Others()
{
    QStringList others = Names();
    others.removeOne(QStringLiteral("Form1"));
    others.removeOne(QStringLiteral("Form6"));
    return others;
}

TEST_F(Windows, EveryWindowOpensBesideTheOthersAndOnlyOnce)
{
    program.start();
    ASSERT_EQ(Names().size(), QSet<QString>(Names().begin(), Names().end()).size());
    std::vector<ProgramWindow*> opened;
    for (const QString& name : Names()) {
        ProgramWindow* w = program.open(name);
        ASSERT_NE(w, nullptr) << Str(name);
        EXPECT_TRUE(w->isVisible()) << Str(name);
        EXPECT_EQ(w->windowModality(), Qt::NonModal) << Str(name);
        EXPECT_EQ(w->objectName(), name);
        EXPECT_EQ(program.window(name), w) << Str(name);
        opened.push_back(w);
    }
    // All stay open together; asking again brings the same window forward.
    for (qsizetype i = 0; i < Names().size(); ++i) {
        EXPECT_TRUE(opened[i]->isVisible()) << Str(Names()[i]);
        EXPECT_EQ(program.open(Names()[i]), opened[i]) << Str(Names()[i]);
    }
    // Typed access reaches the same windows.
    EXPECT_EQ(program.window<Form1>(), &f);
    EXPECT_EQ(program.window<Form2>(), program.window(QStringLiteral("Form2")));
    EXPECT_EQ(&program.open<Form5>(), program.window(QStringLiteral("Form5")));
    EXPECT_EQ(program.window(QStringLiteral("Form99")), nullptr);
    EXPECT_EQ(program.open(QStringLiteral("Form99")), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The icon of every window is the program's, drawn from its SVG: a white tile,
// the red source with its fronts, the blue receiver.
TEST_F(Windows, EveryWindowShowsTheProgramsIcon)
{
    for (const QString& name : Names()) {
        const QIcon icon = program.getOrCreate(name)->windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(256, 256))) << Str(name);
        const QImage image = icon.pixmap(QSize(64, 64)).toImage();
        ASSERT_EQ(image.size(), QSize(64, 64)) << Str(name);
        EXPECT_EQ(image.pixel(51, 32), qRgb(0, 0, 250)) << Str(name);  // the receiver
        EXPECT_EQ(image.pixel(24, 32), qRgb(250, 0, 0)) << Str(name);  // the source
        EXPECT_EQ(image.pixel(56, 10), qRgb(255, 255, 255)) << Str(name);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << Str(name);  // outside the tile's round corner
    }
}

TEST_F(Windows, AboutTwiceKeepsOneHelpWindowWithWhatWasTyped)
{
    program.start();
    f.Command8->click();
    QPointer<Form2> help = program.window<Form2>();
    help->Text1->setPlainText(QStringLiteral("заметка"));
    f.Command8->click();
    EXPECT_EQ(program.window<Form2>(), help.data());
    EXPECT_EQ(Str(help->Text1->toPlainText()), "заметка");
}

TEST_F(Windows, AClosedWindowOpensAgainWithItsStartTexts)
{
    program.start();
    auto* help = &program.open<Form2>();
    help->Text1->setPlainText(QStringLiteral("заметка"));
    auto* calculator = &program.open<Form3>();
    calculator->Text3->setText(QStringLiteral("1"));
    auto* centrifuges = &program.open<Form5>();
    centrifuges->Text6->setText(QStringLiteral("7"));
    centrifuges->Text1->setText(QStringLiteral("6E2"));
    centrifuges->Command16->click();
    centrifuges->VScroll1->setValue(50);
    program.report().PrintToReport(599.9, QStringLiteral("отчет"));
    program.open<Form4>();

    const QPointer<ProgramWindow> closed[] = {help, calculator, centrifuges, program.window<Form4>()};
    for (ProgramWindow* w : closed)
        w->close();
    for (const QString& name : Others())
        EXPECT_EQ(program.window(name), nullptr) << Str(name);
    DeleteClosedWindows();
    for (const QPointer<ProgramWindow>& w : closed)
        EXPECT_TRUE(w.isNull());

    help = &program.open<Form2>();
    EXPECT_EQ(help->Text1->toPlainText(), HelpText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    calculator = &program.open<Form3>();
    EXPECT_EQ(Str(calculator->Text3->text()), "86,60254");
    centrifuges = &program.open<Form5>();
    EXPECT_EQ(Str(centrifuges->Text6->text()), "20");
    EXPECT_EQ(Str(centrifuges->Text1->text()), "3E2");
    EXPECT_EQ(centrifuges->VScroll1->value(), 0);
    EXPECT_EQ(centrifuges->Picture4->geometry(), QRect(0, 0, 523, 523));
    program.open<Form4>();
    EXPECT_TRUE(program.report().prints().empty());
    EXPECT_TRUE(messages().empty());
}

TEST_F(Windows, ExitClosesEveryWindowAndTheMainOneAndTheNotesStayHidden)
{
    program.start();
    for (const QString& name : Names())
        program.open(name);
    f.Command16->click();
    EXPECT_FALSE(program.anyWindowOpen());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(program.window<Form1>(), &f);
    EXPECT_NE(program.window(QStringLiteral("Form6")), nullptr);
    for (const QString& name : Others())
        EXPECT_EQ(program.window(name), nullptr) << Str(name);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace vexlo
