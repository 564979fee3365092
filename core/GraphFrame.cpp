// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphFrame.h"

#include "Texts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vexlo {

namespace {

constexpr Colour GridGrey = RgbColor(200, 200, 200);

const LegendRow Legend[] = {
    {"4-1", RgbColor(255, 0, 0), -4, 16.4, -1.5, 16.8,
     QT_TRANSLATE_NOOP("Pictures", "(4-1) v=v(4-4)/G: вариант формулы СТО")},
    {"4-2", RgbColor(200, 0, 0), -4, 15.4, -1.5, 15.8,
     QT_TRANSLATE_NOOP("Pictures", "(4-2) v=v0*G/(1-V/Vs): вариант формулы СТО")},
    {"4-3", Black, -4, 14.4, -1.5, 14.8, QT_TRANSLATE_NOOP("Pictures", "(4-3) v=v0*G/(1+V/Vs): вариант формулы СТО")},
    {"4-4", RgbColor(255, 0, 200), -4, 13.4, -1.5, 13.8,
     QT_TRANSLATE_NOOP("Pictures", "СТО (4-4) v=v0*(1-V/Vs): формула первого порядка по V/Vs")},
    {"2", RgbColor(0, 220, 0), 0, 16.4, 2.5, 16.8,
     QT_TRANSLATE_NOOP("Pictures", "Лоренц (2): луч зрения по одновременным положениям тел")},
    {"4-5", RgbColor(0, 255, 0), 0, 15.4, 2.5, 15.8,
     QT_TRANSLATE_NOOP("Pictures", "Айвс (4-5) v=v(2)*G2/G1: формула Лоренца с релятивистскими множителями")},
    {"3", RgbColor(0, 0, 150), 0, 14.4, 2.5, 14.8,
     QT_TRANSLATE_NOOP("Pictures", "Сорвел (3): луч зрения из точки, где источник излучил сигнал")},
    {"3-2", RgbColor(0, 0, 255), 0, 13.4, 2.5, 13.8,
     QT_TRANSLATE_NOOP("Pictures", "(3-2): формула Сорвела (3) с поправками на аберрацию dv1, dv2")},
    {QT_TRANSLATE_NOOP("Pictures", "2 как 3-2"), RgbColor(0, 180, 0), 0, 12.4, 2.5, 12.8,
     QT_TRANSLATE_NOOP("Pictures", "Формула Лоренца (2) с поправками на аберрацию dv1, dv2, как в (3-2)")},
};

// The whole frame's window, whose units the fitted ones are measured in.
constexpr double WholeWidth = 41, WholeHeight = 18;

// 1, 2 or 5 times a power of ten, the least not below `rough`.
double RoundStep(double rough)
{
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough)
            return m * power;
    return 10 * power;
}

// A span to show: `span` itself, or where it is none (a single value) a
// little around `at`.
double Shown(double span, double at, double least) { return span > 0 ? span : std::max(least, std::abs(at) / 50); }
// How far a row of the legend reaches, from its segment's left end.
constexpr double LeftColumnEnd = 0, RightColumnWidth = 8;

}  // namespace

std::span<const LegendRow> FormulaLegend() { return Legend; }

const LegendRow& LegendRowOf(QStringView label)
{
    for (const LegendRow& row : Legend)
        if (label == QString::fromUtf8(row.label))
            return row;
    throw std::invalid_argument("no formula " + label.toString().toStdString() + " in the legend");
}

Colour FormulaColour(QStringView label) { return LegendRowOf(label).colour; }

const LegendRow* LegendRowAt(double x, double y)
{
    for (const LegendRow& row : Legend) {
        const double end = row.segmentLeft < LeftColumnEnd ? LeftColumnEnd : row.segmentLeft + RightColumnWidth;
        if (x >= row.segmentLeft && x < end && y >= row.segmentY - 0.5 && y < row.segmentY + 0.5)
            return &row;
    }
    return nullptr;
}

Real GraphXFromSpeed(Real f) { return Real(20) * f; }

Real GraphXFromAngle(Real Q) { return Real(20) * (Q / 90 - 1); }

Real GraphYFromRatio(const ExperimentState& s, Real r) { return r / s.GraphScale; }

Real AcrossAt(Real x, bool angles) { return angles ? (x / 20 + 1) * 90 : x / 20; }

FrameUnits UnitsOf(const GraphWindow& w)
{
    return {(w.right - w.left) / WholeWidth, (w.top - w.bottom) / WholeHeight};
}

GraphWindow DrawFittedGraphFrame(ExperimentState& s, DrawingSurface& picture, Real typedScale, bool angles,
                                 GraphRanges r)
{
    s.GraphScale = typedScale / 2;
    for (double v : {r.acrossLow, r.acrossHigh, r.ratioLow, r.ratioHigh})
        Real::checked(v);  // a range of no number has no frame
    const auto across = [&](double v) { return angles ? GraphXFromAngle(v) : GraphXFromSpeed(v); };
    const double acrossSpan = Shown(r.acrossHigh - r.acrossLow, r.acrossLow, angles ? 10 : 0.05);
    const double ratioSpan = Shown(r.ratioHigh - r.ratioLow, r.ratioLow, 1e-6);
    const double acrossLow = r.acrossLow - acrossSpan / 10, acrossHigh = r.acrossHigh + acrossSpan / 10;
    // The legend's rows take the top quarter of the picture.
    const double ratioLow = r.ratioLow - ratioSpan / 10, ratioHigh = r.ratioHigh + ratioSpan * 0.45;
    GraphWindow w{across(acrossLow), GraphYFromRatio(s, ratioHigh), across(acrossHigh), GraphYFromRatio(s, ratioLow)};
    if (w.top < w.bottom)  // a negative scale turns the ratios upside down
        std::swap(w.top, w.bottom);
    const FrameUnits unit = UnitsOf(w);

    picture.clear();
    picture.setUserScale(w.left, w.top, w.right, w.bottom);

    // The grid at round steps, each line with its label: the ratios at the
    // left edge, the values across above the bottom edge.
    const double acrossStep = RoundStep((acrossHigh - acrossLow) / 10), ratioStep = RoundStep((ratioHigh - ratioLow) / 8);
    for (double k = std::ceil(acrossLow / acrossStep); k * acrossStep <= acrossHigh; ++k) {
        const Real v = k * acrossStep, x = across(v.value());
        picture.drawLine(x, w.bottom, x, w.top, GridGrey);
        picture.setCursor(x - unit.across * 0.3, w.bottom + unit.up * 0.7);
        picture.drawNumber(v);
    }
    for (double k = std::ceil(ratioLow / ratioStep); k * ratioStep <= ratioHigh; ++k) {
        const Real ratio = k * ratioStep, y = GraphYFromRatio(s, ratio);
        picture.drawLine(w.left, y, w.right, y, GridGrey);
        picture.setCursor(w.left, y + unit.up * 0.5);
        picture.drawNumber(ratio);
    }

    // The axes, where the window reaches them.
    const Real zeroAcross = across(0);
    if (zeroAcross >= w.left && zeroAcross <= w.right)
        picture.drawLine(zeroAcross, w.bottom, zeroAcross, w.top, Black);
    if (Real(0) >= w.bottom && Real(0) <= w.top)
        picture.drawLine(w.left, 0, w.right, 0, Black);

    // The legend as the whole frame lays it out, in the top left corner, clear
    // of the ratios' labels.
    const Real legendLeft = w.left + unit.across * 2.5;
    for (const LegendRow& row : Legend) {
        const Real x = legendLeft + (Real(row.segmentLeft) + 4) * unit.across;
        const Real y = w.top - (Real(17) - row.segmentY) * unit.up;
        picture.drawLine(x, y, x + unit.across * 2, y, row.colour);
        picture.setCursor(legendLeft + (Real(row.labelX) + 4) * unit.across, w.top - (Real(17) - row.labelY) * unit.up);
        picture.drawText(Tr("Pictures", row.label));
    }
    return w;
}

void DrawGraphFrame(ExperimentState& s, DrawingSurface& picture, Real typedScale, bool angles)
{
    s.GraphScale = typedScale / 2;
    picture.clear();
    picture.setUserScale(-21, 17, 20, -1);

    // Grey 2-unit squares from x = -20 to 20 and y = 0 to 18 (just above the
    // top edge), the ratio at the left edge and the speed or angle under the
    // axis; each label is written again at every pass over its place.
    for (int xk = -20; xk <= 20; xk += 2) {
        for (int yk = 0; yk <= 18; yk += 2) {
            picture.drawLine(-20, yk, 20, yk, GridGrey);
            picture.drawLine(xk, 0, xk, 18, GridGrey);
            picture.setCursor(-21, Real(yk) + 0.5);
            picture.drawNumber(Real(yk) * s.GraphScale);
            picture.setCursor(Real(xk) - 0.3, -0.3);
            picture.drawNumber(angles ? Real(xk) * 90 / 20 + 90 : Real(xk) / 20);
        }
    }

    picture.drawLine(0, 17, 0, 0, Black);
    picture.drawLine(-20, 0, 20, 0, Black);

    for (const LegendRow& row : Legend) {
        picture.drawLine(row.segmentLeft, row.segmentY, row.segmentLeft + 2, row.segmentY, row.colour);
        picture.setCursor(row.labelX, row.labelY);
        picture.drawText(Tr("Pictures", row.label));
    }
}

}  // namespace vexlo
