// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesGraph.h"

#include "EchoFormulas.h"
#include "GraphFrame.h"
#include "GraphSweep.h"
#include "Scene.h"

namespace vexlo {

void DrawSeriesPoint(const ExperimentState& s, DrawingSurface& picture, SweptQuantity varied, const SeriesPoint& p,
                     FrameUnits units)
{
    if (p.outcome != PointOutcome::Measured)
        return;
    const Real x = varied == SweptQuantity::Angle ? GraphXFromAngle(p.value) : GraphXFromSpeed(p.value);
    const Real y = GraphYFromRatio(s, p.mean);
    const Real low = GraphYFromRatio(s, Real(p.mean) - Real(p.spread));
    const Real high = GraphYFromRatio(s, Real(p.mean) + Real(p.spread));
    // The bar and its caps, as wide as the circle; a spread within the circle
    // would only cross it out.
    const Real across = units.across * MarkRadius, up = units.up * MarkRadius;
    if (high - y > up) {
        picture.drawLine(x, low, x, high, Black);
        picture.drawLine(x - across, low, x + across, low, Black);
        picture.drawLine(x - across, high, x + across, high, Black);
    }
    picture.drawCircle(x, y, across, Black);
}

void DrawEchoCurve(const ExperimentState& s, DrawingSurface& picture, const RunInputs& typed)
{
    const auto place = [&](int body) { return PlanePoint{typed.X[body], typed.Y[body]}; };
    EchoPath path;
    try {
        path = {Direction(place(2), place(3)), Direction(place(3), place(1))};
    } catch (const CalcError&) {
        return;
    }
    EchoMotion u{{typed.VX[2], typed.VY[2]}, {0, typed.VY[3]}, {typed.VX[1], typed.VY[1]}};
    for (int i = 0; i < SweepSamples; ++i) {
        const Real x = Real(i) / 2500 - 1;
        u.reflector.x = x * typed.Vs;
        try {
            const Real ratio = EchoRatioClassical(typed.Vs, u, path);
            picture.drawPoint(GraphXFromSpeed(x), GraphYFromRatio(s, ratio), SceneColour::Echo);
        } catch (const CalcError&) {
        }
    }
}

}  // namespace vexlo
