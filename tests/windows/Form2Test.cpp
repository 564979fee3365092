// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form2.h"
#include "windows/program/Program.h"

#include "core/HelpText.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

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

// One unbroken word pasted at the end of the description fills its last
// line up to the bound and no further; a character typed into the full line
// is not taken, while Backspace and a new line work as ever. (A word of
// millions of characters would take minutes to lay out; a line of the
// bound's length lays out in milliseconds.)
TEST_F(HelpWindow, LinesTypedOrPastedStopAtTheBound)
{
    program.start();
    f.Command8->click();
    Form2* w = program.window<Form2>();
    ASSERT_NE(w, nullptr);
    BoundedTextBox& box = *w->Text1;
    box.moveCursor(QTextCursor::End);
    const qsizetype lastLine = box.document()->lastBlock().length() - 1;
    QGuiApplication::clipboard()->setText(QString(50'000, QLatin1Char('w')));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    const QString pasted = box.toPlainText();
    EXPECT_TRUE(pasted.startsWith(ShownHelpText()));
    EXPECT_EQ(pasted.size(), ShownHelpText().size() + BoundedTextBox::MaxLine - lastLine);
    EXPECT_EQ(box.document()->lastBlock().length() - 1, BoundedTextBox::MaxLine);

    QTest::keyClicks(&box, QStringLiteral("xyz"));
    EXPECT_EQ(box.toPlainText(), pasted);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("cd"));
    EXPECT_EQ(box.toPlainText(), pasted.chopped(1) + QStringLiteral("a\ncd"));

    // Pasted over a selection, what stays of the line around it counts.
    box.selectAll();
    QGuiApplication::clipboard()->setText(QString(20'000, QLatin1Char('u')) + QStringLiteral("\nnext"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), QString(BoundedTextBox::MaxLine, QLatin1Char('u')) + QStringLiteral("\nnext"));
}

}  // namespace
}  // namespace vexlo
