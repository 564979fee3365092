// SPDX-License-Identifier: GPL-3.0-or-later
// Box number texts under libFuzzer.
//
// An input starts with one byte that chooses the locale (even: ru_RU with its
// decimal comma, odd: C with its decimal point; a seed starting with 'r' is
// Russian, with 'c' C). Below 0x80 the text of a box follows in UTF-8; from
// 0x80 on, the eight bytes of a double follow, and the text is what
// FormatNumber writes for it, which must be accepted when the double is
// finite: texts typed by hand seldom reach the ends of the range.
//
// Every text must be either refused with InputError or read to a finite
// number v. What FormatNumber writes for v keeps 15 significant digits, as the
// boxes show them, so it need not read back bit for bit: it must be accepted,
// read back to a w equal to v within those digits, and write w as the very
// same text. The whole-number reading of the text must give the nearest
// integer of v, halves to even, when that lies within 32 bits, and refuse the
// text otherwise.

#include "core/NumberText.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

using vexlo::InputError;

[[noreturn]] void Fail(const char* fault, const QString& text, const QString& written = QString())
{
    std::fprintf(stderr, "%s\n  text:    '%s'\n  written: '%s'\n", fault, text.toUtf8().constData(),
                 written.toUtf8().constData());
    std::abort();
}

std::optional<double> Read(const QString& text)
{
    try {
        return vexlo::ParseNumber(text).value();
    } catch (const InputError&) {
        return std::nullopt;
    }
}

std::optional<int> ReadWhole(const QString& text)
{
    try {
        return vexlo::ParseWholeNumber(text);
    } catch (const InputError&) {
        return std::nullopt;
    }
}

// The nearest integer with halves to the even neighbour, worked out apart
// from the rounding mode: v - trunc(v) is exact, so a half is seen exactly.
double NearestHalfToEven(double v)
{
    const double fraction = std::fabs(v - std::trunc(v));
    return fraction == 0.5 ? 2.0 * std::round(v / 2.0) : std::round(v);
}

// Equal to 15 significant digits. Rounding to 15 digits moves a number by at
// most 5E-15 of itself, and reading the rounded text back lands no farther
// from it than v is, so the two differ by at most 1E-14 of v. Long double
// keeps the bound from underflowing among the subnormal numbers.
bool SameTo15Digits(double v, double w)
{
    if (v == w)
        return true;
    const long double scale = std::fmax(std::fabs(v), std::fabs(w));
    return std::fabs(static_cast<long double>(v) - w) <= 1e-14L * scale;
}

void CheckWholeNumber(const QString& text, std::optional<double> v)
{
    const std::optional<int> n = ReadWhole(text);
    const double nearest = v ? NearestHalfToEven(*v) : 0.0;
    const bool within32Bits = v && nearest >= -2147483648.0 && nearest <= 2147483647.0;
    if (!n) {
        if (within32Bits)
            Fail("a whole number within 32 bits is refused", text);
        return;
    }
    if (!within32Bits)
        Fail("a whole number is read from a text that is refused or beyond 32 bits", text);
    if (*n != nearest)
        Fail("the whole number is not the nearest integer, halves to even", text, QString::number(*n));
    const QString written = vexlo::FormatNumber(*n);
    if (ReadWhole(written) != n)
        Fail("a written whole number does not read back", text, written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    static const QLocale c = QLocale::c();
    QLocale::setDefault(data[0] % 2 == 0 ? russian : c);
    QString text;
    if (data[0] < 0x80) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    } else {
        double number = 0.0;
        std::memcpy(&number, data + 1, std::min(size - 1, sizeof number));
        if (!std::isfinite(number))
            return 0;
        text = vexlo::FormatNumber(number);
        if (!Read(text))
            Fail("the written form of a finite number is refused", QString::number(number, 'g', 17), text);
    }

    const std::optional<double> v = Read(text);
    CheckWholeNumber(text, v);
    if (!v)
        return 0;
    if (!std::isfinite(*v))
        Fail("a text is read to a number that is not finite", text);
    const QString written = vexlo::FormatNumber(*v);
    const std::optional<double> w = Read(written);
    if (!w)
        Fail("the written form of an accepted number is refused", text, written);
    if (!SameTo15Digits(*v, *w))
        Fail("the written form reads back to another number", text, written);
    if (vexlo::FormatNumber(*w) != written)
        Fail("the number read back is written differently", text, written);
    return 0;
}
