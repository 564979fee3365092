#include "ProgramWindow.h"

#include "Language.h"
#include "Program.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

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
}

void ProgramWindow::lockDuringRuns(QWidget* control) { program_.lockDuringRuns(control); }

void ProgramWindow::setReadingOrder(std::span<const char* const> names)
{
    readingOrder_.clear();
    QWidget* before = nullptr;
    for (const char* name : names) {
        readingOrder_ << QString::fromLatin1(name);
        auto* control = findChild<QWidget*>(readingOrder_.back());
        if (!control)
            qFatal("no control %s in the reading order of %s", name, metaObject()->className());
        if (before)
            setTabOrder(before, control);
        before = control;
    }
}

// A key the focused control leaves unused comes here: a button takes Space
// but not Enter (outside a dialog), and a box leaves Enter to its window.
void ProgramWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    emit closing();
    QWidget::closeEvent(event);
}

}  // namespace vexlo
