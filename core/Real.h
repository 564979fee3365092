// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A double whose every operation is checked.
//
// The handlers of the program compute in one shared record, and a failed
// operation (a division by zero, the square root of a negative number, an
// overflow or any other non-finite result) must reach the handler's failure
// path at the very operation that fails: the value it would have produced is
// never stored, while everything assigned before stays. Real throws CalcError
// from the operator itself, so `s.R = sqrt(s.dX * s.dX + s.dY * s.dY);` either
// stores a finite number or leaves `s.R` untouched.

#include <cmath>
#include <stdexcept>

namespace vexlo {

// A computing failure inside a handler: caught by the handler, which shows
// its own message ("Ошибка решения", "Ошибка рассчета", ...).
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Real {
public:
    constexpr Real() = default;
    constexpr Real(double v) : v_(v) {}  // NOLINT: numbers mix freely with literals

    constexpr double value() const { return v_; }

    friend Real operator+(Real a, Real b) { return checked(a.v_ + b.v_); }
    friend Real operator-(Real a, Real b) { return checked(a.v_ - b.v_); }
    friend Real operator*(Real a, Real b) { return checked(a.v_ * b.v_); }
    friend Real operator/(Real a, Real b)
    {
        if (b.v_ == 0.0)
            throw CalcError("division by zero");
        return checked(a.v_ / b.v_);
    }
    friend Real operator-(Real a) { return Real(-a.v_); }

    Real& operator+=(Real b) { return *this = *this + b; }
    Real& operator-=(Real b) { return *this = *this - b; }
    Real& operator*=(Real b) { return *this = *this * b; }
    Real& operator/=(Real b) { return *this = *this / b; }

    friend constexpr bool operator==(Real a, Real b) { return a.v_ == b.v_; }
    friend constexpr bool operator!=(Real a, Real b) { return a.v_ != b.v_; }
    friend constexpr bool operator<(Real a, Real b) { return a.v_ < b.v_; }
    friend constexpr bool operator>(Real a, Real b) { return a.v_ > b.v_; }
    friend constexpr bool operator<=(Real a, Real b) { return a.v_ <= b.v_; }
    friend constexpr bool operator>=(Real a, Real b) { return a.v_ >= b.v_; }

    // A finite result or CalcError: the one gate every operation passes.
    static Real checked(double v)
    {
        if (!std::isfinite(v))
            throw CalcError("overflow or invalid result");
        return Real(v);
    }

private:
    double v_ = 0.0;
};

inline Real sqrt(Real x)
{
    if (x.value() < 0.0)
        throw CalcError("square root of a negative number");
    return Real(std::sqrt(x.value()));
}
inline Real sin(Real x) { return Real::checked(std::sin(x.value())); }
inline Real cos(Real x) { return Real::checked(std::cos(x.value())); }
inline Real tan(Real x) { return Real::checked(std::tan(x.value())); }
inline Real atan(Real x) { return Real::checked(std::atan(x.value())); }
inline Real abs(Real x) { return Real(std::fabs(x.value())); }
inline Real pow(Real x, Real y) { return Real::checked(std::pow(x.value(), y.value())); }

// Truncation toward zero (the integer part), as the program shortens numbers.
inline Real Fix(Real x) { return Real(std::trunc(x.value())); }

// Checked conversion to a 32-bit integer, rounding to the nearest whole
// number with halves to the even neighbour.
int ToInt32(Real x);

}  // namespace vexlo
