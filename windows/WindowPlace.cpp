#include "WindowPlace.h"

#include <QScreen>
#include <QWidget>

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

}  // namespace vexlo
