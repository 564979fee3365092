// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesGraph.h"

#include "GraphFrame.h"

namespace vexlo {

void DrawSeriesPoint(const ExperimentState& s, DrawingSurface& picture, SweptQuantity varied, const SeriesPoint& p)
{
    if (p.outcome != PointOutcome::Measured)
        return;
    const Real x = varied == SweptQuantity::Angle ? GraphXFromAngle(p.value) : GraphXFromSpeed(p.value);
    const Real y = GraphYFromRatio(s, p.mean);
    const Real low = GraphYFromRatio(s, Real(p.mean) - Real(p.spread));
    const Real high = GraphYFromRatio(s, Real(p.mean) + Real(p.spread));
    // The bar and its caps, as wide as the circle; a spread within the circle
    // would only cross it out.
    if (high - y > MarkRadius) {
        picture.drawLine(x, low, x, high, Black);
        picture.drawLine(x - MarkRadius, low, x + MarkRadius, low, Black);
        picture.drawLine(x - MarkRadius, high, x + MarkRadius, high, Black);
    }
    picture.drawCircle(x, y, MarkRadius, Black);
}

}  // namespace vexlo
