// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The relative frequency shift dv/v that Mössbauer experiments with
// centrifuges should show, against the rotor speed V of the absorber or the
// emitter on the rotor wall (b = V/c), by three theories, on a graph whose
// grid unit the captions call a centimetre.

#include "Colour.h"
#include "DrawingSurface.h"
#include "ExperimentState.h"
#include "Real.h"

#include <QSize>

#include <span>

namespace vexlo {

// Pixels of the picture's outer size per grid unit, in both directions.
constexpr double PixelsPerGridUnit = 24.91;
// The most pixels the graph's picture may hold (its outer width times its
// height; some 256 MB of image): a frame beyond it is a failure, never an
// image the memory cannot hold. Either side may be long within it.
constexpr double MaxFramePicturePixels = 64e6;
// Speeds above this fraction of c draw nothing.
constexpr double MaxDrawnSpeedFraction = 0.995;
constexpr int CentrifugeSamples = 5000;

// The centrifuge window's own values.
struct CentrifugeValues {
    Real c;                     // the speed of light, taken when the window loads
    Real Vmax, dvmax, MV, Mdv;  // range and scales of the last frame (m/s, dv/v per grid unit)
    Real W, H;                  // the graph's extents in grid units
    Real K;                     // the coefficient of the approximate relativity theory
    Real V, dv;                 // the current experimental point
};

enum class CentrifugeMotion { Absorber, Emitter };
enum class CentrifugeTheory { RelativityApprox, RelativityExact, Classical };

// The body on the rotor: its option caption, which also names its columns
// of the table.
struct CentrifugeMotionRow {
    CentrifugeMotion motion;
    const char* caption;
};
// The absorber, then the emitter.
std::span<const CentrifugeMotionRow> CentrifugeMotions();
const CentrifugeMotionRow& MotionRow(CentrifugeMotion motion);

// One theory: its option caption, its name in the table's columns, dv/v with
// the absorber or with the emitter moving, and the colour of its curve.
struct CentrifugeTheoryRow {
    CentrifugeTheory theory;
    const char* caption;
    const char* column;
    Real (*absorber)(Real b, Real V, Real c, Real K);
    Real (*emitter)(Real b, Real V, Real c, Real K);
    Colour colour;
};
// In the order of the options and of the table's columns.
std::span<const CentrifugeTheoryRow> CentrifugeTheories();
const CentrifugeTheoryRow& TheoryRow(CentrifugeTheory theory);

// A curve is sampled at CentrifugeSamples speeds up to Vmax of the last
// frame: the i-th (from 1) is i·Vmax/CentrifugeSamples. It is drawn where
// b = V/c is at most MaxDrawnSpeedFraction.
inline Real CentrifugeSampleSpeed(int i, const CentrifugeValues& v)
{
    return Real(i) * v.Vmax / Real(CentrifugeSamples);
}
inline bool CentrifugeDrawnAt(Real b) { return b <= Real(MaxDrawnSpeedFraction); }

// dv/v at speed V (b = V/c) by the theory for the moving body.
Real FrequencyShift(CentrifugeTheory theory, CentrifugeMotion motion, Real V, Real c, Real K);

// The 16-bit integer nearest to x, halves to the even neighbour; CalcError
// outside the 16-bit range.
int Nearest16(Real x);

// H = 2·dvmax/Mdv, then W = Vmax/MV; CalcError (leaving the rest) at the first
// that cannot be computed.
void SetFrameExtents(CentrifugeValues& v);

// The picture's outer size for extents W, H: (W + 1) and (H + 1) grid units,
// to the nearest pixel. CalcError when a side comes out below one pixel, the
// area above MaxFramePicturePixels, or a grid index beyond the 16-bit range
// (DrawCentrifugeFrame): a frame that passes here is drawn whole.
QSize FramePictureSize(Real W, Real H);

// The user scale, the grid with its index labels and the zero line for
// extents W, H (the picture already of FramePictureSize).
void DrawCentrifugeFrame(DrawingSurface& surface, Real W, Real H);

// The theory's curve over the last frame's range, a point at every sample
// drawn; b of every sample is left in s.Aux2.
void BuildCentrifugeCurve(DrawingSurface& surface, ExperimentState& s, const CentrifugeValues& v,
                          CentrifugeTheory theory, CentrifugeMotion motion);

// The current point (V, dv) as a small black circle.
void MarkCentrifugePoint(DrawingSurface& surface, const CentrifugeValues& v);

}  // namespace vexlo
