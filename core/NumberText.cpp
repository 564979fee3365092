#include "NumberText.h"

#include <QLocale>

#include <cmath>
#include <charconv>

namespace vexlo {

Real ParseNumber(const QString& text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(text.trimmed(), &ok);
    // The locale reads "nan" and "inf" as numbers: a box holds a finite one.
    if (!ok || !std::isfinite(v))
        throw InputError("not a number: " + text.toStdString());
    return Real(v);
}

int ParseWholeNumber(const QString& text)
{
    const Real v = ParseNumber(text);
    try {
        return ToInt32(v);
    } catch (const CalcError&) {
        throw InputError("not a 32-bit whole number: " + text.toStdString());
    }
}

QString FormatNumber(double v)
{
    if (v == 0.0 || !std::isfinite(v))  // -0 reads as 0
        return QStringLiteral("0");
    // The largest number of 15 significant digits within the range of double.
    // The few doubles above it round to 1.79769313486232E+308, beyond the
    // range, which no box could read back: they are written as this one.
    constexpr double largestWritten = 1.79769313486231e308;
    if (std::fabs(v) > largestWritten)
        v = std::copysign(largestWritten, v);
    // As printf's %.15G would write it, but independent of the C library's
    // locale: "1e-05" becomes "1E-05".
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr;
    const QLocale locale;
    QString out;
    for (const char* c = buffer; c != end; ++c) {
        switch (*c) {
        case '.': out += locale.decimalPoint(); break;
        case '-': out += locale.negativeSign(); break;
        case '+': out += locale.positiveSign(); break;
        case 'e': out += QLatin1Char('E'); break;
        default: out += QLatin1Char(*c);
        }
    }
    return out;
}

QString FormatNumber(Real v) { return FormatNumber(v.value()); }
QString FormatNumber(int v) { return QString::number(v); }

QString NumberForDrawing(Real v)
{
    const QString text = FormatNumber(v);
    return v.value() < 0.0 ? text : QLatin1Char(' ') + text;
}

Real TruncateTo(Real v, Real factor) { return Fix(v * factor) / factor; }

QString StartText(const char* designText)
{
    QString text = QString::fromUtf8(designText);
    return text.replace(QLatin1Char(','), QLocale().decimalPoint());
}

}  // namespace vexlo
