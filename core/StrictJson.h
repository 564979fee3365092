// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON read by its grammar alone, as strict readers read it: numbers as
// "-0.5" or "1E-3" are written (never "1.", ".5", "+1" or "01") and finite,
// strings with the escapes JSON has and no raw control character, every
// \uD800-\uDBFF escape followed by the second half of its pair, UTF-8 whole,
// no key twice in one object, nothing after the value. Every character of a
// string is kept, U+0000 and U+FEFF among them. A byte-order mark before
// the text is passed over, as JSON lets a reader do.

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace vexlo {

// Where the text leaves the grammar: the byte there, the keys of the objects
// it lies in (outermost first, the key in question last), and what is wrong.
class JsonError : public std::runtime_error {
public:
    JsonError(qsizetype offset, QStringList keys, QString what);
    qsizetype offset;
    QStringList keys;
    QString what;
};

// Objects and arrays nest at most this deep.
inline constexpr int DeepestJson = 64;

// The value the text holds; JsonError at the first fault.
QJsonValue ReadStrictJson(const QByteArray& text);

}  // namespace vexlo
