// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateQuantities.h"

#include "TextHead.h"

#include <QRegularExpression>

#include <charconv>
#include <variant>

namespace vexlo {

namespace {

using S = ExperimentState;
using Field =
    std::variant<Real S::*, BodyPair S::*, PeriodArray S::*, std::int32_t S::*, std::int16_t S::*, QString S::*>;

struct Quantity {
    const char* name;
    Field field;
};

// Every field of the record, by its own name. A field added to
// ExperimentState belongs here.
#define FIELD(name) Quantity{#name, &S::name}
const Quantity Quantities[] = {
    FIELD(X), FIELD(Y), FIELD(VX), FIELD(VY), FIELD(V), FIELD(Vs), FIELD(V12), FIELD(G), FIELD(G1), FIELD(G2),
    FIELD(T00), FIELD(v0), FIELD(R0), FIELD(dX), FIELD(dY), FIELD(Q), FIELD(DegPerRad), FIELD(LightSpeed),
    FIELD(ElementaryCharge), FIELD(v1calc), FIELD(Aux1), FIELD(Aux2), FIELD(Aux3), FIELD(Root1), FIELD(Root2),
    FIELD(VXsys), FIELD(CalcAngle1), FIELD(CalcAngle2), FIELD(IonEnergy), FIELD(IonMass),

    FIELD(UnitFactor), FIELD(Scale), FIELD(dt), FIELD(NC0), FIELD(StepCount), FIELD(PeriodNo), FIELD(StartsReceived), FIELD(FrontsReceived), FIELD(EmissionFronts),
    FIELD(Echo), FIELD(Xn3), FIELD(Yn3),
    FIELD(Tcur),
    FIELD(Tmark), FIELD(R), FIELD(Radius), FIELD(RadiusDrawn), FIELD(FrontArrived), FIELD(StopFlag), FIELD(WarnArmed),
    FIELD(Answer), FIELD(SgnVX1), FIELD(SgnVX2), FIELD(SgnVY2), FIELD(Nv0), FIELD(PeriodSpan), FIELD(Pi),
    FIELD(Million), FIELD(TextLine), FIELD(GraphScale), FIELD(Vs1), FIELD(Vs2), FIELD(Ref0), FIELD(dv1), FIELD(dv2),
    FIELD(L0), FIELD(dL),

    FIELD(Tn2), FIELD(Tn1), FIELD(Xn2), FIELD(Yn2), FIELD(Xn1), FIELD(Yn1), FIELD(Tk1), FIELD(Xk1), FIELD(Yk1),
    FIELD(Xk2), FIELD(Yk2), FIELD(An), FIELD(Qn1), FIELD(Qn2), FIELD(Qn12), FIELD(dT), FIELD(v1n), FIELD(v1k),
    FIELD(v1), FIELD(ArrivalNo), FIELD(Tk3), FIELD(Xk3), FIELD(Yk3),
};
#undef FIELD

const Quantity& Find(const QString& name)
{
    for (const Quantity& q : Quantities)
        if (name == QLatin1String(q.name))
            return q;
    throw QuantityError("no quantity " + QuotedHead(name).toStdString());
}

// The highest index a quantity takes; none for a plain value.
std::optional<int> LastIndex(const Field& field)
{
    if (std::holds_alternative<BodyPair S::*>(field))
        return 3;
    if (std::holds_alternative<PeriodArray S::*>(field))
        return PeriodArray::Last;
    return std::nullopt;
}

const Quantity& Check(const QuantityRef& ref)
{
    const Quantity& q = Find(ref.name);
    const std::optional<int> last = LastIndex(q.field);
    const std::string name = ref.name.toStdString();
    if (!last && ref.index)
        throw QuantityError(name + " has no index");
    if (last && !ref.index)
        throw QuantityError(name + " needs an index 0.." + std::to_string(*last) + ", as in " + name + "(1)");
    if (last && (*ref.index < 0 || *ref.index > *last))
        throw QuantityError("index " + std::to_string(*ref.index) + " beyond " + name + "(0.." + std::to_string(*last) +
                            ")");
    return q;
}

QString Chars(const char* first, const char* last) { return QString::fromLatin1(first, int(last - first)); }

}  // namespace

QString QuantityRef::text() const { return index ? QStringLiteral("%1(%2)").arg(name).arg(*index) : name; }

QuantityRef ParseQuantityRef(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(R"(^([A-Za-z_][A-Za-z0-9_]*)(?:\(\s*([+-]?\d+)\s*\))?$)"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        throw QuantityError("not a quantity: " + QuotedHead(text).toStdString() + " (write NAME or NAME(I))");
    QuantityRef ref{m.captured(1), std::nullopt};
    if (m.hasCaptured(2)) {
        bool ok = false;
        const int index = m.captured(2).toInt(&ok);
        if (!ok)
            throw QuantityError("index out of range: " + QuotedHead(m.captured(2)).toStdString());
        ref.index = index;
    }
    Check(ref);
    return ref;
}

QString QuantityValueText(const ExperimentState& s, const QuantityRef& ref)
{
    const Quantity& q = Check(ref);
    return std::visit(
        [&](auto member) -> QString {
            using T = std::remove_cvref_t<decltype(s.*member)>;
            const T& value = s.*member;
            if constexpr (std::is_same_v<T, Real>)
                return SeventeenDigitText(value.value());
            else if constexpr (std::is_same_v<T, BodyPair>)
                return SeventeenDigitText(value[std::size_t(*ref.index)].value());
            else if constexpr (std::is_same_v<T, PeriodArray>)
                return SeventeenDigitText(value[*ref.index].value());
            else if constexpr (std::is_same_v<T, QString>)
                return value;
            else
                return QString::number(int(value));
        },
        q.field);
}

QStringList StateQuantityNames()
{
    QStringList names;
    for (const Quantity& q : Quantities)
        names << QString::fromLatin1(q.name);
    return names;
}

QString SeventeenDigitText(double v)
{
    char buffer[40];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
    return Chars(buffer, r.ptr);
}

}  // namespace vexlo
