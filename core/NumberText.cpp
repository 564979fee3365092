// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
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

namespace {

// As printf's %.<digits>G would write v, but independent of the C library's
// locale: "1e-05" becomes "1E-05".
QString FormatGeneral(double v, int digits)
{
    if (v == 0.0 || !std::isfinite(v))  // -0 reads as 0
        return QStringLiteral("0");
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits).ptr;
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

}  // namespace

QString FormatNumber(double v)
{
    // The largest number of 15 significant digits within the range of double.
    // The few doubles above it round to 1.79769313486232E+308, beyond the
    // range, which no box could read back: they are written as this one.
    constexpr double largestWritten = 1.79769313486231e308;
    if (std::isfinite(v) && std::fabs(v) > largestWritten)
        v = std::copysign(largestWritten, v);
    return FormatGeneral(v, 15);
}

QString FormatSingle(float v) { return FormatGeneral(double(v), 7); }

QString FormatNumber(Real v) { return FormatNumber(v.value()); }
QString FormatNumber(int v) { return QString::number(v); }

QString NumberForDrawing(Real v)
{
    const QString text = FormatNumber(v);
    return v.value() < 0.0 ? text : QLatin1Char(' ') + text;
}

Real TruncateTo(Real v, Real factor) { return Fix(v * factor) / factor; }

QString ShortestRoundTripText(double v)
{
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return QString::fromLatin1(buffer, int(end - buffer));
}

std::optional<double> LocaleFreeValue(const QString& text)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

namespace {

// Each sign and separator of one form of numbers replaced by the other's.
QString Translated(QString text, const QLocale& from, const QLocale& to)
{
    const QString marks[][2] = {{from.decimalPoint(), to.decimalPoint()},
                                {from.negativeSign(), to.negativeSign()},
                                {from.positiveSign(), to.positiveSign()}};
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [mark, other] : marks)
            if (!mark.isEmpty() && QStringView(text).mid(i).startsWith(mark)) {
                out += other;
                i += mark.size();
                replaced = true;
                break;
            }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

}  // namespace

std::optional<QString> LocaleFreeNumber(const QString& boxText)
{
    double v = 0;
    try {
        v = ParseNumber(boxText).value();
    } catch (const InputError&) {
        return std::nullopt;
    }
    const QString out = Translated(boxText, QLocale(), QLocale::c());
    // A locale whose forms do not translate mark for mark keeps the value.
    if (LocaleFreeValue(out) != v)
        return ShortestRoundTripText(v);
    return out;
}

std::optional<QString> LocaleNumber(const QString& localeFree)
{
    const std::optional<double> v = LocaleFreeValue(localeFree);
    if (!v)
        return std::nullopt;
    const QString out = Translated(localeFree, QLocale::c(), QLocale());
    try {
        if (ParseNumber(out).value() == *v)
            return out;
    } catch (const InputError&) {
    }
    return Translated(ShortestRoundTripText(*v), QLocale::c(), QLocale());
}

namespace {

// The candidate(k) that fits with the largest k in [low, high], by bisection
// (a larger k makes a longer text); null where none fits.
QString Longest(qsizetype low, qsizetype high, const std::function<QString(qsizetype)>& candidate,
                const std::function<bool(const QString&)>& fits)
{
    QString best;
    while (low <= high) {
        const qsizetype k = low + (high - low) / 2;
        QString c = candidate(k);
        if (fits(c)) {
            best = std::move(c);
            low = k + 1;
        } else {
            high = k - 1;
        }
    }
    return best;
}

// A number as the boxes write one: sign, whole part, fraction, exponent.
const QRegularExpression& NumberForm()
{
    static const QRegularExpression number(QStringLiteral(
        "^\\s*([+\\-\\x{2212}]?)(\\d+)(?:([.,])(\\d*))?(?:[eE]([+\\-\\x{2212}]?)(\\d+))?\\s*$"));
    return number;
}

}  // namespace

QString FittedText(const QString& text, const std::function<bool(const QString&)>& fits)
{
    if (fits(text))
        return text;
    const QString more(QChar(0x2026));
    const QRegularExpressionMatch m = NumberForm().match(text);
    QString shown;
    if (m.hasMatch()) {
        const QString sign = m.captured(1), whole = m.captured(2), fraction = m.captured(4);
        const QString point = m.captured(3).isEmpty() ? QLocale().decimalPoint() : m.captured(3);
        const QString exponent = m.captured(6).isEmpty() ? QString() : QLatin1Char('E') + m.captured(5) + m.captured(6);
        // The fraction cut short, one digit of it at least.
        shown = Longest(1, fraction.size() - 1,
                        [&](qsizetype k) { return sign + whole + point + fraction.left(k) + more + exponent; }, fits);
        // The exponent form: the first significant digit, the point, the others.
        QString digits = whole + fraction;
        qsizetype zeros = 0;
        while (zeros < digits.size() && digits[zeros] == QLatin1Char('0'))
            ++zeros;
        digits.remove(0, zeros);
        // (An exponent of six digits or more is beyond any double.)
        if (shown.isNull() && !digits.isEmpty() && m.captured(6).size() < 6) {
            const bool negative = !m.captured(5).isEmpty() && m.captured(5) != QLatin1String("+");
            const long long power = (negative ? -1 : 1) * m.captured(6).toLongLong() + (whole.size() - 1) - zeros;
            const QLocale locale;
            const QString powerText = QLatin1Char('E') + (power < 0 ? locale.negativeSign() : locale.positiveSign()) +
                                      QStringLiteral("%1").arg(std::llabs(power), 2, 10, QLatin1Char('0'));
            QString rest = digits.mid(1);
            while (rest.endsWith(QLatin1Char('0')))
                rest.chop(1);
            const QString first = sign + digits.left(1);
            if (rest.isEmpty()) {
                if (fits(first + powerText))
                    shown = first + powerText;
            } else {
                shown = Longest(1, rest.size(),
                                [&](qsizetype k) {
                                    return first + point + rest.left(k) + (k < rest.size() ? more : QString()) +
                                           powerText;
                                },
                                fits);
            }
        }
    } else {
        shown = Longest(1, text.size() - 1, [&](qsizetype k) { return text.left(k) + more; }, fits);
    }
    return shown.isNull() ? more : shown;
}

QString ReadableNumber(const QString& text, int digits)
{
    const QRegularExpressionMatch m = NumberForm().match(text);
    if (!m.hasMatch())
        return text;
    // The significant digits the text carries: no leading zeros, no trailing ones.
    const QString all = m.captured(2) + m.captured(4);
    qsizetype first = 0, last = all.size();
    while (first < last && all[first] == QLatin1Char('0'))
        ++first;
    while (last > first && all[last - 1] == QLatin1Char('0'))
        --last;
    if (last - first <= digits)
        return text;
    try {
        return FormatGeneral(ParseNumber(text).value(), digits);
    } catch (const InputError&) {
        return text;  // written with the other locale's separator
    }
}

QString StartText(const char* designText)
{
    QString text = QString::fromUtf8(designText);
    return text.replace(QLatin1Char(','), QLocale().decimalPoint());
}

}  // namespace vexlo
