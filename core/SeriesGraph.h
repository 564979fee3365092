// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A series of experiments on the graph frame: each measured point a black
// circle at its mean ratio, with a bar of its spread above and below where
// the spread reaches beyond the circle.

#include "DrawingSurface.h"
#include "ExperimentSeries.h"
#include "GraphFrame.h"

namespace vexlo {

// At the value across (a speed in parts of Vs, or an angle in degrees) and
// the mean ratio up, as large on a fitted frame (`units`) as on the whole one;
// a point not measured draws nothing. Fails, as the other points do, while
// GraphScale is 0.
void DrawSeriesPoint(const ExperimentState& s, DrawingSurface& picture, SweptQuantity varied, const SeriesPoint& p,
                     FrameUnits units = {});

// A series across the reflector's speed: the echo's ratio in the frame of the
// medium at VX(3) = x·Vs, x from −1 to 1 in the sweeps' 5000 samples, along
// the directions of the typed places (source to reflector to receiver), a
// point a sample in the echo's colour. Nothing where two places coincide.
void DrawEchoCurve(const ExperimentState& s, DrawingSurface& picture, const RunInputs& typed);

}  // namespace vexlo
