#pragma once
// What a layer of a drawing last painted: its key and its pixels, to be laid
// over the surface again while the key stays the same.

#include "core/DrawingSurface.h"

#include <QPointF>
#include <QSize>

#include <cstdint>
#include <vector>

namespace vexlo {

// Pixels a layer painted, kept to be laid over the surface again.
class SurfaceLayer {
public:
    bool valid() const { return valid_; }

private:
    friend class ImageSurface;
    struct Pixel {
        std::uint32_t offset;
        std::uint32_t colour;  // QRgb
    };
    bool valid_ = false;
    LayerKey key_;
    QSize size_;
    double scale_[4] = {};
    QPointF cursorAfter_;
    std::vector<Pixel> pixels_;
};

}  // namespace vexlo
