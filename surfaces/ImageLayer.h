// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an image surface keeps of a layer it painted: its key and its pixels,
// to be laid over the surface again while the key stays the same.

#include "PictureRecord.h"

#include "core/SurfaceLayer.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace vexlo {

class ImageLayer : public LayerPixels {
public:
    ImageLayer();
    bool valid() const override { return valid_; }

    // Consecutive pixels of a row; the offset counts pixels from the first
    // pixel of the image, row after row.
    struct Run {
        std::uint32_t offset;
        std::uint32_t length;
    };

private:
    friend class ImageSurface;
    bool valid_ = false;
    LayerKey key_;
    QSize size_;
    double scale_[4] = {};
    QPointF cursorAfter_;
    bool movesCursor_ = false;  // the painting sets the cursor or writes a text
    // What the layer painted, as operations: laid in a surface's record.
    SharedRecord drawing_;
    std::uint64_t id_;

    // The painted pixels, made opaque, on an image of the surface's size
    // that is zero (transparent) elsewhere; a bit for each of its pixels that
    // tells whether it is painted; and the painted pixels as runs along the
    // rows. Nothing painted lies outside `bounds_`.
    QImage pixels_;
    std::vector<std::uint64_t> painted_;
    std::vector<Run> runs_;
    std::size_t pixelCount_ = 0;
    QRect bounds_;

    // The surface it was last laid on, and that surface's count of changes
    // right after: what changed since is all that can hide it.
    std::uint64_t laidOn_ = 0;
    std::uint64_t laidAt_ = 0;
};

}  // namespace vexlo
