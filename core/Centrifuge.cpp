// SPDX-License-Identifier: GPL-3.0-or-later
#include "Centrifuge.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace vexlo {

namespace {

constexpr CentrifugeMotionRow Motions[] = {
    {CentrifugeMotion::Absorber, QT_TRANSLATE_NOOP("Captions", "поглотитель")},
    {CentrifugeMotion::Emitter, QT_TRANSLATE_NOOP("Captions", "излучатель")},
};

constexpr CentrifugeTheoryRow Theories[] = {
    // Special relativity to the second order in b: K·b² (K = 0,5 is the
    // first term of the exact theory).
    {CentrifugeTheory::RelativityApprox, QT_TRANSLATE_NOOP("Captions", "СТО="),
     QT_TRANSLATE_NOOP("Tables", "СТО K*b^2"), [](Real b, Real, Real, Real K) { return K * b * b; },
     [](Real b, Real, Real, Real K) { return -(K * b * b); }, RgbColor(255, 0, 0)},
    // Special relativity exactly: the moving clock's time dilation,
    // 1/√(1 − b²) − 1 and √(1 − b²) − 1. At rotor speeds b² is about 1E-12
    // and those differences of numbers near 1 would keep only a few digits,
    // so they are written without the subtraction: 1 − √(1 − b²) is
    // b²/(1 + √(1 − b²)).
    {CentrifugeTheory::RelativityExact, QT_TRANSLATE_NOOP("Captions", "СТО точно"),
     QT_TRANSLATE_NOOP("Tables", "СТО точно"),
     [](Real b, Real, Real, Real) {
         const Real root = sqrt(Real(1) - b * b);
         return b * b / (root * (Real(1) + root));
     },
     [](Real b, Real, Real, Real) { return -(b * b / (Real(1) + sqrt(Real(1) - b * b))); }, RgbColor(0, 240, 0)},
    // The classical transverse effect: the signal crosses the rotor's motion,
    // √(V² + c²)/c − 1 and √(c² − V²)/c − 1, likewise without the subtraction.
    {CentrifugeTheory::Classical, QT_TRANSLATE_NOOP("Captions", "Классика"), QT_TRANSLATE_NOOP("Tables", "Классика"),
     [](Real, Real V, Real c, Real) { return V * V / (c * (sqrt(V * V + c * c) + c)); },
     [](Real, Real V, Real c, Real) { return -(V * V / (c * (sqrt(c * c - V * V) + c))); }, RgbColor(0, 0, 255)},
};

template <class Row, class Key>
const Row& RowOf(std::span<const Row> rows, Key Row::*key, Key value)
{
    for (const Row& row : rows)
        if (row.*key == value)
            return row;
    throw std::logic_error("a value without its row");
}

constexpr Colour GridColour = RgbColor(200, 200, 200);
constexpr Colour ZeroLineColour = RgbColor(100, 100, 100);
constexpr double PointRadius = 0.08;  // grid units

double PictureSide(Real extent)
{
    const double pixels = std::nearbyint(((extent + Real(1)) * Real(PixelsPerGridUnit)).value());
    if (!(pixels >= 1 && pixels <= MaxFramePicturePixels))
        throw CalcError("no picture of that size");
    return pixels;
}

// The grid's last column and its first and last rows, each a 16-bit integer.
struct GridIndices {
    int lastColumn, firstRow, lastRow;
};

GridIndices FrameGridIndices(Real W, Real H)
{
    const Real half = H / Real(2);
    return {Nearest16(W - Real(1)), Nearest16(Real(-1) - half), Nearest16(half)};
}

}  // namespace

std::span<const CentrifugeMotionRow> CentrifugeMotions() { return Motions; }

const CentrifugeMotionRow& MotionRow(CentrifugeMotion motion)
{
    return RowOf(CentrifugeMotions(), &CentrifugeMotionRow::motion, motion);
}

std::span<const CentrifugeTheoryRow> CentrifugeTheories() { return Theories; }

const CentrifugeTheoryRow& TheoryRow(CentrifugeTheory theory)
{
    return RowOf(CentrifugeTheories(), &CentrifugeTheoryRow::theory, theory);
}


Real FrequencyShift(CentrifugeTheory theory, CentrifugeMotion motion, Real V, Real c, Real K)
{
    const CentrifugeTheoryRow& row = TheoryRow(theory);
    const Real b = V / c;
    return motion == CentrifugeMotion::Absorber ? row.absorber(b, V, c, K) : row.emitter(b, V, c, K);
}

int Nearest16(Real x)
{
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    const double rounded = std::nearbyint(x.value());
    if (!(rounded >= std::numeric_limits<short>::min() && rounded <= std::numeric_limits<short>::max()))
        throw CalcError("outside the 16-bit range");
    return int(rounded);
}

void SetFrameExtents(CentrifugeValues& v)
{
    v.H = Real(2) * v.dvmax / v.Mdv;
    v.W = v.Vmax / v.MV;
}

QSize FramePictureSize(Real W, Real H)
{
    const double width = PictureSide(W), height = PictureSide(H);
    if (width * height > MaxFramePicturePixels)
        throw CalcError("a picture too large to hold");
    FrameGridIndices(W, H);
    return QSize(int(width), int(height));
}

// The grid is a sweep over every column i and, within it, every row j, each
// pass drawing row j's line, column i's line and both index labels. Lines and
// labels drawn again land on the same pixels, so each is drawn here once, in
// the order in which the sweep draws it for the last time: the picture is the
// sweep's, without drawing every line and label a score of times.
void DrawCentrifugeFrame(DrawingSurface& surface, Real W, Real H)
{
    const Real half = H / Real(2);
    const Real bottom = Real(-1) - half;
    // One spare grid unit left of x = 0 and below y = −H/2 for the labels.
    surface.setUserScale(Real(-1), half, W, bottom);

    const auto [lastColumn, firstRow, lastRow] = FrameGridIndices(W, H);
    const auto column = [&](int i) {
        surface.drawLine(Real(i), -half, Real(i), half, GridColour);
        surface.setCursor(Real(i) - Real(0.35), Real(-0.5) - half);
        surface.drawNumber(Real(i));
    };
    if (lastColumn >= -1 && firstRow <= lastRow) {
        for (int i = -1; i < lastColumn; ++i)
            column(i);
        for (int j = firstRow; j <= lastRow; ++j) {
            surface.drawLine(Real(0), Real(j), W, Real(j), GridColour);
            if (j == lastRow)
                column(lastColumn);
            surface.setCursor(Real(-1), Real(j) + Real(0.5));
            surface.drawNumber(Real(j));
        }
    }
    surface.drawLine(Real(0), Real(0), W, Real(0), ZeroLineColour);
}

void BuildCentrifugeCurve(DrawingSurface& surface, ExperimentState& s, const CentrifugeValues& v,
                          CentrifugeTheory theory, CentrifugeMotion motion)
{
    const CentrifugeTheoryRow& row = TheoryRow(theory);
    const auto shift = motion == CentrifugeMotion::Absorber ? row.absorber : row.emitter;
    for (int i = 1; i <= CentrifugeSamples; ++i) {
        const Real V = CentrifugeSampleSpeed(i, v);
        s.Aux2 = V / v.c;
        const Real b = s.Aux2;
        if (!CentrifugeDrawnAt(b))
            continue;
        surface.drawPoint(V / v.MV, shift(b, V, v.c, v.K) / v.Mdv, row.colour);
    }
}

void MarkCentrifugePoint(DrawingSurface& surface, const CentrifugeValues& v)
{
    surface.drawCircle(v.V / v.MV, v.dv / v.Mdv, Real(PointRadius), Black);
}

}  // namespace vexlo
