#include "WindowPlace.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace vexlo {

QPoint PlaceBeside(const QRect& mainFrame, const QMargins& frame, const QSize& size, const QRect& available,
                   const QPoint& layoutPlace)
{
    const QRect beside(mainFrame.right() + 1, layoutPlace.y() - frame.top(), frame.left() + size.width() + frame.right(),
                       frame.top() + size.height() + frame.bottom());
    if (beside.left() < available.left() || beside.right() > available.right())
        return layoutPlace;
    return QPoint(beside.left() + frame.left(), layoutPlace.y());
}

std::optional<QPoint> PlaceBelow(const QRect& mainFrame, const QMargins& frame, const QSize& size,
                                 const QRect& available)
{
    const QRect below(mainFrame.left(), mainFrame.bottom() + 1, frame.left() + size.width() + frame.right(),
                      frame.top() + size.height() + frame.bottom());
    if (!available.contains(below))
        return std::nullopt;
    return below.topLeft() + QPoint(frame.left(), frame.top());
}

namespace {

// The frame the window system gives `main`.
QMargins FrameOf(const QWidget& main)
{
    const QRect client = main.geometry();
    const QRect outer = main.frameGeometry();
    return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                    outer.bottom() - client.bottom());
}

}  // namespace

bool MoveBelow(QWidget& window, const QWidget& main)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return false;
    const std::optional<QPoint> place =
        PlaceBelow(main.frameGeometry(), FrameOf(main), window.size(), screen->availableGeometry());
    if (place)
        window.setGeometry(QRect(*place, window.size()));
    return place.has_value();
}

void MoveBeside(QWidget& window, const QWidget& main)
{
    const QRect outer = main.frameGeometry();
    const QMargins frame = FrameOf(main);
    const QScreen* screen = main.screen();
    if (!screen)
        return;
    // The client area's place, as the layout gives it.
    const QRect layout = window.geometry();
    window.setGeometry(QRect(PlaceBeside(outer, frame, layout.size(), screen->availableGeometry(), layout.topLeft()),
                             layout.size()));
}

QRect FitWithin(const QRect& client, const QMargins& frame, const QRect& available)
{
    const int width = std::min(client.width(), available.width() - frame.left() - frame.right());
    const int height = std::min(client.height(), available.height() - frame.top() - frame.bottom());
    const QSize size(std::max(width, 1), std::max(height, 1));
    const int left = available.left() + frame.left(), top = available.top() + frame.top();
    const int x = std::clamp(client.x(), left, std::max(left, available.right() - frame.right() - size.width() + 1));
    const int y = std::clamp(client.y(), top, std::max(top, available.bottom() - frame.bottom() - size.height() + 1));
    return QRect(QPoint(x, y), size);
}

namespace {

// The controls of a window that has grown too large for the screen, moved
// into a scroll area in their places.
void ScrollContents(QWidget& window)
{
    if (window.findChild<QScrollArea*>(QStringLiteral("FitScroll"), Qt::FindDirectChildrenOnly))
        return;
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("FitContents"));
    contents->setFixedSize(window.size());
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        const bool hidden = child->isHidden();
        child->setParent(contents);
        child->setGeometry(place);
        child->setHidden(hidden);
    }
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("FitScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(contents);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

}  // namespace

void FitWithin(QWidget& window, const QMargins& frame, const QRect& available)
{
    const QRect client = window.geometry();
    QRect fitted = FitWithin(client, frame, available);
    if (fitted.size() != client.size() && !window.layout()) {
        // Room for the scroll bar across the side that was cut, where there is room.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QRect wider = client;
        if (fitted.height() < client.height())
            wider.setWidth(client.width() + bar);
        if (fitted.width() < client.width())
            wider.setHeight(client.height() + bar);
        fitted = FitWithin(wider, frame, available);
    }
    if (fitted.size() != client.size()) {
        if (!window.layout())
            ScrollContents(window);
        // A fixed window keeps its new size fixed; one of any size keeps its freedom.
        const bool fixed = window.minimumSize() == window.maximumSize();
        window.setMinimumSize(0, 0);
        window.setMaximumSize(fixed ? fitted.size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        if (fixed)
            window.setMinimumSize(fitted.size());
    }
    window.setGeometry(fitted);
}

void FitOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QMargins frame;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        // A frame the window system gave to one of the program's windows,
        // or, before any has one, a title bar and borders of the style's size.
        bool known = false;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->frameGeometry() != w->geometry()) {
                const QRect outer = w->frameGeometry(), inner = w->geometry();
                frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                                 outer.bottom() - inner.bottom());
                known = true;
                break;
            }
        if (!known) {
            const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
            frame = QMargins(border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
        }
    }
    FitWithin(window, frame, screen->availableGeometry());
}

}  // namespace vexlo
