// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphPoints.h"

#include "GraphFrame.h"
#include "NumberText.h"

namespace vexlo {

void MarkTypedPoint(ExperimentState& s, DrawingSurface& picture, bool angles)
{
    const Real x = angles ? s.Aux1 * 20 / 90 - 20 : GraphXFromSpeed(s.Aux1);
    picture.drawCircle(x, GraphYFromRatio(s, s.Aux2), MarkRadius, Black);
}

PressedPoint MarkPressedPoint(const ExperimentState& s, DrawingSurface& picture, float x, float y, bool angles)
{
    PressedPoint point;
    try {
        picture.drawCircle(x, y, MarkRadius, Black);
        point.X = FormatSingle(x / 20.0f);
        point.Y = FormatNumber(Real(y) * s.GraphScale);
        if (angles)
            point.X = FormatNumber(Real(x) * 4.5 + 90);
    } catch (const CalcError&) {
        point.found = false;
    }
    return point;
}

}  // namespace vexlo
