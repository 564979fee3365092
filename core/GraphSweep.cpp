// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphSweep.h"

#include "Formulas.h"
#include "GraphFrame.h"
#include "NumberText.h"
#include "PolarAngle.h"
#include "SingleValues.h"

#include <initializer_list>

namespace vexlo {

namespace {

using Formula = FormulaChoice::Formula;

const QString CrLf = QStringLiteral("\r\n");

// Near the signal speed the factors would vanish; the graph keeps them above this.
constexpr double FactorFloor = 0.00001;

void FloorFactors(ExperimentState& s)
{
    for (Real* g : {&s.G, &s.G1, &s.G2})
        if (*g < FactorFloor)
            *g = FactorFloor;
}

// Formula (3) across angles: the receiver where it is, the source on the line
// of sight at alpha, then moved back to where it emitted the signal arriving
// now; the angle from there to the receiver into Qn1(1) and Qn2(1).
void RetardedEmissionAngle(ExperimentState& s, Real alpha)
{
    s.X[2] = s.X[1] - (s.Y[1] - s.Y[2]) / tan(alpha / s.DegPerRad);
    RetardedSourcePosition(s);
    s.Qn1[1] = PolarAngleDeg(s, s.X[1] - s.X[2], s.Y[1] - s.Y[2]);
    s.Qn2[1] = s.Qn1[1];
}

// Fix(v·Million)/Million: six decimals, truncated.
Real Millionths(const ExperimentState& s, Real v) { return Fix(v * s.Million) / s.Million; }

QString Row(const ExperimentState& s, int i, SweptQuantity swept, Real u)
{
    const Real ratio = Fix(s.v1calc * s.Million / s.v0) / s.Million;
    if (swept == SweptQuantity::Angle)
        return QStringLiteral("  i= ") + FormatNumber(i) + QStringLiteral("        Q(i) = ") +
               FormatNumber(Millionths(s, s.Qn1[1])) + QStringLiteral("        v1(i)/v0 = ") + FormatNumber(ratio) +
               CrLf;
    // The speed is truncated before it is divided by Vs.
    return QStringLiteral("  i= ") + FormatNumber(i) + QStringLiteral("      V(i)/Vs = ") +
           FormatNumber(Fix(u * s.Million) / s.Vs / s.Million) + QStringLiteral("        v1(i)/v0 = ") +
           FormatNumber(ratio) + CrLf;
}

// A picture that draws nothing but takes every coordinate as a picture
// does, in single precision, so that a sweep made again fails where the
// drawn one did.
class UndrawnPicture : public DrawingSurface {
public:
    void setUserScale(Real x1, Real y1, Real x2, Real y2) override { take({x1, y1, x2, y2}); }
    void clear() override {}
    void drawLine(Real x1, Real y1, Real x2, Real y2, Colour) override { take({x1, y1, x2, y2}); }
    void drawCircle(Real x, Real y, Real r, Colour) override { take({x, y, r}); }
    void drawPoint(Real x, Real y, Colour) override { take({x, y}); }
    void setCursor(Real x, Real y) override { take({x, y}); }
    void drawText(const QString&) override {}

private:
    static void take(std::initializer_list<Real> values)
    {
        for (Real v : values)
            ToSingle(v);
    }
};

}  // namespace

std::vector<const char*> SampleLabels(const FormulaChoice& f, SweptQuantity swept)
{
    const bool corrected = f.aberration != FormulaChoice::Aberration::None;
    std::vector<const char*> labels;
    switch (f.formula) {
    case Formula::Relativity44:
        labels.push_back("4-4");
        if (f.variant42)
            labels.push_back("4-2");
        if (f.variant41)
            labels.push_back("4-1");
        if (f.variant43)
            labels.push_back("4-3");
        break;
    case Formula::Retarded3:
        labels.push_back("3");
        if (corrected)
            labels.push_back("3-2");
        break;
    case Formula::Lorentz2:
        labels.push_back("2");
        if (f.ives45)
            labels.push_back("4-5");
        if (swept == SweptQuantity::Angle && corrected)
            labels.push_back("2 как 3-2");
        break;
    }
    return labels;
}

std::vector<Colour> SampleColours(const FormulaChoice& f, SweptQuantity swept)
{
    std::vector<Colour> colours;
    for (const char* label : SampleLabels(f, swept))
        colours.push_back(FormulaColour(QString::fromUtf8(label)));
    return colours;
}

std::optional<Real> SampleRatio(ExperimentState& s, const FormulaChoice& f, bool retarded, Real& alpha,
                                bool anyRelativeSpeed)
{
    s.An[1] = s.Qn1[1] = s.Qn2[1] = s.Qn12[1] = alpha;
    s.Q = alpha / s.DegPerRad;

    const bool relativeAboveSignal = !SetSpeeds(s);
    if (relativeAboveSignal && !(anyRelativeSpeed && f.formula != Formula::Relativity44 && abs(s.VX[1]) < s.Vs &&
                                 abs(s.VX[2]) < s.Vs))
        return std::nullopt;
    ProjectSpeedsOnLineOfSight(s, f);
    if (relativeAboveSignal)
        s.V12 = 0;  // the factors of the bodies alone: G at its floor below
    SetRelativisticFactors(s);
    if (relativeAboveSignal)
        s.G = 0;
    FloorFactors(s);
    SetRelativeSpeedOnLineOfSight(s);

    if (retarded) {
        // The factors above keep the angle from before this change.
        if (alpha < SmallestRetardedAngle) {
            alpha = SmallestRetardedAngle;
            s.An[1] = alpha;
        }
        RetardedEmissionAngle(s, alpha);
    }
    if (f.formula == Formula::Relativity44) {
        RelativityFrequency(s, f);
    } else {
        s.Q = s.Qn1[1] / s.DegPerRad;  // the emission angle with (3) across angles, alpha otherwise
        LorentzFrequency(s, f);
    }
    if (f.wavelengths)
        s.v1calc = s.v0 * s.v0 / s.v1calc;  // the plotted ratio becomes v0 over the received frequency
    return s.v1calc / s.v0;
}

SweepOutcome SweepFormula(ExperimentState& s, const FormulaChoice& f, SweptQuantity swept, DrawingSurface& picture,
                          Report& report, bool clearReport, std::vector<SweepSample>* samples,
                          std::optional<SweepPart> part)
{
    if (samples)
        samples->clear();
    // No formula of the signal straight from the source depends on the reflector.
    if (swept == SweptQuantity::ReflectorSpeed)
        return SweepOutcome::Plotted;
    if (abs(s.VX[1]) > s.Vs || abs(s.VX[2]) > s.Vs)
        return SweepOutcome::SpeedAboveSignal;
    if (clearReport)
        report.ClearReport();

    const bool angles = swept == SweptQuantity::Angle;
    const bool retarded = angles && f.formula == Formula::Retarded3;
    const std::vector<Colour> colours = SampleColours(f, swept);

    s.TextLine = (angles ? QStringLiteral("     №                      Q(i)                    v1/v0  ")
                         : QStringLiteral("     №                      VX(i)                   v1/v0  ")) +
                 CrLf + CrLf;
    Real alpha = 0;
    s.NC0 = SweepRowInterval;
    s.StepCount = SweepRowInterval;  // the first computed sample gets a row

    for (int i = 0; i < SweepSamples; ++i) {
        Real u;  // the swept speed
        // The part's value at sample i, its ends as given.
        const auto inPart = [&] {
            return Real(part->from) + Real(i) * (Real(part->to) - Real(part->from)) / Real(SweepSamples - 1);
        };
        switch (swept) {
        case SweptQuantity::ReceiverSpeed: u = s.VX[1] = part ? inPart() * s.Vs : Real(i) * s.Vs / 2500 - s.Vs; break;
        case SweptQuantity::SourceSpeed: u = s.VX[2] = part ? inPart() * s.Vs : Real(i) * s.Vs / 2500 - s.Vs; break;
        case SweptQuantity::Angle: alpha = part ? inPart() : Real(i) * 90 / 2500; break;
        case SweptQuantity::ReflectorSpeed: break;
        }
        // A speed or the relative speed not below Vs: no point, no row, not counted.
        const std::optional<Real> ratio = SampleRatio(s, f, retarded, alpha, part && part->anyRelativeSpeed);
        if (!ratio)
            continue;

        const Real argument = angles ? alpha : u / s.Vs;
        const Real x = angles ? GraphXFromAngle(alpha) : GraphXFromSpeed(argument);
        const Real y = GraphYFromRatio(s, *ratio);
        for (Colour c : colours)
            picture.drawPoint(x, y, c);
        if (samples)
            samples->push_back({i, argument.value(), s.Qn1[1].value(), ratio->value()});

        if (s.StepCount == s.NC0) {
            s.TextLine += Row(s, i, swept, u);
            s.StepCount = 0;
        }
        s.StepCount += 1;
    }
    report.PrintToReport(599.3, s.TextLine);
    return SweepOutcome::Plotted;
}

SweepStart SweepStartOf(const ExperimentState& s)
{
    return {s.Vs, s.v0, s.GraphScale, s.DegPerRad, s.Pi, s.Million, s.X, s.Y, s.VX, s.VY};
}

std::vector<SweepSample> SweepSamplesFrom(const SweepStart& start, const FormulaChoice& f, SweptQuantity swept,
                                          std::optional<SweepPart> part)
{
    ExperimentState s;
    s.Vs = start.Vs, s.v0 = start.v0, s.GraphScale = start.GraphScale;
    s.DegPerRad = start.DegPerRad, s.Pi = start.Pi, s.Million = start.Million;
    s.X = start.X, s.Y = start.Y, s.VX = start.VX, s.VY = start.VY;
    UndrawnPicture picture;
    NoReport report;
    std::vector<SweepSample> samples;
    try {
        SweepFormula(s, f, swept, picture, report, false, &samples, part);
    } catch (const CalcError&) {
        // The sweep ended at this sample, as the drawn one did.
    }
    return samples;
}

}  // namespace vexlo
