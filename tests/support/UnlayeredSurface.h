// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image surface that paints every layer straight onto itself: the picture
// a layered drawing must equal.

#include "surfaces/ImageSurface.h"

namespace vexlo::test {

class UnlayeredSurface : public ImageSurface {
public:
    using ImageSurface::ImageSurface;
    void drawLayer(SurfaceLayer&, const LayerKey&, const std::function<void(DrawingSurface&)>& paint) override
    {
        paint(*this);
    }
};

}  // namespace vexlo::test
