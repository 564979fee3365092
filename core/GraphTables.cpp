// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphTables.h"

#include "NumberText.h"
#include "Texts.h"

#include <algorithm>

namespace vexlo {

namespace {

using Formula = FormulaChoice::Formula;
using Aberration = FormulaChoice::Aberration;

// The words of a curve's name for the formula and its options, by the
// captions of their controls; each option only where it changes the formula.
struct FormulaWord {
    Formula formula;
    const char* word;
};
const FormulaWord FormulaWords[] = {
    {Formula::Lorentz2, QT_TRANSLATE_NOOP("Tables", "Лоренц (2)")},
    {Formula::Retarded3, QT_TRANSLATE_NOOP("Tables", "Сорвел (3)")},
    {Formula::Relativity44, QT_TRANSLATE_NOOP("Tables", "СТО (4-4)")},
};

struct OptionWord {
    bool (*applies)(Formula);
    bool FormulaChoice::*chosen;
    const char* word;
};
bool Lorentz(Formula f) { return f == Formula::Lorentz2; }
bool Relativity(Formula f) { return f == Formula::Relativity44; }
bool Corrected(Formula f) { return f != Formula::Relativity44; }  // the aberration corrections (3-2)
bool Any(Formula) { return true; }
const OptionWord OptionWords[] = {
    {Lorentz, &FormulaChoice::ives45, "v(4-5)"},
    {Relativity, &FormulaChoice::variant41, "(4-1)"},
    {Relativity, &FormulaChoice::variant42, "(4-2)"},
    {Relativity, &FormulaChoice::variant43, "(4-3)"},
    {Any, &FormulaChoice::projectOnSight, "+cos"},
    {Any, &FormulaChoice::wavelengths, "L/L0"},
};

QString Held(const char* name, Real value) { return QString::fromLatin1(name) + QLatin1Char('=') + FormatNumber(value); }

}  // namespace

SweepCurve NewSweepCurve(const FormulaChoice& f, SweptQuantity swept, const ExperimentState& s)
{
    QStringList words;
    words << (swept == SweptQuantity::ReceiverSpeed ? QStringLiteral("VX1")
              : swept == SweptQuantity::SourceSpeed ? QStringLiteral("VX2")
                                                    : Tr("Tables", "углов Q"));
    for (const FormulaWord& w : FormulaWords)
        if (w.formula == f.formula)
            words << Tr("Tables", w.word);
    for (const OptionWord& o : OptionWords)
        if (o.applies(f.formula) && f.*o.chosen)
            words << QString::fromUtf8(o.word);
    if (Corrected(f.formula) && f.aberration != Aberration::None) {
        words << (f.aberration == Aberration::Exact ? Tr("Tables", "dv1, dv2 точно") : Tr("Tables", "dv1, dv2 прибл."));
        if (f.correctSourceFirst)
            words << QStringLiteral("v0=v0+dv2");
    }

    words << Held("Vs", s.Vs);
    if (swept != SweptQuantity::ReceiverSpeed)
        words << Held("VX1", s.VX[1]);
    if (swept != SweptQuantity::SourceSpeed)
        words << Held("VX2", s.VX[2]);
    const bool emissionAngles = swept == SweptQuantity::Angle && f.formula == Formula::Retarded3;
    if (emissionAngles)
        words << Held("Y1", s.Y[1]) << Held("Y2", s.Y[2]);
    return {swept, words.join(QStringLiteral("; ")), emissionAngles, f, SweepStartOf(s)};
}

CsvTable SweepTable(const std::vector<SweepCurve>& curves)
{
    const auto ofKind = [&](bool angles) {
        return std::any_of(curves.begin(), curves.end(),
                           [&](const SweepCurve& c) { return (c.swept == SweptQuantity::Angle) == angles; });
    };
    const bool speeds = ofKind(false), angles = ofKind(true);
    QStringList header{QStringLiteral("i")};
    if (speeds)
        header << QStringLiteral("V/Vs");
    if (angles)
        header << Tr("Tables", "Q, град");
    for (const SweepCurve& c : curves) {
        header << QStringLiteral("v1/v0: ") + c.name;
        if (c.emissionAngles)
            header << Tr("Tables", "угол излучения, град: ") + c.name;
    }
    CsvTable table(header);

    // Each curve's samples by index.
    std::vector<std::vector<SweepSample>> samples;
    for (const SweepCurve& c : curves)
        samples.push_back(SweepSamplesFrom(c.start, c.formula, c.swept, c.part));
    std::vector<std::vector<const SweepSample*>> at(curves.size(),
                                                    std::vector<const SweepSample*>(SweepSamples, nullptr));
    for (std::size_t n = 0; n < curves.size(); ++n)
        for (const SweepSample& sample : samples[n])
            if (sample.i >= 0 && sample.i < SweepSamples)
                at[n][std::size_t(sample.i)] = &sample;

    for (int i = 0; i < SweepSamples; ++i) {
        CsvField speed, angle;
        std::vector<CsvField> values;
        bool any = false;
        for (std::size_t n = 0; n < curves.size(); ++n) {
            const SweepSample* sample = at[n][std::size_t(i)];
            CsvField& argument = curves[n].swept == SweptQuantity::Angle ? angle : speed;
            if (sample && !argument)
                argument = sample->argument;
            any = any || sample;
            values.push_back(sample ? CsvField(sample->ratio) : std::nullopt);
            if (curves[n].emissionAngles)
                values.push_back(sample ? CsvField(sample->sightAngle) : std::nullopt);
        }
        if (!any)
            continue;
        std::vector<CsvField> row{double(i)};
        if (speeds)
            row.push_back(speed);
        if (angles)
            row.push_back(angle);
        row.insert(row.end(), values.begin(), values.end());
        table.addRow(std::move(row));
    }
    return table;
}

CsvTable IonBeamTable(const std::vector<IonBeamSample>& samples, double v0)
{
    CsvTable table({QStringLiteral("k"), QStringLiteral("V/Vsv"), Tr("Tables", "vp, Гц"), Tr("Tables", "va, Гц"),
                    Tr("Tables", "v0p, Гц"), Tr("Tables", "v0a, Гц"), QStringLiteral("v0p/v0"),
                    QStringLiteral("v0a/v0")});
    for (const IonBeamSample& s : samples)
        table.addRow({double(s.k), s.beta, s.vp, s.va, s.v0p, s.v0a, CsvComputed([&] { return Real(s.v0p) / v0; }),
                      CsvComputed([&] { return Real(s.v0a) / v0; })});
    return table;
}

CsvTable CentrifugeTable(const CentrifugeValues& v, const std::vector<CentrifugePoint>& points)
{
    QStringList header{QStringLiteral("i"), Tr("Tables", "V, м/с"), QStringLiteral("b = V/c")};
    for (const CentrifugeMotionRow& body : CentrifugeMotions())
        for (const CentrifugeTheoryRow& theory : CentrifugeTheories())
            header << Tr("Captions", body.caption) + QLatin1Char(' ') + Tr("Tables", theory.column) +
                          QStringLiteral(", dv/v");
    header << Tr("Tables", "точка V, м/с") << Tr("Tables", "точка dv/v");
    const std::size_t columns = header.size();
    CsvTable table(header);

    const std::size_t rows = std::max<std::size_t>(CentrifugeSamples, points.size());
    for (std::size_t n = 0; n < rows; ++n) {
        std::vector<CsvField> row;
        const int i = int(n) + 1;
        if (i <= CentrifugeSamples) {
            const CsvField V = CsvComputed([&] { return CentrifugeSampleSpeed(i, v); });
            const CsvField b = V ? CsvComputed([&] { return Real(*V) / v.c; }) : std::nullopt;
            row = {double(i), V, b};
            for (const CentrifugeMotionRow& body : CentrifugeMotions())
                for (const CentrifugeTheoryRow& theory : CentrifugeTheories()) {
                    const auto shift = [&] { return FrequencyShift(theory.theory, body.motion, *V, v.c, v.K); };
                    row.push_back(b && CentrifugeDrawnAt(*b) ? CsvComputed(shift) : std::nullopt);
                }
        } else {
            row.assign(columns - 2, std::nullopt);
        }
        if (n < points.size())
            row.insert(row.end(), {points[n].first, points[n].second});
        table.addRow(std::move(row));
    }
    return table;
}

}  // namespace vexlo
