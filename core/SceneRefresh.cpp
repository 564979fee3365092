// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneRefresh.h"

#include "MachCone.h"
#include "NumberText.h"
#include "Scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace vexlo {

namespace {

// A dot marks a body: a circle of DotRadius grid units.
void Dot(DrawingSurface& picture, Real x, Real y, Real S, Colour colour)
{
    picture.drawCircle(x / S, y / S, DotRadius, colour);
}

// The source has already passed the place where it emitted the start of period k.
bool SourcePassed(const ExperimentState& s, int k) { return Real(s.SgnVX2) * s.X[2] >= Real(s.SgnVX2) * s.Xk2[k]; }

void DrawFront(DrawingSurface& picture, ExperimentState& s, int p, Real S)
{
    if (Real(s.SgnVX2) * s.Xn2[p] > Real(s.SgnVX2) * s.X[2])
        return;  // the source has not reached the emission point yet
    const Real cx = s.Xn2[p] / S, cy = s.Yn2[p] / S;
    picture.drawCircle(cx, cy, s.RadiusDrawn / S, SceneColour::PaintOver);
    if (s.RadiusDrawn / S - 0.04 > 0)
        picture.drawCircle(cx, cy, s.RadiusDrawn / S - 0.04, SceneColour::PaintOver);
    s.RadiusDrawn = s.Radius;
    picture.drawCircle(cx, cy, s.Radius / S, SceneColour::Front);
}

// A front of the emission model is drawn again only once it has grown by
// this much, in grid units, since it was last drawn: about a pixel of the
// main picture (783 pixels for 41 units), so that it grows smoothly, while a
// front that grows more slowly is not drawn again on the same pixels at
// every refresh.
constexpr double FrontQuantum = 0.05;
// Closer than this, in grid units, a circle may share pixels with another.
constexpr double PixelReach = 0.1;

// The circle of centre (x, y) and radius r, in grid units, has a point within
// the scene (with a pixel's reach to spare).
bool CircleInView(double x, double y, double r)
{
    const double nx = std::clamp(x, SceneLeft, SceneRight), ny = std::clamp(y, SceneBottom, SceneTop);
    const double fx = std::max(std::abs(x - SceneLeft), std::abs(x - SceneRight));
    const double fy = std::max(std::abs(y - SceneBottom), std::abs(y - SceneTop));
    return std::hypot(x - nx, y - ny) <= r + PixelReach && std::hypot(fx, fy) >= r - PixelReach;
}

// The least distance between the outlines of two circles, in grid units.
double OutlineGap(double x1, double y1, double r1, double x2, double y2, double r2)
{
    const double d = std::hypot(x2 - x1, y2 - y1);
    return std::max({d - r1 - r2, std::abs(r1 - r2) - d, 0.0});
}

// A list of fronts in flight as one frame draws it, in the order of
// emission: the colour of its fronts, and which of them have grown, have
// been painted over, and where each was drawn before this frame (m).
struct FramedFronts {
    std::vector<Front*> fronts;
    Colour colour;
    std::vector<char> grown, paintedOver;
    std::vector<double> wasDrawn;
};

// The fronts of `lists` in one, in the order of emission.
std::vector<Front*> InOrderOfEmission(std::initializer_list<FrontsInFlight*> lists)
{
    std::vector<Front*> all;
    for (FrontsInFlight* list : lists)
        for (Front& f : list->fronts())
            all.push_back(&f);
    std::sort(all.begin(), all.end(), [](const Front* a, const Front* b) { return a->period < b->period; });
    return all;
}

// Each front of the list that has grown by FrontQuantum since it was last
// drawn (with `every`, each front) is painted over where it was drawn.
void PaintOverGrown(DrawingSurface& picture, const ExperimentState& s, Real S, FramedFronts& list, bool every)
{
    const std::vector<Front*>& fronts = list.fronts;
    const std::size_t n = fronts.size();
    list.grown.assign(n, 0);
    list.paintedOver.assign(n, 0);
    list.wasDrawn.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        list.wasDrawn[i] = fronts[i]->radiusDrawn.value();
        Front& f = *fronts[i];
        const Real r = f.radius(s.Tcur, s.Vs);
        if (!every && f.radiusDrawn != 0 && r / S - f.radiusDrawn / S < FrontQuantum)
            continue;
        list.grown[i] = 1;
        const Real cx = f.centre.x / S, cy = f.centre.y / S, drawn = f.radiusDrawn / S;
        // One outline on the same pixels covers the one drawn there.
        if (f.radiusDrawn != 0 && CircleInView(cx.value(), cy.value(), drawn.value())) {
            picture.drawCircle(cx, cy, drawn, SceneColour::PaintOver);
            list.paintedOver[i] = 1;
        }
    }
}

// Each grown front of the list drawn at its radius now; a front not drawn
// anew whose outline comes within a pixel of a band painted over is drawn
// again where it was.
void DrawGrown(DrawingSurface& picture, const ExperimentState& s, Real S, FramedFronts& list)
{
    const std::vector<Front*>& fronts = list.fronts;
    const std::size_t n = fronts.size();
    const auto nearBand = [&](std::size_t j, std::size_t i) {
        const Front &a = *fronts[j], &b = *fronts[i];
        const double gap = OutlineGap(a.centre.x.value(), a.centre.y.value(), list.wasDrawn[j], b.centre.x.value(),
                                      b.centre.y.value(), list.wasDrawn[i]);
        return gap < PixelReach * S.value();
    };
    for (std::size_t i = 0; i < n; ++i) {
        Front& f = *fronts[i];
        const bool damaged = !list.grown[i] && ((i > 0 && list.paintedOver[i - 1] && nearBand(i, i - 1)) ||
                                                (i + 1 < n && list.paintedOver[i + 1] && nearBand(i, i + 1)));
        if (!list.grown[i] && !damaged)
            continue;
        if (list.grown[i])
            f.radiusDrawn = f.radius(s.Tcur, s.Vs);
        const Real cx = f.centre.x / S, cy = f.centre.y / S, r = f.radiusDrawn / S;
        if (CircleInView(cx.value(), cy.value(), r.value()))
            picture.drawCircle(cx, cy, r, list.colour);
    }
}

// Every front in flight, each from its own centre (with those of a cone
// that have passed the receiver), and in an echo run every reflected front,
// each from where it was reflected, in a colour of its own; the fronts of an
// echo run `gone` from flight since the last frame painted over where they
// were drawn. All painting over comes first, so that no front drawn in this
// frame is painted over by another. With `every`, each front is drawn anew,
// as after the cone's edges, which touch them all, have been painted over.
void DrawFrontsInFlight(DrawingSurface& picture, ExperimentState& s, Real S, const std::vector<Front>& gone,
                        bool every)
{
    for (const Front& f : gone) {
        const Real cx = f.centre.x / S, cy = f.centre.y / S, drawn = f.radiusDrawn / S;
        if (CircleInView(cx.value(), cy.value(), drawn.value()))
            picture.drawCircle(cx, cy, drawn, SceneColour::PaintOver);
    }
    FramedFronts lists[] = {{InOrderOfEmission({&s.Fronts, &s.FrontsPassed}), SceneColour::Front, {}, {}, {}},
                            {InOrderOfEmission({&s.Echoes}), SceneColour::Echo, {}, {}, {}}};
    for (FramedFronts& list : lists)
        PaintOverGrown(picture, s, S, list, every);
    for (FramedFronts& list : lists)
        DrawGrown(picture, s, S, list);
}

// The first k from `from` to `to` at which `reached` holds, for a `reached`
// that stays true once it holds; to + 1 when it never does.
template <typename Reached>
int FirstReached(int from, int to, Reached reached)
{
    int end = to + 1;
    while (from < end) {
        const int mid = from + (end - from) / 2;
        if (reached(mid))
            end = mid;
        else
            from = mid + 1;
    }
    return from;
}

// The points of periods `firstPeriod` + 1 to p - 1 of the sine, 2000 a
// period, from the last point of the period before, so that the curve drawn
// from the record runs on where it was left.
void DrawSine(DrawingSurface& picture, const ExperimentState& s, int p, Real S, int firstPeriod)
{
    const Real x0 = s.Xn2[1] / S;
    const int last = (p - 1) * 2000;
    auto x = [&](int k) { return Real(k) * s.PeriodSpan / 2000 + x0; };
    auto y = [&](int k) { return sin(Real(k) * s.PeriodSpan * S / 5 / 2000 / 1.592); };

    // Late in a run the curve reaches far beyond the picture. A point right
    // of the scene lies beyond the picture's right edge, whatever its size;
    // one left of it may still round into the first column of a very narrow
    // picture, but not one more than the scene's width away. As x grows (or
    // falls) steadily with k, only the points between two found by halving
    // are drawn. Where a point would fail, every point is drawn as it comes,
    // for the failure to happen at the same one: both x and the sine's
    // argument are steady in k, so the two ends tell.
    int first = 1, end = last;
    const auto computes = [&](int k) {
        try {
            ToSingle(x(k));
            ToSingle(y(k));
            return true;
        } catch (const CalcError&) {
            return false;
        }
    };
    if (last >= 1 && computes(1) && computes(last)) {
        const double lo = SceneLeft - (SceneRight - SceneLeft), hi = SceneRight + 1;
        const bool rising = s.PeriodSpan >= 0;
        first = FirstReached(1, last, [&](int k) { return rising ? x(k) >= lo : x(k) <= hi; });
        end = FirstReached(1, last, [&](int k) { return rising ? x(k) > hi : x(k) < lo; }) - 1;
    }
    for (int k = std::max(first, firstPeriod * 2000); k <= end; ++k)
        picture.drawPoint(x(k), y(k), SceneColour::Marker);
}

void DrawCurrentTexts(DrawingSurface& picture, const ExperimentState& s, int p, Real S)
{
    DrawLabelPair(picture, s.Xn1[0], s.Yn1[0], S, SceneLabel("Xn1", 0, s.Xn1[0]), SceneLabel("Tn1", 0, s.Tn1[0]));
    // Once period 1 is received its labels are written there again, over
    // these and to the same pixels: left to that.
    const QString emitted = SceneLabel("Tn2", 1, 0);
    if (p < 2 || SceneLabel("Tn2", 1, s.Tn2[1]) != emitted)
        DrawLabelPair(picture, s.Xn2[1], s.Yn2[1], S, SceneLabel("Xn2", 1, s.Xn2[1]), emitted);
    DrawLabelPair(picture, s.Xn2[p], s.Yn2[p], S, SceneLabel("Xn2", p, s.Xn2[p]), SceneLabel("Tn2", p, s.Tn2[p]));
}

void DrawText(DrawingSurface& picture, Real x, Real y, const QString& text)
{
    picture.setCursor(x, y);
    picture.drawText(text);
}

void DrawNumber(DrawingSurface& picture, Real x, Real y, int number)
{
    picture.setCursor(x, y);
    picture.drawNumber(number);
}

// Where the start of period k was emitted and received, and the markers that
// count the periods along the X axis and behind the receiver.
void DrawReceivedPeriod(DrawingSurface& picture, const ExperimentState& s, int k, Real S, bool withTexts)
{
    Dot(picture, s.Xn2[k], s.Yn2[k], S, SceneColour::Source);

    const Real marker = s.Xn2[1] / S + s.PeriodSpan / 2 + s.PeriodSpan * Real(k - 1);
    picture.drawCircle(marker + 0.3, 0, 0.6, SceneColour::Marker);
    DrawNumber(picture, marker, 0.3, k);

    const bool passed = SourcePassed(s, k);
    if (passed)
        Dot(picture, s.Xk2[k], s.Yk2[k], S, SceneColour::Source);
    Dot(picture, s.Xn1[k], s.Yn1[k], S, SceneColour::Receiver);
    Dot(picture, s.Xk1[k - 1], s.Yk1[k - 1], S, SceneColour::Receiver);
    if (s.Echo != 0) {  // the signal's path: from the emission to the reflection, and on to the reception
        Dot(picture, s.Xk3[k - 1], s.Yk3[k - 1], S, SceneColour::Reflector);
        picture.drawLine(s.Xk1[k - 1] / S, s.Yk1[k - 1] / S, s.Xk3[k - 1] / S, s.Yk3[k - 1] / S, SceneColour::Marker);
        picture.drawLine(s.Xk3[k - 1] / S, s.Yk3[k - 1] / S, s.Xn2[k] / S, s.Yn2[k] / S, SceneColour::Marker);
    } else {
        picture.drawLine(s.Xk1[k - 1] / S, s.Yk1[k - 1] / S, s.Xn2[k] / S, s.Yn2[k] / S, SceneColour::Marker);
    }
    picture.drawLine(s.Xn2[k + 1] / S, s.Yn2[k + 1] / S, s.Xn1[k] / S, s.Yn1[k] / S, SceneColour::Simultaneous);

    const Real behind = s.Xk1[k - 1] / S - Real(s.SgnVX1) * 2.3;
    picture.drawCircle(behind, s.Yk1[k - 1] / S - 0.5, 0.6, SceneColour::Marker);
    DrawNumber(picture, behind - 0.3, s.Yk1[k - 1] / S - 0.2, k - 1);

    if (!withTexts)
        return;
    DrawLabelPair(picture, s.Xn2[k], s.Yn2[k], S, SceneLabel("Xn2", k, s.Xn2[k]), SceneLabel("Tn2", k, s.Tn2[k]));
    if (passed)
        DrawText(picture, s.Xk2[k] / S - 0.2, s.Yk2[k] / S + 2.9, SceneLabel("Xk2", k, s.Xk2[k]));
    DrawLabelPair(picture, s.Xn1[k], s.Yn1[k], S, SceneLabel("Xn1", k, s.Xn1[k]), SceneLabel("Tn1", k, s.Tn1[k]));
    DrawText(picture, s.Xk1[k - 1] / S - 0.2, s.Yk1[k - 1] / S + 2.9, SceneLabel("Xk1", k - 1, s.Xk1[k - 1]));
    DrawText(picture, s.Xk1[k - 1] / S - 0.2, s.Yk1[k - 1] / S + 3.9, SceneLabel("Tk1", k - 1, s.Tk1[k - 1]));
}

// The periods whose start has reached the receiver are drawn, 1 .. p − 1;
// with emission fronts, which may arrive in any order, each of 1 .. the
// highest received that has arrived (short of the last the records hold,
// whose line of simultaneous places would lie beyond them).
int HighestDrawn(const ExperimentState& s, int p)
{
    return s.EmissionFronts != 0 ? std::min(s.StartsReceived, PeriodArray::Last - 1) : p - 1;
}

bool Drawn(const ExperimentState& s, int k) { return s.EmissionFronts == 0 || FrontReceived(s, k); }

// The cone's edges in dark red, and its half-angle written just ahead of
// the apex, where no front has come yet.
constexpr Colour ConeColour = RgbColor(150, 0, 0);

// To two decimals, rounded: arcsin(1/2) is 30°, whatever the last digit of
// the conversion to degrees.
QString ConeLabel(Real halfAngle)
{
    return QStringLiteral("arcsin(Vs/V) = %1°").arg(FormatNumber(Real(std::round(halfAngle.value() * 100) / 100)));
}

// About the box the label takes in grid units, with room to spare, at the
// main picture's type and size: the box painted over before it moves on.
constexpr double LabelWidth = 7.5, LabelHeight = 1.0, LabelAhead = 0.6;
// Rows of the painting over, closer than a pixel.
constexpr double PaintRow = 0.04;

// The label's top-left corner: its box wholly ahead of the apex in the
// direction of the source's motion, and to the left of its path, clear of it.
PlanePoint LabelCorner(const ExperimentState& s, const ConeEdges& e, Real S)
{
    const double speed = std::hypot(s.VX[2].value(), s.VY[2].value());
    const double ux = s.VX[2].value() / speed, uy = s.VY[2].value() / speed;
    const double reach = LabelAhead + std::hypot(LabelWidth, LabelHeight) / 2;
    const double aside = LabelHeight / 2 + 0.2;
    const double cx = (e.apex.x / S).value() + ux * reach - uy * aside;
    const double cy = (e.apex.y / S).value() + uy * reach + ux * aside;
    return {cx - LabelWidth / 2, cy + LabelHeight / 2};
}

void DrawEdges(DrawingSurface& picture, const ConeEdges& e, Real S, Colour colour)
{
    picture.drawLine(e.left.x / S, e.left.y / S, e.apex.x / S, e.apex.y / S, colour);
    picture.drawLine(e.apex.x / S, e.apex.y / S, e.right.x / S, e.right.y / S, colour);
}

// What the layers of the history are drawn from, written into their keys
// (whose room is kept from one refresh to the next): the sine's head, then a
// part a period; the current texts'; the received periods' head, then a part
// a period. Reading these elements fails only where drawing them would.
constexpr std::size_t SineHead = 3, SinePart = 1;
constexpr std::size_t ReceivedHead = 7, ReceivedPart = 17;

void SineKey(LayerKey& key, const ExperimentState& s, int p)
{
    key.assign({s.Scale.value(), s.PeriodSpan.value(), s.Xn2[1].value()});
    for (int k = 1; k <= p - 1; ++k)
        key.push_back(k);
}

void CurrentKey(LayerKey& key, const ExperimentState& s, int p)
{
    key.assign({double(p), s.Scale.value(), s.Xn2[1].value(), s.Yn2[1].value(), s.Tn2[1].value(), s.Xn1[0].value(),
                s.Yn1[0].value(), s.Tn1[0].value(), s.Xn2[p].value(), s.Yn2[p].value(), s.Tn2[p].value()});
}

void ReceivedKey(LayerKey& key, const ExperimentState& s, int p, bool withTexts)
{
    const Real head[ReceivedHead] = {s.Scale, s.PeriodSpan, s.Xn2[1], Real(withTexts), Real(s.SgnVX1), Real(s.SgnVX2),
                                    Real(s.Echo)};
    const int highest = HighestDrawn(s, p);
    key.resize(ReceivedHead + ReceivedPart * std::size_t(std::max(highest, 0)));
    double* v = key.data();
    for (Real r : head)
        *v++ = r.value();
    for (int k = 1; k <= highest; ++k) {
        const Real period[ReceivedPart] = {s.Xn2[k], s.Yn2[k], s.Tn2[k], s.Xk2[k], s.Yk2[k], Real(SourcePassed(s, k)),
                                           s.Xn1[k], s.Yn1[k], s.Tn1[k], s.Xk1[k - 1], s.Yk1[k - 1], s.Tk1[k - 1],
                                           s.Xn2[k + 1], s.Yn2[k + 1], s.Xk3[k - 1], s.Yk3[k - 1], Real(Drawn(s, k))};
        for (Real r : period)
            *v++ = r.value();
    }
}

}  // namespace

// An echo run keeps the picture to the fronts in flight: a front reflected
// goes on as its echo, and an echo received has done its work. Each such
// front drawn in the last frame of this run is gone.
std::vector<Front> SceneRefresh::goneFromFlight(const ExperimentState& s)
{
    std::vector<Front> gone;
    if (s.Echo == 0 || s.Tcur < drawnAt_)  // no echo run, or a new run since
        return gone;
    const auto collect = [&](const std::vector<Front>& drawn, const FrontsInFlight& now) {
        for (const Front& f : drawn)
            if (f.radiusDrawn != 0 && !now.find(f.period))
                gone.push_back(f);
    };
    collect(drawnOut_, s.Fronts);
    collect(drawnBack_, s.Echoes);
    return gone;
}

void SceneRefresh::draw(DrawingSurface& picture, ExperimentState& s, bool withSine, bool withTexts,
                        SurfaceLayer& gridLayer)
{
    s.StepCount = 0;
    const int p = s.PeriodNo;
    const Real S = s.Scale;

    const bool coneMoves = paintOverCone(picture, S);
    if (s.EmissionFronts != 0) {
        DrawFrontsInFlight(picture, s, S, goneFromFlight(s), coneMoves);
        if (s.Echo != 0) {
            drawnOut_ = s.Fronts.fronts();
            drawnBack_ = s.Echoes.fronts();
            drawnAt_ = s.Tcur;
        }
    } else
        DrawFront(picture, s, p, S);
    DrawSceneGrid(picture, gridLayer);

    // The paths of both bodies so far, and the two at time 0.
    picture.drawLine(s.Xn1[0] / S, s.Yn1[0] / S, s.X[1] / S, s.Y[1] / S, SceneColour::Receiver);
    picture.drawLine(s.Xn2[0] / S, s.Yn2[0] / S, s.X[2] / S, s.Y[2] / S, SceneColour::Source);
    picture.drawLine(s.Xn2[1] / S, s.Yn2[1] / S, s.Xn1[0] / S, s.Yn1[0] / S, SceneColour::Simultaneous);
    const bool echo = s.Echo != 0;
    if (echo)  // the reflector's path so far
        picture.drawLine(s.Xn3 / S, s.Yn3 / S, s.X[3] / S, s.Y[3] / S, SceneColour::Reflector);

    bodiesKey_.assign({S.value(), s.Xn1[0].value(), s.Yn1[0].value(), s.Xn2[0].value(), s.Yn2[0].value(),
                       s.Xn2[p].value(), s.Yn2[p].value(), double(echo), s.Xn3.value(), s.Yn3.value()});
    picture.drawLayer(bodies_, bodiesKey_, [&](DrawingSurface& layer) {
        Dot(layer, s.Xn1[0], s.Yn1[0], S, SceneColour::Receiver);
        Dot(layer, s.Xn2[0], s.Yn2[0], S, SceneColour::Source);
        Dot(layer, s.Xn2[p], s.Yn2[p], S, SceneColour::Source);
        if (echo)
            Dot(layer, s.Xn3, s.Yn3, S, SceneColour::Reflector);
    });

    // The source's travel in one period, in grid units.
    if (withSine)
        s.PeriodSpan = s.T00 * s.VX[2] / S;

    SineKey(sineKey_, s, p);
    CurrentKey(currentKey_, s, p);
    ReceivedKey(receivedKey_, s, p, withTexts);
    if (withSine)
        picture.drawLayerInParts(sine_, sineKey_, SineHead, SinePart, [&](DrawingSurface& layer, std::size_t kept) {
            DrawSine(layer, s, p, S, int(kept));
        });
    if (withTexts)
        picture.drawLayer(current_, currentKey_, [&](DrawingSurface& layer) { DrawCurrentTexts(layer, s, p, S); });
    picture.drawLayerInParts(received_, receivedKey_, ReceivedHead, ReceivedPart,
                             [&](DrawingSurface& layer, std::size_t kept) {
                                 for (int k = int(kept) + 1; k <= HighestDrawn(s, p); ++k)
                                     if (Drawn(s, k))
                                         DrawReceivedPeriod(layer, s, k, S, withTexts);
                             });

    if (s.EmissionFronts != 0)
        drawCone(picture, s, S);
}

void SceneRefresh::drawCone(DrawingSurface& picture, const ExperimentState& s, Real S)
{
    const std::optional<Real> angle = ConeHalfAngle(s);
    std::optional<ConeEdges> edges = angle ? ConeEdgesAt(s, s.Tcur, {s.X[2], s.Y[2]}) : std::nullopt;
    if (!edges)
        return;
    DrawEdges(picture, *edges, S, ConeColour);
    const PlanePoint corner = LabelCorner(s, *edges, S);
    picture.setCursor(corner.x, corner.y);
    picture.drawText(ConeLabel(*angle));
    coneDrawn_ = ConeDrawn{*edges, corner};
}

// The edges and the label move with the source: those of the last frame are
// painted over before anything of this one is drawn. The fronts the edges
// touched are then drawn anew.
bool SceneRefresh::paintOverCone(DrawingSurface& picture, Real S)
{
    if (!coneDrawn_)
        return false;
    DrawEdges(picture, coneDrawn_->edges, S, SceneColour::PaintOver);
    const PlanePoint& c = coneDrawn_->label;
    for (Real y = c.y; y >= c.y - LabelHeight; y = y - PaintRow)
        picture.drawLine(c.x, y, c.x + LabelWidth, y, SceneColour::PaintOver);
    coneDrawn_.reset();
    return true;
}

}  // namespace vexlo
