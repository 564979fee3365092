// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window opens: wholly inside the screen's available area, and a
// secondary window beside the main window where the screen has room, clear of
// the other open windows where it can be, so that none covers another.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

namespace vexlo {

// The top-left corner of the client area of a window of client size `size`
// whose layout puts it at `layoutPlace`, framed by `frame`: beside `mainFrame`
// (the main window with its frame), right of it or else left of it, wholly
// inside `available` (the screen less its panels), at the layout's height
// where it can be; first where it covers none of `others` (the frames of the
// other open windows: next to them, above or below them), then below the
// main window where it covers none of them, then over them.
// Where neither side has room, its layout place moved inside `available`
// (as FitWithin moves it).
QPoint PlaceBeside(const QRect& mainFrame, const QMargins& frame, const QSize& size, const QRect& available,
                   const QPoint& layoutPlace, const std::vector<QRect>& others = {});

// The same where a place beside the main window within `available` exists;
// none where only the layout's place moved inside would do.
std::optional<QPoint> PlaceBesideIfRoom(const QRect& mainFrame, const QMargins& frame, const QSize& size,
                                        const QRect& available, const QPoint& layoutPlace,
                                        const std::vector<QRect>& others = {});

// A window that can be made smaller than its layout (`least`, a page or a
// note that scrolls), where nothing holds it beside the main window as it
// is: its client area in the strip of `available` right (or else left) of
// `mainFrame`, as tall as the strip and at most `size` wide, where `least`
// fits there; none otherwise.
std::optional<QRect> PlaceInStrip(const QRect& mainFrame, const QMargins& frame, const QSize& size, const QSize& least,
                                  const QRect& available);

// Failing that: its client area at the right edge of `available`, from the
// main window's top down to just above `keepClear` (the top of the main
// window's status bar, whose pace a run needs in view), at least `least`
// high; none where that is less.
std::optional<QRect> PlaceAboveLine(const QRect& mainFrame, const QMargins& frame, const QSize& size,
                                    const QSize& least, const QRect& available, int keepClear);

// The top-left corner of the client area of a window of client size `size`
// just below `mainFrame` and at its left, when the window with its `frame`
// margins fits there within `available`; none otherwise.
std::optional<QPoint> PlaceBelow(const QRect& mainFrame, const QMargins& frame, const QSize& size,
                                 const QRect& available);

// The frame the window system gives `window`: its own once it has one, else
// that of another of the program's windows it has framed, else, before any
// is framed, a title bar and borders of the style's size; none to come on a
// platform without a window system.
QMargins WindowFrame(const QWidget& window);

// `window`'s place with that frame: where the window system has not framed
// it yet (its windows are framed a moment after they are shown), with the
// frame it will get.
QRect FramedGeometry(const QWidget& window);

// Moves `window`, before it is shown, just below `main` on main's screen when
// it fits there; false, and `window` stays, when it does not.
bool MoveBelow(QWidget& window, const QWidget& main);

// Moves `window`, before it is shown, beside `main` on main's screen (see
// PlaceBeside), taking the frame the window system gives `main` for its own,
// clear of the windows `others` where it can be. Where there is no room
// beside, a window whose least size (its minimum) is below its size goes
// into the strip beside `main`, or else above `keepClear` (a line on the
// screen, the top of the main window's status bar), made smaller.
void MoveBeside(QWidget& window, const QPoint& layoutPlace, const QWidget& main, const std::vector<QRect>& others,
                int keepClear = -1);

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
