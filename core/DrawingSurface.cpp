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

void DrawingSurface::drawLayerInParts(SurfaceLayer& layer, const LayerKey& key, std::size_t head,
                                      std::size_t partSize,
                                      const std::function<void(DrawingSurface&, std::size_t firstPart)>& paint)
{
    layer.drawInParts(head, partSize);
    drawLayer(layer, key, [&](DrawingSurface& surface) { paint(surface, layer.partsKept()); });
}

float ToSingle(Real v)
{
    if (std::fabs(v.value()) > FLT_MAX)
        throw CalcError("overflow in single precision");
    return static_cast<float>(v.value());
}

}  // namespace vexlo
