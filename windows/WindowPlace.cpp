#include "WindowPlace.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace vexlo {

namespace {

QMargins FrameOf(const QWidget& w)
{
    const QRect client = w.geometry();
    const QRect outer = w.frameGeometry();
    return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                    outer.bottom() - client.bottom());
}

}  // namespace

QRect ShiftedInside(const QRect& outer, const QRect& available)
{
    QRect r = outer;
    r.moveRight(std::min(r.right(), available.right()));
    r.moveLeft(std::max(r.left(), available.left()));
    r.moveBottom(std::min(r.bottom(), available.bottom()));
    r.moveTop(std::max(r.top(), available.top()));
    return r;
}

QPoint PlaceBeside(const QRect& mainFrame, const QMargins& frame, const QSize& size, const QRect& available,
                   const QPoint& layoutPlace, const std::vector<QRect>& others)
{
    const QRect layout = QRect(layoutPlace, size).marginsAdded(frame);
    const int width = layout.width(), height = layout.height();
    // The places beside the main window, nearest first: right of it, then
    // right of each open window beyond it, then the same on its left; at
    // each, the layout's height, then above or below an open window, nearest
    // to the layout's height first.
    std::vector<int> rightLefts{mainFrame.right() + 1}, leftLefts{mainFrame.left() - width};
    const int layoutTop = ShiftedInside(layout, available).top();
    std::vector<int> tops{layoutTop};
    for (const QRect& o : others) {
        if (o.right() + 1 > mainFrame.right())
            rightLefts.push_back(o.right() + 1);
        if (o.left() < mainFrame.left())
            leftLefts.push_back(o.left() - width);
        tops.push_back(o.bottom() + 1);
        tops.push_back(o.top() - height);
    }
    std::sort(rightLefts.begin(), rightLefts.end());
    std::sort(leftLefts.begin(), leftLefts.end(), std::greater<>());
    std::stable_sort(tops.begin(), tops.end(),
                     [&](int a, int b) { return std::abs(a - layoutTop) < std::abs(b - layoutTop); });
    std::vector<QRect> beside;
    for (const std::vector<int>* lefts : {&rightLefts, &leftLefts})
        for (int left : *lefts)
            for (int top : tops)
                if (const QRect r(left, top, width, height); available.contains(r))
                    beside.push_back(r);
    const auto clear = std::find_if(beside.begin(), beside.end(), [&](const QRect& r) {
        return std::none_of(others.begin(), others.end(), [&](const QRect& o) { return o.intersects(r); });
    });
    const QRect chosen = clear != beside.end() ? *clear
                         : !beside.empty()     ? beside.front()
                                               : ShiftedInside(layout, available);
    return chosen.marginsRemoved(frame).topLeft();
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

void MoveBeside(QWidget& window, const QPoint& layoutPlace, const QWidget& main, const std::vector<QRect>& others)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return;
    const QSize size = window.size();
    window.setGeometry(QRect(PlaceBeside(main.frameGeometry(), FrameOf(main), size, screen->availableGeometry(),
                                         layoutPlace, others),
                             size));
}

void MoveInside(QWidget& main)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return;
    const QMargins frame = FrameOf(main);
    const QRect outer = ShiftedInside(main.geometry().marginsAdded(frame), screen->availableGeometry());
    main.setGeometry(outer.marginsRemoved(frame));
}

}  // namespace vexlo
