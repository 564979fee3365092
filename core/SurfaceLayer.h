// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A layer of a drawing (DrawingSurface::drawLayer): a handle its drawer keeps
// from one drawing to the next. The surface that paints the layer keeps its
// pixels in it, of the surface's own kind, to lay them over again while what
// the layer is drawn from stays the same.

#include <memory>
#include <vector>

namespace vexlo {

// What a layer was last drawn from, compared in full before it is reused.
using LayerKey = std::vector<double>;

// What a kind of surface keeps of a layer it painted.
class LayerPixels {
public:
    virtual ~LayerPixels() = default;
    // Painted, and fit to be laid again.
    virtual bool valid() const = 0;
};

class SurfaceLayer {
public:
    // Pixels are kept that a surface can lay again.
    bool valid() const { return pixels_ && pixels_->valid(); }

    // The pixels kept, of kind P: those kept last when they are of that kind,
    // else none yet.
    template <class P>
    P& pixels()
    {
        if (auto* kept = dynamic_cast<P*>(pixels_.get()))
            return *kept;
        auto fresh = std::make_unique<P>();
        P& made = *fresh;
        pixels_ = std::move(fresh);
        return made;
    }

private:
    std::unique_ptr<LayerPixels> pixels_;
};

}  // namespace vexlo
