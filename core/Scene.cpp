// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene.h"

#include "NumberText.h"

namespace vexlo {

namespace {

void DrawGridLines(DrawingSurface& picture)
{
    for (int x = 0; x <= 40; ++x) {
        picture.drawLine(x, -3, x, 14, SceneColour::Grid);
        picture.setCursor(Real(x) - 0.3, -3.3);
        picture.drawNumber(x);
    }
    for (int y = -3; y <= 14; ++y) {
        picture.drawLine(-3, y, 40, y, SceneColour::Grid);
        picture.setCursor(-1, Real(y) + 0.5);
        picture.drawNumber(y);
    }
    picture.drawLine(0, 0, 40, 0, Black);
    picture.drawLine(0, -3, 0, 14, Black);
}

}  // namespace

void DrawSceneGrid(DrawingSurface& picture, SurfaceLayer& layer)
{
    picture.setUserScale(SceneLeft, SceneTop, SceneRight, SceneBottom);
    picture.drawLayer(layer, {}, DrawGridLines);
}

QString SceneLabel(const char* name, int index, Real value)
{
    return QStringLiteral("%1(%2)= %3")
        .arg(QLatin1String(name), QString::number(index), FormatNumber(TruncateTo(value, 10)));
}

void DrawLabelPair(DrawingSurface& picture, Real x, Real y, Real scale, const QString& first,
                   const QString& second)
{
    picture.setCursor(x / scale - 0.2, y / scale + 0.9);
    picture.drawText(first);
    picture.setCursor(x / scale - 0.2, y / scale + 1.9);
    picture.drawText(second);
}

void DrawInitialGeometry(DrawingSurface& picture, ExperimentState& s, bool withTexts)
{
    const Real S = s.Scale;
    // The two bodies at time 0 and at time T00.
    picture.drawLine(s.Xn2[1] / S, s.Yn2[1] / S, s.Xn1[0] / S, s.Yn1[0] / S, SceneColour::Simultaneous);
    picture.drawLine(s.Xn2[2] / S, s.Yn2[2] / S, s.Xn1[1] / S, s.Yn1[1] / S, SceneColour::Simultaneous);
    picture.drawCircle(s.Xn2[0] / S, s.Yn2[0] / S, DotRadius, SceneColour::Source);
    picture.drawCircle(s.Xn2[2] / S, s.Yn2[2] / S, DotRadius, SceneColour::Source);
    picture.drawCircle(s.Xn1[1] / S, s.Yn1[1] / S, DotRadius, SceneColour::Receiver);
    if (!withTexts)
        return;

    // The receiver at time 0, with its dot between its two texts.
    picture.setCursor(s.Xn1[0] / S - 0.2, s.Yn1[0] / S + 0.9);
    picture.drawText(SceneLabel("Xn1", 0, s.Xn1[0]));
    picture.drawCircle(s.Xn1[0] / S, s.Yn1[0] / S, DotRadius, SceneColour::Receiver);
    picture.setCursor(s.Xn1[0] / S - 0.2, s.Yn1[0] / S + 1.9);
    picture.drawText(SceneLabel("Tn1", 0, s.Tn1[0]));

    DrawLabelPair(picture, s.Xn2[1], s.Yn2[1], S, SceneLabel("Xn2", 1, s.Xn2[1]), SceneLabel("Tn2", 1, 0));
    DrawLabelPair(picture, s.Xn2[2], s.Yn2[2], S, SceneLabel("Xn2", 2, s.Xn2[2]), SceneLabel("Tn2", 2, s.Tn2[2]));
    DrawLabelPair(picture, s.Xn1[1], s.Yn1[1], S, SceneLabel("Xn1", 1, s.Xn1[1]), SceneLabel("Tn1", 1, s.Tn1[1]));
}

void DrawReflectorStart(DrawingSurface& picture, const ExperimentState& s)
{
    const Real S = s.Scale;
    const Real x0 = s.X[3] - s.T00 * s.VX[3], y0 = s.Y[3] - s.T00 * s.VY[3];
    picture.drawLine(x0 / S, y0 / S, s.X[3] / S, s.Y[3] / S, SceneColour::Reflector);
    picture.drawCircle(x0 / S, y0 / S, DotRadius, SceneColour::Reflector);
    picture.drawCircle(s.X[3] / S, s.Y[3] / S, DotRadius, SceneColour::Reflector);
}

}  // namespace vexlo
