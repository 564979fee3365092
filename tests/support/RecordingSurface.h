// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface that writes down every operation, in user units, for
// tests that check what was drawn where.

#include "core/DrawingSurface.h"

#include <QString>
#include <QStringList>

namespace vexlo::test {

class RecordingSurface : public DrawingSurface {
public:
    void setUserScale(Real x1, Real y1, Real x2, Real y2) override
    {
        ops << QStringLiteral("scale %1 %2 %3 %4").arg(n(x1), n(y1), n(x2), n(y2));
    }
    void clear() override { ops << QStringLiteral("clear"); }
    void drawLine(Real x1, Real y1, Real x2, Real y2, Colour c) override
    {
        ops << QStringLiteral("line %1 %2 %3 %4 %5").arg(n(x1), n(y1), n(x2), n(y2), colour(c));
    }
    void drawCircle(Real x, Real y, Real r, Colour c) override
    {
        ops << QStringLiteral("circle %1 %2 %3 %4").arg(n(x), n(y), n(r), colour(c));
    }
    void drawPoint(Real x, Real y, Colour c) override
    {
        ops << QStringLiteral("point %1 %2 %3").arg(n(x), n(y), colour(c));
    }
    void setCursor(Real x, Real y) override { cursor = QStringLiteral("%1 %2").arg(n(x), n(y)); }
    void drawText(const QString& text) override { ops << QStringLiteral("text %1 \"%2\"").arg(cursor, text); }

    // Coordinates as the surface takes them, in single precision.
    static QString n(Real v) { return QString::number(ToSingle(v), 'g', 6); }
    static QString colour(Colour c)
    {
        return QStringLiteral("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
    }

    QStringList ops;
    QString cursor = QStringLiteral("0 0");
};

}  // namespace vexlo::test
