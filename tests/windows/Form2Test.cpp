#include "windows/Form2.h"
#include "windows/Program.h"

#include "core/HelpText.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;
using HelpWindow = test::MainWindowFixture<test::Russian>;

QString ShownHelpText() { return HelpText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

TEST_F(HelpWindow, AboutShowsTheDescriptionToScrollSelectAndCopy)
{
    program.start();
    f.Command8->click();
    auto* w = program.window<Form2>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Str(w->windowTitle()), "About  Vexlo4");
    EXPECT_EQ(w->size(), QSize(423, 273));
    EXPECT_EQ(w->Text1->geometry(), QRect(0, 0, 421, 225));
    EXPECT_EQ(w->Command1->geometry(), QRect(336, 248, 81, 20));
    EXPECT_EQ(Str(w->Command1->text()), "Закрыть");
    EXPECT_EQ(w->Text1->toPlainText(), ShownHelpText());
    // Lines break where the text has CR LF, and between paragraphs.
    EXPECT_EQ(w->Text1->document()->blockCount(), HelpText().count(QStringLiteral("\r\n")) + 1);

    // The box scrolls down the text, and the user may type in it.
    EXPECT_EQ(w->Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GT(w->Text1->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(w->Text1->isReadOnly());
    w->Text1->selectAll();
    w->Text1->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ShownHelpText());

    // The labels below the box: a notice on one line, a credit on two.
    EXPECT_EQ(w->Label1->text().count(QLatin1Char('\n')), 0);
    EXPECT_EQ(w->Label2->text().count(QLatin1Char('\n')), 1);
    const QWidget* controls[] = {w->Text1, w->Label1, w->Label2, w->Command1};
    for (const QWidget* a : controls) {
        EXPECT_TRUE(w->rect().contains(a->geometry())) << Str(a->objectName());
        for (const QWidget* b : controls)
            EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()))
                << Str(a->objectName()) << " " << Str(b->objectName());
    }
    EXPECT_EQ(test::CutCaptions(*w), QStringList());

    w->Command1->click();
    EXPECT_EQ(program.window<Form2>(), nullptr);
    EXPECT_TRUE(f.isVisible());
}

}  // namespace
}  // namespace vexlo
