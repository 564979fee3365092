#pragma once
// Where a secondary window opens: beside the main window where the screen has
// room, so that neither covers the other; otherwise where the layout puts it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace vexlo {

// The top-left corner of the client area of a window of client size `size`
// whose layout puts it at `layoutPlace`: just right of `mainFrame` (the main
// window with its frame) at the layout's height, when the window with its
// `frame` margins fits there across `available` (the screen less its panels);
// otherwise `layoutPlace`.
QPoint PlaceBeside(const QRect& mainFrame, const QMargins& frame, const QSize& size, const QRect& available,
                   const QPoint& layoutPlace);

// The top-left corner of the client area of a window of client size `size`
// just below `mainFrame` and at its left, when the window with its `frame`
// margins fits there within `available`; none otherwise.
std::optional<QPoint> PlaceBelow(const QRect& mainFrame, const QMargins& frame, const QSize& size,
                                 const QRect& available);

// Moves `window`, before it is shown, just below `main` on main's screen when
// it fits there; false, and `window` stays, when it does not.
bool MoveBelow(QWidget& window, const QWidget& main);

// Moves `window` (its client area at the layout's place), before it is
// shown, beside `main` on main's screen, taking
// the frame the window system gives `main` for its own.
void MoveBeside(QWidget& window, const QWidget& main);

}  // namespace vexlo
