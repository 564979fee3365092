// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every quantity of ExperimentState by the name the physics gives it, for
// reading the record from outside the handlers (scripted runs, tables).
// Names are case-sensitive: `dt` is the time step, `dT` the observed periods.

#include "ExperimentState.h"
#include "NumberText.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace vexlo {

// A name that is no quantity of the record, an index it does not have, or a
// reference that cannot be read.
class QuantityError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// `T00`, or an element of a pair or per-period array: `X(1)`, `Tk1(5)`.
struct QuantityRef {
    QString name;
    std::optional<int> index;

    // "NAME" or "NAME(I)"
    QString text() const;
};

// Reads "NAME" or "NAME(I)" (blanks allowed around I); checks that the
// quantity exists and takes the index: the pairs 0..3, the per-period arrays
// 0..100, the rest none.
QuantityRef ParseQuantityRef(const QString& text);

// The value as text in the C locale: a double in 17 significant digits, an
// integer plainly, a text as it is.
QString QuantityValueText(const ExperimentState& s, const QuantityRef& ref);

// Every name, in the order of the record.
QStringList StateQuantityNames();

// A double in 17 significant digits ("%.17g"), C locale whatever the
// process's locale.
QString SeventeenDigitText(double v);

}  // namespace vexlo
