// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindow.h"

#include "Program.h"
#include "WindowPlace.h"
#include "WindowScale.h"

#include "windows/kit/Controls.h"
#include "windows/kit/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <algorithm>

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

ProgramWindow::ProgramWindow(Program& program, const char* title, const QRect& clientTwips) : program_(program)
{
    ShowText(this, "windowTitle", "Windows", title);
    static const QIcon icon = ProgramIcon();
    setWindowIcon(icon);
    setGeometry(PxRect(clientTwips.x(), clientTwips.y(), clientTwips.width(), clientTwips.height()));
    setLayoutSize(size());
    layoutFont_ = font();
    EnterPressesButtons(*this);
    layoutPlace_ = pos();
}

void ProgramWindow::setLayoutSize(QSize size)
{
    layoutSize_ = size;
    resize(size);
    setMinimumSize(size);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ProgramWindow::zoomTo(double zoom)
{
    if (layout())
        return;
    resize((QSizeF(layoutSize_) * std::clamp(zoom, 1.0, 2.0)).toSize());
    if (isVisible() && !isFullScreen() && !isMaximized())
        FitOnScreen(*this);
    else if (!isVisible())
        scaleLayout();  // Qt tells a hidden window its size only when it shows
}

void ProgramWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scaleLayout();
}

void ProgramWindow::scaleLayout()
{
    // A window of a layout of Qt's, or one too small for its own that shows
    // it in a scroll area, lays itself out.
    if (layout())
        return;
    const double factor = LayoutFactor(layoutSize_, size());
    if (!scaled_ && factor == 1 && size() == layoutSize_)
        return;
    scaled_ = true;
    ScaleLayout(*this, layoutSize_, layoutFont_, factor);
    factor_ = factor;
    layoutScaled(factor);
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
