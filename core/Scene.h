// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene of the experiment on the main picture: the grid, and the
// geometry of the conventional period. One grid unit stands for Scale metres.

#include "DrawingSurface.h"
#include "ExperimentState.h"

namespace vexlo {

namespace SceneColour {
constexpr Colour Grid = RgbColor(200, 200, 200);
constexpr Colour Source = RgbColor(250, 0, 0);
constexpr Colour Front = RgbColor(255, 0, 0);
constexpr Colour Receiver = RgbColor(0, 0, 250);
constexpr Colour Marker = RgbColor(0, 250, 0);
constexpr Colour Simultaneous = RgbColor(255, 0, 255);
constexpr Colour PaintOver = RgbColor(250, 250, 250);
// The reflector of an echo run and the fronts it sends on.
constexpr Colour Reflector = RgbColor(210, 105, 0);
constexpr Colour Echo = RgbColor(255, 140, 0);
}  // namespace SceneColour

// The scene's user scale: x from SceneLeft to SceneRight, y from SceneTop
// down to SceneBottom.
constexpr double SceneLeft = -1, SceneTop = 14, SceneRight = 40, SceneBottom = -4;

// Radius of the dot that marks a body, in grid units.
constexpr double DotRadius = 0.2;

// Sets the scene's user scale and draws the grid with its numbers and the
// axes over what the picture holds. The grid never changes, so it is kept in
// `layer` and laid over again.
void DrawSceneGrid(DrawingSurface& picture, SurfaceLayer& layer);

// A label such as "Xn2(3)= 12,5": the index plainly, the value truncated
// toward zero to one decimal.
QString SceneLabel(const char* name, int index, Real value);

// Writes `first` and `second` above the model point (x, y): the first 0.9,
// the second 1.9 grid units higher, both 0.2 to the left.
void DrawLabelPair(DrawingSurface& picture, Real x, Real y, Real scale, const QString& first,
                   const QString& second);

// The bodies at times 0 and T00 joined by lines, and (withTexts) their
// coordinates and times.
void DrawInitialGeometry(DrawingSurface& picture, ExperimentState& s, bool withTexts);

// The reflector of an echo run, typed into X(3), Y(3) at time T00: its dots
// at times 0 and T00 joined by its path between them.
void DrawReflectorStart(DrawingSurface& picture, const ExperimentState& s);

}  // namespace vexlo
