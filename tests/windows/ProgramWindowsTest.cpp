#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"
#include "windows/Program.h"

#include "core/HelpText.h"
#include "surfaces/PictureBox.h"
#include "tests/support/MainWindowFixture.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;
using Windows = test::MainWindowFixture<test::Russian>;

void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

const char* const Names[] = {"Form1", "Form2", "Form3", "Form4", "Form5"};

TEST_F(Windows, EveryWindowOpensBesideTheOthersAndOnlyOnce)
{
    program.start();
    std::vector<ProgramWindow*> opened;
    for (const char* name : Names) {
        ProgramWindow* w = program.open(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isVisible()) << name;
        EXPECT_EQ(w->windowModality(), Qt::NonModal) << name;
        EXPECT_EQ(Str(w->objectName()), name);
        EXPECT_EQ(program.window(QString::fromLatin1(name)), w) << name;
        opened.push_back(w);
    }
    // All stay open together; asking again brings the same window forward.
    for (std::size_t i = 0; i < std::size(Names); ++i) {
        EXPECT_TRUE(opened[i]->isVisible()) << Names[i];
        EXPECT_EQ(program.open(QString::fromLatin1(Names[i])), opened[i]) << Names[i];
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Windows, AboutTwiceKeepsOneHelpWindowWithWhatWasTyped)
{
    program.start();
    f.Command8->click();
    QPointer<Form2> help = static_cast<Form2*>(program.window(QStringLiteral("Form2")));
    help->Text1->setPlainText(QStringLiteral("заметка"));
    f.Command8->click();
    EXPECT_EQ(program.window(QStringLiteral("Form2")), help.data());
    EXPECT_EQ(Str(help->Text1->toPlainText()), "заметка");
}

TEST_F(Windows, AClosedWindowOpensAgainWithItsStartTexts)
{
    program.start();
    auto* help = static_cast<Form2*>(program.open(QStringLiteral("Form2")));
    help->Text1->setPlainText(QStringLiteral("заметка"));
    auto* calculator = static_cast<Form3*>(program.open(QStringLiteral("Form3")));
    calculator->Text3->setText(QStringLiteral("1"));
    auto* centrifuges = static_cast<Form5*>(program.open(QStringLiteral("Form5")));
    centrifuges->Text6->setText(QStringLiteral("7"));
    centrifuges->Text1->setText(QStringLiteral("6E2"));
    centrifuges->Command16->click();
    centrifuges->VScroll1->setValue(50);
    program.PrintToReport(599.9, QStringLiteral("отчет"));
    program.open(QStringLiteral("Form4"));

    const QPointer<ProgramWindow> closed[] = {help, calculator, centrifuges, program.window(QStringLiteral("Form4"))};
    for (ProgramWindow* w : closed)
        w->close();
    for (const char* name : {"Form2", "Form3", "Form4", "Form5"})
        EXPECT_EQ(program.window(QString::fromLatin1(name)), nullptr) << name;
    DeleteClosedWindows();
    for (const QPointer<ProgramWindow>& w : closed)
        EXPECT_TRUE(w.isNull());

    help = static_cast<Form2*>(program.open(QStringLiteral("Form2")));
    EXPECT_EQ(help->Text1->toPlainText(), HelpText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    calculator = static_cast<Form3*>(program.open(QStringLiteral("Form3")));
    EXPECT_EQ(Str(calculator->Text3->text()), "86,60254");
    centrifuges = static_cast<Form5*>(program.open(QStringLiteral("Form5")));
    EXPECT_EQ(Str(centrifuges->Text6->text()), "20");
    EXPECT_EQ(Str(centrifuges->Text1->text()), "3E2");
    EXPECT_EQ(centrifuges->VScroll1->value(), 0);
    EXPECT_EQ(centrifuges->Picture4->geometry(), QRect(0, 0, 523, 523));
    program.open(QStringLiteral("Form4"));
    EXPECT_TRUE(program.reportPrints().empty());
    EXPECT_TRUE(messages().empty());
}

TEST_F(Windows, ExitClosesEveryWindowAndTheMainOneStaysHidden)
{
    program.start();
    for (const char* name : Names)
        program.open(QString::fromLatin1(name));
    f.Command16->click();
    EXPECT_FALSE(ProgramWindow::AnyOpen());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(program.window(QStringLiteral("Form1")), &f);
    for (const char* name : {"Form2", "Form3", "Form4", "Form5"})
        EXPECT_EQ(program.window(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace vexlo
