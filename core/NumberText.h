// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the user types and reads them in the text boxes, in the user's
// locale (QLocale()): decimal separator of the locale, exponent forms such as
// "1E-3" or "3,344556E-27", no group separators.

#include "Real.h"

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace vexlo {

// A box that cannot be read as a number: the handler's reading stage fails.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text of a box to a finite number; empty, non-numeric or grouped text
// ("86,60254" in a locale whose decimal point is '.') throws InputError.
Real ParseNumber(const QString& text);

// Text of a box that holds a whole number (NC0): taken to the nearest
// integer, halves to even; outside the 32-bit range it is an input error.
int ParseWholeNumber(const QString& text);

// General format: up to 15 significant digits, no trailing zeros, the
// exponent form ("1E-13", "1,5E+15") below 1E-4 and from 1E+15 on.
QString FormatNumber(Real v);
QString FormatNumber(double v);
QString FormatNumber(int v);

// A single-precision number as the boxes show one: the same general form with
// at most 7 significant digits (the exponent form from 1E+07 on), so that
// 0.5f reads "0,5" and not the 15 digits of the double nearest to it.
QString FormatSingle(float v);

// A number as the drawing surface writes it: a blank before a non-negative one.
QString NumberForDrawing(Real v);

// v truncated toward zero to a whole multiple of 1/factor: Fix(v·factor)/factor
// (factor 10 keeps one decimal, 100 two, 1000000 six).
Real TruncateTo(Real v, Real factor);

// The shortest text that reads back as the same double (599.9, 591), C locale.
QString ShortestRoundTripText(double v);

// The number in a box's text written independently of the locale, as it was
// typed: the same digits, blanks and exponent, with '.' for the decimal
// separator ("1,5E1" in a Russian locale is "1.5E1"). None when the text is
// no number in the user's locale.
std::optional<QString> LocaleFreeNumber(const QString& boxText);

// The reverse: a number written with '.' ("1.5E1", "-0.25", " 7") in the form
// of the user's locale ("1,5E1" in a Russian one). None when it is no finite
// number.
std::optional<QString> LocaleNumber(const QString& localeFree);

// The value of a number written with '.'; none when it is no finite number.
std::optional<double> LocaleFreeValue(const QString& localeFree);

// What a box too narrow for `text` shows in its place (the box itself keeps
// `text`), so that what shows cannot be taken for another number: a number
// with the last digits of its fraction replaced by "…" and its whole part and
// exponent kept, or, where its whole part does not fit, written in the
// exponent form with one digit before the point; any other text cut short
// with "…" at its end; "…" alone where nothing more fits. `fits` tells
// whether a text fits the box; where `text` does, it is shown as it is.
QString FittedText(const QString& text, const std::function<bool(const QString&)>& fits);

// A box's number as a reader takes it in: where its text carries more than
// `digits` significant digits (the last of them noise of the arithmetic, as
// in 304,999999999868), its value rounded to `digits` significant digits in
// the general form of FormatNumber, trailing zeros dropped (305); a number of
// no more digits, and any other text, as it is.
QString ReadableNumber(const QString& text, int digits);

// A start text of the window layout, written with a decimal comma, in the
// form of the user's locale: the same number with the locale's separator.
QString StartText(const char* designText);

}  // namespace vexlo
