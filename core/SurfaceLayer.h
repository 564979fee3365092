// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A layer of a drawing (DrawingSurface::drawLayer): a handle its drawer keeps
// from one drawing to the next. The surface that paints the layer keeps its
// pixels in it, of the surface's own kind, to lay them over again while what
// the layer is drawn from stays the same.

#include <cstddef>
#include <cstring>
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

    // A layer drawn in parts, one after another, each over those before:
    // its key is `head` values, then `partSize` values for each part.
    void drawInParts(std::size_t head, std::size_t partSize) { head_ = head, partSize_ = partSize; }
    bool drawnInParts() const { return partSize_ != 0; }
    // How many parts of the layer last drawn from `last` a drawing from
    // `key` has in common with it: its head and its first parts the same
    // to the bit.
    std::size_t partsInCommon(const LayerKey& last, const LayerKey& key) const
    {
        if (partSize_ == 0 || last.size() < head_ || key.size() < head_ || (last.size() - head_) % partSize_ != 0 ||
            last.size() > key.size() ||
            (!last.empty() && std::memcmp(last.data(), key.data(), last.size() * sizeof(double)) != 0))
            return 0;
        return (last.size() - head_) / partSize_;
    }
    // While the layer is painted: how many of its first parts the surface
    // still holds, which the painting leaves as they are; 0 when it paints
    // them all.
    std::size_t partsKept() const { return partsKept_; }
    void setPartsKept(std::size_t parts) { partsKept_ = parts; }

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
    std::size_t head_ = 0, partSize_ = 0, partsKept_ = 0;
};

}  // namespace vexlo
