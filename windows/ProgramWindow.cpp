#include "ProgramWindow.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vexlo {

namespace {

std::vector<ProgramWindow*>& Registry()
{
    static std::vector<ProgramWindow*> windows;
    return windows;
}

// The program's icon: a source and the fronts it has sent out.
QIcon ProgramIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(250, 0, 0), 2));
    for (int r = 4; r <= 28; r += 6)
        p.drawEllipse(QPointF(6 + r / 3.0, 16), r / 1.4, r / 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 250));
    p.drawEllipse(QPointF(26, 16), 3, 3);
    return QIcon(pixmap);
}

}  // namespace

int Px(int twips) { return int(std::lround(twips / 15.0)); }

QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

ProgramWindow::ProgramWindow(const QString& name, const QString& title, const QRect& clientTwips)
{
    setObjectName(name);
    setWindowTitle(title);
    static const QIcon icon = ProgramIcon();
    setWindowIcon(icon);
    setGeometry(PxRect(clientTwips.x(), clientTwips.y(), clientTwips.width(), clientTwips.height()));
    setFixedSize(size());
    layoutPlace_ = pos();
    Registry().push_back(this);
}

ProgramWindow::~ProgramWindow()
{
    auto& windows = Registry();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    emit closing();
    QWidget::closeEvent(event);
}

bool ProgramWindow::AnyOpen()
{
    const auto& windows = Registry();
    return std::any_of(windows.begin(), windows.end(), [](const ProgramWindow* w) { return w->isVisible(); });
}

}  // namespace vexlo
