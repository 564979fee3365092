// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingSurface.h"

#include "NumberText.h"

#include <cfloat>
#include <cmath>

namespace vexlo {

void DrawingSurface::drawNumber(Real v) { drawText(NumberForDrawing(v)); }

void DrawingSurface::drawLayer(SurfaceLayer&, const LayerKey&,
                               const std::function<void(DrawingSurface&)>& paint)
{
    paint(*this);
}

float ToSingle(Real v)
{
    if (std::fabs(v.value()) > FLT_MAX)
        throw CalcError("overflow in single precision");
    return static_cast<float>(v.value());
}

}  // namespace vexlo
