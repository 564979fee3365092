// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name of a numbered picture file: "Vexlo", the number text exactly as
// typed (blanks included, no check that it is a number), then ".bmp", in
// the current directory.

#include <QString>

#include <optional>

namespace vexlo {

// The file name, or nothing when the number text could take the file out of
// the current directory (a path separator, "..") or holds a character no
// file name should (a control character).
std::optional<QString> NumberedPictureName(const QString& numberText);

}  // namespace vexlo
