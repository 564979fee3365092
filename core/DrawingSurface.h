// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture area as the program draws on it: a user coordinate system,
// a text cursor and persistent drawing. Coordinates are user units, which
// the surface takes in single precision as the original picture areas do;
// a value too large for that is an overflow of the calling handler.

#include "Colour.h"
#include "Real.h"
#include "SurfaceLayer.h"

#include <QString>

#include <functional>

namespace vexlo {

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Left x1, top y1, right x2, bottom y2; where y1 > y2, y grows upward.
    virtual void setUserScale(Real x1, Real y1, Real x2, Real y2) = 0;
    virtual void clear() = 0;
    virtual void drawLine(Real x1, Real y1, Real x2, Real y2, Colour colour) = 0;
    // An outline; r is in horizontal user units, so the circle is round on screen.
    virtual void drawCircle(Real x, Real y, Real r, Colour colour) = 0;
    virtual void drawPoint(Real x, Real y, Colour colour) = 0;
    // The next text's top-left corner.
    virtual void setCursor(Real x, Real y) = 0;
    // From the cursor, in the default font on a transparent background; a CR LF
    // pair starts a new line, one line lower, at the left edge.
    virtual void drawText(const QString& text) = 0;
    // A number as the surface writes it: a blank before a non-negative one.
    void drawNumber(Real v);

    // Draws what `paint` draws. A surface that keeps pixels may reuse the
    // pixels of the last call with an equal key instead of painting again;
    // the picture is the same either way, so the key must hold every value
    // the painting depends on, and the painting sets the cursor before each
    // of its texts.
    virtual void drawLayer(SurfaceLayer& layer, const LayerKey& key,
                           const std::function<void(DrawingSurface&)>& paint);
    // A layer that grows in parts, one after another, each drawn over those
    // before (a part a received period): `key` is `head` values, then
    // `partSize` values for each part. `paint` draws the parts from the one
    // it is given on; a surface that keeps the pixels of a drawing from a key
    // that this one extends by whole parts paints only the parts added.
    void drawLayerInParts(SurfaceLayer& layer, const LayerKey& key, std::size_t head, std::size_t partSize,
                          const std::function<void(DrawingSurface&, std::size_t firstPart)>& paint);
};

// Single precision, as the picture areas take their coordinates; larger
// magnitudes overflow.
float ToSingle(Real v);

}  // namespace vexlo
