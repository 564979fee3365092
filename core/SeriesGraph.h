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

}  // namespace vexlo
