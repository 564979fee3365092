// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindow.h"

#include "Controls.h"
#include "Language.h"
#include "Program.h"
#include "WindowPlace.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cmath>

namespace vexlo {

namespace {

// The program's icon: the bitmaps drawn from its SVG at build time, in the
// sizes of the desktop's icon themes.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const QFileInfo& bitmap : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files))
        icon.addFile(bitmap.filePath());
    return icon;
}

}  // namespace

int Px(int twips) { return int(std::lround(twips / 15.0)); }

QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

ProgramWindow::ProgramWindow(Program& program, const char* title, const QRect& clientTwips) : program_(program)
{
    ShowText(this, "windowTitle", "Windows", title);
    static const QIcon icon = ProgramIcon();
    setWindowIcon(icon);
    setGeometry(PxRect(clientTwips.x(), clientTwips.y(), clientTwips.width(), clientTwips.height()));
    setFixedSize(size());
    EnterPressesButtons(*this);
    layoutPlace_ = pos();
}

void ProgramWindow::lockDuringRuns(QWidget* control) { program_.lockDuringRuns(control); }

void ProgramWindow::showEvent(QShowEvent* event)
{
    if (!isFullScreen() && !isMaximized())
        FitOnScreen(*this);
    QWidget::showEvent(event);
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    emit closing();
    QWidget::closeEvent(event);
}

}  // namespace vexlo
