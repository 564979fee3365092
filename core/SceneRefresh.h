// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene at a display refresh of a running experiment: the growing front
// (with emission fronts, every front in flight, and the cone of a source
// faster than the signal with its half-angle; in an echo run the reflected
// fronts too, and the reflector),
// the paths, the transmitter's sine, the texts of the current state and, for
// every period received, where its start was emitted and received. Nothing is
// cleared: each frame is drawn over the last one, and only the front circle of
// the previous frame is painted over in near-white.

#include "DrawingSurface.h"
#include "ExperimentState.h"
#include "MachCone.h"

#include <optional>

namespace vexlo {

class SceneRefresh {
public:
    // Draws the frame and sets StepCount = 0, RadiusDrawn and, with the sine,
    // PeriodSpan. What does not change within a period is kept in layers and
    // laid over again; the picture is the same as drawing it all again.
    void draw(DrawingSurface& picture, ExperimentState& s, bool withSine, bool withTexts, SurfaceLayer& gridLayer);

private:
    std::vector<Front> goneFromFlight(const ExperimentState& s);

    // The edges of the cone at the apex, the source now.
    void drawCone(DrawingSurface& picture, const ExperimentState& s, Real S);
    bool paintOverCone(DrawingSurface& picture, Real S);

    // The edges and the label's corner, grid units, as the last frame drew them.
    struct ConeDrawn {
        ConeEdges edges;
        PlanePoint label;
    };
    std::optional<ConeDrawn> coneDrawn_;
    // The fronts of an echo run as the last frame drew them, and its time.
    std::vector<Front> drawnOut_, drawnBack_;
    Real drawnAt_;
    SurfaceLayer bodies_;  // the dots of the start positions and of the current emission point
    // The sine, a period a part; the texts of the current state; the
    // received periods, one a part. Laid in this order, as they would be
    // drawn; the parts grow with the run, and only what a new period adds is
    // painted.
    SurfaceLayer sine_, current_, received_;
    LayerKey bodiesKey_, sineKey_, currentKey_, receivedKey_;  // room kept from one refresh to the next
};

}  // namespace vexlo
