// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlace.h"

#include "WindowScale.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace vexlo {

QPoint PlaceBeside(const QRect& mainFrame, const QMargins& frame, const QSize& size, const QRect& available,
                   const QPoint& layoutPlace, const std::vector<QRect>& others)
{
    if (const std::optional<QPoint> beside = PlaceBesideIfRoom(mainFrame, frame, size, available, layoutPlace, others))
        return *beside;
    return FitWithin(QRect(layoutPlace, size), frame, available).topLeft();
}

std::optional<QPoint> PlaceBesideIfRoom(const QRect& mainFrame, const QMargins& frame, const QSize& size,
                                        const QRect& available, const QPoint& layoutPlace,
                                        const std::vector<QRect>& others)
{
    const QRect layout = QRect(layoutPlace, size).marginsAdded(frame);
    const int width = layout.width(), height = layout.height();
    // The layout's place moved within the screen, its frame included.
    const QRect inside = FitWithin(QRect(layoutPlace, size), frame, available);
    // The places beside the main window, nearest first: right of it, then
    // right of each open window beyond it, then the same on its left; at
    // each, the layout's height, then above or below an open window, nearest
    // to the layout's height first.
    std::vector<int> rightLefts{mainFrame.right() + 1}, leftLefts{mainFrame.left() - width};
    const int layoutTop = inside.top() - frame.top();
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
    const auto coversNone = [&](const QRect& r) {
        return std::none_of(others.begin(), others.end(), [&](const QRect& o) { return o.intersects(r); });
    };
    if (const auto clear = std::find_if(beside.begin(), beside.end(), coversNone); clear != beside.end())
        return clear->marginsRemoved(frame).topLeft();
    // Where every place beside covers an open window (a small screen), one
    // below the main window, under it or next to a window there, that covers none.
    std::vector<int> belowLefts{mainFrame.left()};
    for (const QRect& o : others)
        if (o.top() > mainFrame.bottom())
            belowLefts.push_back(o.right() + 1);
    for (int left : belowLefts)
        if (const QRect r(left, mainFrame.bottom() + 1, width, height); available.contains(r) && coversNone(r))
            return r.marginsRemoved(frame).topLeft();
    if (!beside.empty())
        return beside.front().marginsRemoved(frame).topLeft();
    return std::nullopt;
}

std::optional<QRect> PlaceInStrip(const QRect& mainFrame, const QMargins& frame, const QSize& size, const QSize& least,
                                  const QRect& available)
{
    const int frameWidth = frame.left() + frame.right(), frameHeight = frame.top() + frame.bottom();
    const int height = available.height() - frameHeight;
    if (height < least.height())
        return std::nullopt;
    const std::pair<int, int> strips[] = {{mainFrame.right() + 1, available.right()},
                                          {available.left(), mainFrame.left() - 1}};
    for (const auto& [left, right] : strips) {
        const int width = std::min(size.width(), right - left + 1 - frameWidth);
        if (width >= least.width())
            return QRect(left + frame.left(), available.top() + frame.top(), width, height);
    }
    return std::nullopt;
}

std::optional<QRect> PlaceAboveLine(const QRect& mainFrame, const QMargins& frame, const QSize& size,
                                    const QSize& least, const QRect& available, int keepClear)
{
    const int top = std::max(available.top(), mainFrame.top()) + frame.top();
    const int height =
        std::min({size.height(), keepClear - frame.bottom() - top, available.bottom() + 1 - frame.bottom() - top});
    const int width = std::min(size.width(), available.width() - frame.left() - frame.right());
    if (height < least.height() || width < least.width())
        return std::nullopt;
    return QRect(available.right() - frame.right() - width + 1, top, width, height);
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

bool NoWindowSystem()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

QMargins FrameOf(const QWidget& w)
{
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The frame of another of the program's windows, or of the style's size.
QMargins FrameToCome(const QWidget& window)
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->frameGeometry() != w->geometry())
            return FrameOf(*w);
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    return QMargins(border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
}

}  // namespace

QMargins WindowFrame(const QWidget& window)
{
    if (window.frameGeometry() != window.geometry())
        return FrameOf(window);
    return NoWindowSystem() ? QMargins() : FrameToCome(window);
}

QRect FramedGeometry(const QWidget& window) { return window.geometry().marginsAdded(WindowFrame(window)); }

bool MoveBelow(QWidget& window, const QWidget& main)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return false;
    const std::optional<QPoint> place =
        PlaceBelow(FramedGeometry(main), WindowFrame(main), window.size(), screen->availableGeometry());
    if (place)
        window.setGeometry(QRect(*place, window.size()));
    return place.has_value();
}

void MoveBeside(QWidget& window, const QPoint& layoutPlace, const QWidget& main, const std::vector<QRect>& others,
                int keepClear)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return;
    const QSize size = window.size(), least = window.minimumSize();
    const QRect mainFrame = FramedGeometry(main), available = screen->availableGeometry();
    const QMargins frame = WindowFrame(main);
    if (const std::optional<QPoint> beside = PlaceBesideIfRoom(mainFrame, frame, size, available, layoutPlace, others)) {
        window.setGeometry(QRect(*beside, size));
        return;
    }
    // Made smaller where it can be: beside the main window, or above its status bar.
    if (least.width() < size.width() || least.height() < size.height()) {
        std::optional<QRect> place = PlaceInStrip(mainFrame, frame, size, least, available);
        if (!place && keepClear >= 0)
            place = PlaceAboveLine(mainFrame, frame, size, least, available, keepClear);
        if (place) {
            window.setGeometry(*place);
            return;
        }
    }
    window.setGeometry(QRect(PlaceBeside(mainFrame, frame, size, available, layoutPlace, others), size));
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
// into a scroll area in their places, at the layout's own size.
void ScrollContents(QWidget& window, const QSize& layout)
{
    if (window.findChild<QScrollArea*>(QStringLiteral("FitScroll"), Qt::FindDirectChildrenOnly))
        return;
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("FitContents"));
    contents->setFixedSize(layout);
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        const bool hidden = child->isHidden();
        child->setParent(contents);
        child->setGeometry(place);
        child->setHidden(hidden);
    }
    // A window shown larger before comes back to its layout's places and font.
    ScaleLayout(*contents, layout, QApplication::font(), 1);
    window.setFont(QApplication::font());
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("FitScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(contents);
    auto* layoutOfWindow = new QVBoxLayout(&window);
    layoutOfWindow->setContentsMargins(0, 0, 0, 0);
    layoutOfWindow->addWidget(scroll);
}

}  // namespace

void FitWithin(QWidget& window, const QMargins& frame, const QRect& available)
{
    const QRect client = window.geometry();
    QRect fitted = FitWithin(client, frame, available);
    // Smaller than its layout (the least it may be made), a window of
    // controls in places of their own shows them in a scroll area; larger, it
    // shows its layout larger (WindowScale.h).
    const QSize layout = window.minimumSize().isEmpty() ? client.size() : window.minimumSize();
    const bool cut = !window.layout() && (fitted.width() < layout.width() || fitted.height() < layout.height());
    if (cut) {
        // Room for the scroll bar across the side that was cut, where there is room.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QRect wider(client.topLeft(), layout);
        if (fitted.height() < layout.height())
            wider.setWidth(layout.width() + bar);
        if (fitted.width() < layout.width())
            wider.setHeight(layout.height() + bar);
        fitted = FitWithin(wider, frame, available);
        ScrollContents(window, layout);
    }
    if (cut || (window.layout() && fitted.size() != client.size())) {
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
    // Fitted before it is shown, a window takes the frame its fellows have.
    FitWithin(window, NoWindowSystem() ? QMargins() : FrameToCome(window), screen->availableGeometry());
}

}  // namespace vexlo
