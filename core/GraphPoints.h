// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points marked on the graph by hand: one typed into the point boxes, or one
// pressed with the mouse, whose graph values go into those boxes.

#include "DrawingSurface.h"
#include "ExperimentState.h"

#include <QString>

#include <optional>

namespace vexlo {

// "Поставить точку": the point (X, Y) held in Aux1, Aux2, X being a speed in
// parts of Vs or, with `angles` ("углов Q"), an angle in degrees. Fails, with
// nothing drawn, while GraphScale is 0 (the frame never drawn).
void MarkTypedPoint(ExperimentState& s, DrawingSurface& picture, bool angles);

// What a press on the picture writes into the point boxes, as far as it got.
struct PressedPoint {
    std::optional<QString> X;  // x/20 in single precision, or the angle x·4.5 + 90 with "углов Q"
    std::optional<QString> Y;  // the ratio y·GraphScale
    bool found = true;         // false: a step failed and the later ones were skipped
};

// A press at (x, y), in the picture's user units whatever it shows: a circle
// there, and the point's graph values.
PressedPoint MarkPressedPoint(const ExperimentState& s, DrawingSurface& picture, float x, float y, bool angles);

}  // namespace vexlo
