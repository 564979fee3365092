// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window laid out in twips, shown larger: every control at its place and
// size times one factor and its text in a font as much larger, so that the
// window keeps the proportions of its layout at any size from the layout's
// own up (at factor 1 everything is exactly where the layout puts it). Where
// the window is wider than its layout at that factor, the layout stands in
// its middle, and a control as wide as what holds it (the menu bar, the
// status bar) stays as wide.

#include <QFont>
#include <QSize>

class QWidget;

namespace vexlo {

// The factor at which a layout of `design` size fills `size`: the smaller of
// the two ratios, never below 1 (a smaller window shows its layout in a
// scroll area, see FitWithin).
double LayoutFactor(QSize design, QSize size);

// The layout's font at `factor`: as many pixels more, whole pixels, never
// more than the factor makes of it, so that a caption still fits its place.
QFont ScaledFont(const QFont& design, double factor);

// Places every control of `window` (whose layout is `design` in size) at
// `factor`, and sets the window's font to `font` at that factor. A control
// the window places itself (KeepOwnGeometry) keeps its geometry; controls of
// a layout of Qt's (the status bar's) keep their places there, their fixed
// widths scaled. Each control's layout geometry is taken when this first
// meets it, so call it first at factor 1 or with the window as built.
void ScaleLayout(QWidget& window, QSize design, const QFont& font, double factor);

// `widget`'s place and size are its window's to set (it moves or grows with
// what it shows): ScaleLayout leaves them alone.
void KeepOwnGeometry(QWidget* widget);

}  // namespace vexlo
