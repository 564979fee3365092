// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentalPoints.h"

#include "GraphFrame.h"
#include "NumberText.h"
#include "PolarAngle.h"

namespace vexlo {

namespace {

// Fix(v·100)/100: two decimals, truncated.
QString Hundredths(Real v) { return FormatNumber(TruncateTo(v, 100)); }

}  // namespace

void PlotExperimentalPoints(ExperimentState& s, DrawingSurface& picture, Report& report, bool printTable)
{
    s.TextLine.clear();
    const int complete = CompletePeriods(s);
    for (s.PeriodNo = 1; s.PeriodNo <= 20; ++s.PeriodNo) {
        const int N = s.PeriodNo;
        if (N > complete || !PeriodComplete(s, N))
            continue;  // an end not received: no observed period
        s.Aux1 = PolarAngleDeg(s, s.Xn1[N] - s.Xn2[N + 1], s.Yn1[N] - s.Yn2[N + 1]);
        s.Aux2 = PolarAngleDeg(s, s.Xn1[N + 1] - s.Xn2[N + 2], s.Yn1[N + 1] - s.Yn2[N + 2]);
        s.Aux3 = (s.Aux1 + s.Aux2) / 2;
        s.dT[N] = s.Tk1[N] - s.Tk1[N - 1];
        s.v1calc = s.Nv0 / s.dT[N];
        // The mean angle across whatever the frame's horizontal axis reads.
        picture.drawCircle(GraphXFromAngle(s.Aux3), GraphYFromRatio(s, s.v1calc / s.v0), MarkRadius, Black);
        s.TextLine += QStringLiteral("N= ") + FormatNumber(N) + QStringLiteral("    An = ") + Hundredths(s.An[N]) +
                      QStringLiteral("    Asr = ") + Hundredths(s.Aux3) + QStringLiteral("    dT = ") +
                      Hundredths(s.dT[N]) + QStringLiteral("    v1/v0 = ") +
                      FormatNumber(Fix(s.v1calc * 100 / s.v0) / 100) + QStringLiteral("\r\n");
    }
    if (printTable)
        report.PrintToReport(599.3, s.TextLine);
}

}  // namespace vexlo
