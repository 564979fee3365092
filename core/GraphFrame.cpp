#include "GraphFrame.h"

#include "Texts.h"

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
