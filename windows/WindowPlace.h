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

// The client area of a window of client size `size` whose frame has
// `frame` margins, at `place`, brought within `available`: as large as it
// is where it fits, else as large as the area allows, and moved so that
// neither it nor its frame lies beyond the area's edges.
QRect FitWithin(const QRect& client, const QMargins& frame, const QRect& available);

// Fits `window` within `available` as FitWithin says: a window made smaller
// than its controls need shows them in a scroll area, in their places. One
// with a layout of its own is only resized.
void FitWithin(QWidget& window, const QMargins& frame, const QRect& available);

// The same on the screen the window is on, less its panels, with the frame
// the window system gives the program's windows (estimated before any is
// shown).
void FitOnScreen(QWidget& window);

}  // namespace vexlo
